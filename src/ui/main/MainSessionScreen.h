#pragma once

#include "session/SessionScreen.h"

#include <QPointer>

class QMessageBox;

namespace kt58 {

class TfmMain;

// The main window and its dialogs as the device session's screen: the progress window, the
// information and panel-password dialogs, the link state on the window, the refresh, the
// meters, the unit-file prompt and the frame trace.
class MainSessionScreen : public SessionScreen {
public:
    explicit MainSessionScreen(TfmMain& window) : window(window) {}

    void SetProgressStatus(const QString& key) override;
    void SetProgressMaximum(int maximum) override;
    void SetProgressPosition(int position) override;
    void ShowProgressModal() override;
    void ShowProgressModeless() override;
    void CloseProgress() override;
    void HideProgress() override;
    void ShowInformation(const QString& key) override;
    void ShowPresetsNotRestored(const std::vector<int>& records) override;
    void PromptPanelPassword() override;
    void ShowPasswordMessage(const QString& text) override;
    void ResetPanelPasswordEntry() override;
    void ClosePanelPassword() override;
    void RefreshFromModel() override;
    void HideBandReadout() override;
    void ShowStoredPreset(int presetNumber, const NameBytes14& name) override;
    void ShowConnected(const QString& interfaceName) override;
    void ShowOffline() override;
    void EnableLinkControls() override;
    void SetMainFormEnabled(bool enabled) override;
    void OnLevelReply(const BSTM& payload) override;
    void ClearLevelMeters() override;
    void PromptSaveUnitFile() override;
    void ShowLinkTrace(const std::string& line) override;
    void ShowLinkError(const std::string& text) override;
    // lbStatus: "Detect HID" when a device is found; "OffLine" when it went away, only while the
    // window shows and the label reads "Detect HID".
    void ShowHidStatus(bool attached) override;

private:
    TfmMain& window;
    // The one box of the link's errors: a link that keeps failing updates it.
    QPointer<QMessageBox> linkErrorBox;
    int linkErrorCount = 0;  // how often the box's text came while it was open
};

}  // namespace kt58
