#pragma once

#include "model/ModelHost.h"
#include "session/DeviceSession.h"
#include "session/SessionScreen.h"

#include <QString>

#include <vector>

namespace kt58::test {

// A screen that shows nothing, for benchmarks and fuzzing that watch only a call or two: they
// override those.
class QuietScreen : public SessionScreen {
public:
    void SetProgressStatus(const QString&) override {}
    void SetProgressMaximum(int) override {}
    void SetProgressPosition(int) override {}
    void ShowProgressModal() override {}
    void ShowProgressModeless() override {}
    void CloseProgress() override {}
    void HideProgress() override {}
    void ShowInformation(const QString&) override {}
    void ShowPresetsNotRestored(const std::vector<int>&) override {}
    void PromptPanelPassword() override {}
    void ShowPasswordMessage(const QString&) override {}
    void ResetPanelPasswordEntry() override {}
    void ClosePanelPassword() override {}
    void RefreshFromModel() override {}
    void HideBandReadout() override {}
    void ShowStoredPreset(int, const NameBytes14&) override {}
    void ShowConnected(const QString&) override {}
    void ShowOffline() override {}
    void EnableLinkControls() override {}
    void SetMainWindowEnabled(bool) override {}
    void OnLevelReply(const BSTM&) override {}
    void ClearLevelMeters() override {}
    void PromptSaveUnitFile() override {}
};

// The main window's part as the model's host: the send entry and the device ID come from the
// session.
class SessionHost : public ModelHost {
public:
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return session != nullptr ? session->GetDeviceId() : 1; }
    void SendCommand(const LCmd& command, bool append) override
    {
        if (session != nullptr) session->SendCommand(command, append);
    }
    void MarkCurveChanged(int) override {}

    DeviceSession* session = nullptr;
};

}  // namespace kt58::test
