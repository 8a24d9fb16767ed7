#pragma once

#include "session/SessionScreen.h"

#include <QPointer>

class QMessageBox;

namespace kt58 {

class Editors;
class TfmMain;
struct MainDialogs;

// The device session's screen: each report goes straight to the dialog or editor that shows it
// (the progress window, the information, panel-password and frame-trace windows, the level
// meters, the graphic-EQ readout); the window shows the link state, the preset bar and the
// refresh, and asks for the unit file.
class MainSessionScreen : public SessionScreen {
public:
    MainSessionScreen(TfmMain& window, const MainDialogs& dialogs, Editors& editors)
        : window(window), dialogs(dialogs), editors(editors)
    {
    }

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
    void SetMainWindowEnabled(bool enabled) override;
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
    const MainDialogs& dialogs;
    Editors& editors;
    // The one box of the link's errors: a link that keeps failing updates it.
    QPointer<QMessageBox> linkErrorBox;
    int linkErrorCount = 0;  // how often the box's text came while it was open
};

}  // namespace kt58
