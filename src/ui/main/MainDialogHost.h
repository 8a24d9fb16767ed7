#pragma once

#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/LinkSelectionHost.h"
#include "ui/dialogs/PresetHost.h"

namespace kt58 {

class Editors;
class ModelWiring;
class TfmMain;

// What the channel-name, preset, panel-lock, test-tone, link and copy dialogs need: sends and
// the updating flag through the model's wiring, store and recall from the device session, the
// channel names and the link services from the page editors, and two page switches of the
// window's page bar.
class MainDialogHost : public CommandHost, public ChannelNameHost, public PresetHost, public LinkSelectionHost {
public:
    MainDialogHost(TfmMain& window, ModelWiring& wiring, Editors& editors)
        : window(window), wiring(wiring), editors(editors)
    {
    }

    // CommandHost
    bool IsUpdating() const override;
    int GetDeviceId() const override;
    void SendCommand(const LCmd& command, bool append) override;
    bool ConfirmConnected() override;

    // ChannelNameHost
    NameBytes8 GetChannelName(int channel) const override;
    void SetChannelName(int channel, const NameBytes8& name) override;

    // PresetHost: offline, store and recall tell the user to connect first.
    bool IsOnline() const override;
    void StorePreset(int index, const NameBytes14& name) override;
    void RecallPreset(int number) override;

    // LinkSelectionHost and ChannelCopyHost
    void CopyChannel(int source, int destination, bool refresh) override;
    std::uint16_t GetLinkMask(int channel) const override;
    void SetChannelLink(int channel, std::uint16_t mask) override;
    void ResyncAfterLink() override;
    void SetLinkCaption(int head, int member) override;
    void RefreshLinkedOverlays(int channel, bool visible) override;
    void ShowGainPage() override;
    void SelectFirstGeqInput() override;

private:
    bool ConfirmOperation();
    void SayConnectFirst();

    TfmMain& window;
    ModelWiring& wiring;
    Editors& editors;
};

}  // namespace kt58
