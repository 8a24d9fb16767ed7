#pragma once

#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/PresetHost.h"

namespace kt58 {

class TfmMain;

// The main window as the channel-name, preset, panel-lock and test-tone dialogs see it: its one
// send entry and updating flag, its channel names, and the device session's store and recall.
class MainDialogHost : public CommandHost, public ChannelNameHost, public PresetHost {
public:
    explicit MainDialogHost(TfmMain& window) : window(window) {}

    // CommandHost
    bool IsUpdating() const override;
    int GetDeviceId() const override;
    void SendCommand(const LCmd& command, bool append) override;

    // ChannelNameHost
    NameBytes8 GetChannelName(int channel) const override;
    void SetChannelName(int channel, const NameBytes8& name) override;

    // PresetHost
    bool IsOnline() const override;
    void StorePreset(int index, const NameBytes14& name) override;
    void RecallPreset(int number) override;

private:
    TfmMain& window;
};

}  // namespace kt58
