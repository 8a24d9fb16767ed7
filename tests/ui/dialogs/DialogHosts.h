#pragma once

#include "common/Channels.h"
#include "link/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"
#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/PresetHost.h"

#include "SimDevice.h"

#include <array>
#include <memory>
#include <vector>

namespace kt58::test {

// What the main window will be to these dialogs: the one send entry, the model and its channel
// names. Every frame is recorded as the link would get it and, with a device, handed to the
// simulated device, whose replies are kept.
class DeviceHost : public CommandHost, public ModelHost, public ChannelNameHost {
public:
    struct Sent {
        BSTM frame;
        bool append;
    };

    explicit DeviceHost(sim::SimDevice* device_ = nullptr) : device(device_) {}

    // CommandHost and ModelHost alike.
    bool IsUpdating() const override { return updating; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const LCmd& command, bool append) override
    {
        BSTM frame = command.ToBytes(1);
        if (device) {
            for (const auto& reply : device->Receive(frame)) replies.push_back(reply);
        }
        sent.push_back({std::move(frame), append});
    }
    void MarkCurveChanged(int) override {}
    // Offline, as the main window tells the user to connect first; each telling is counted.
    bool ConfirmConnected() override
    {
        if (!connected) ++toldToConnect;
        return connected;
    }

    // ChannelNameHost: the model stores the name and sends it.
    NameBytes8 GetChannelName(int channel) const override { return model.GetChannelName(channel); }
    void SetChannelName(int channel, const NameBytes8& name) override
    {
        renamed.push_back(channel);
        model.SetChannelName(channel, name);
    }

    // Codes and payloads of the frames sent, in order.
    std::vector<std::uint8_t> Codes() const
    {
        std::vector<std::uint8_t> codes;
        for (const Sent& s : sent) codes.push_back(s.frame[LCmd::CodeOffset]);
        return codes;
    }

    bool updating = false;
    bool connected = true;
    int toldToConnect = 0;
    sim::SimDevice* device = nullptr;
    LUnitControl model{*this};
    std::vector<Sent> sent;
    std::vector<std::vector<std::uint8_t>> replies;
    std::vector<int> renamed;
};

// The device session's store and recall, as a log.
class FakePresetHost : public PresetHost {
public:
    struct Store {
        int index;
        NameBytes14 name;
        bool operator==(const Store&) const = default;
    };

    bool IsOnline() const override { return online; }
    void StorePreset(int index, const NameBytes14& name) override { stores.push_back({index, name}); }
    void RecallPreset(int number) override { recalls.push_back(number); }

    bool online = true;
    std::vector<Store> stores;
    std::vector<int> recalls;
};

}  // namespace kt58::test
