#pragma once

#include "common/Channels.h"
#include "link/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"
#include "ui/dialogs/ChannelCopyHost.h"
#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/LinkSelectionHost.h"
#include "ui/dialogs/PresetHost.h"

#include "SimDevice.h"

#include <array>
#include <memory>
#include <ostream>
#include <string>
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

// The window as the link selection dialog sees it: keeps the link masks and logs every call the
// dialog makes on it, in order.
using LinkMasks = std::array<std::uint16_t, ChannelCount>;
// Every channel heads only itself.
constexpr LinkMasks FactoryLinkMasks{0b1, 0b10, 0b100, 0b1, 0b10, 0b100, 0b1000, 0b10000, 0b100000};

class LogHost : public LinkSelectionHost {
public:
    void CopyChannel(int source, int destination, bool refresh) override
    {
        Add("copy", source, destination, refresh);
    }
    std::uint16_t GetLinkMask(int channel) const override { return masks[std::size_t(channel)]; }
    void SetChannelLink(int channel, std::uint16_t mask) override
    {
        masks[std::size_t(channel)] = mask;
        Add("link", channel, mask);
    }
    void ResyncAfterLink() override { Add("resync"); }
    void SetLinkCaption(int head, int member) override { Add("caption", head, member); }
    void RefreshLinkedOverlays(int channel, bool visible) override { Add("overlays", channel, visible); }
    void ShowGainPage() override { Add("gain page"); }
    void SelectFirstGeqInput() override { Add("geq InA"); }

    void Add(const char* what, int a = -1, int b = -1, int c = -1)
    {
        std::string entry = what;
        for (int v : {a, b, c})
            if (v >= 0) entry += " " + std::to_string(v);
        log.push_back(entry);
    }

    LinkMasks masks = FactoryLinkMasks;
    std::vector<std::string> log;
};

// The window as the channel copy dialog sees it: the copies asked for.
class CopyHost : public ChannelCopyHost {
public:
    struct Copy {
        int source, destination;
        bool refresh;
        bool operator==(const Copy&) const = default;
        friend void PrintTo(const Copy& c, std::ostream* os)
        {
            *os << c.source << " => " << c.destination << (c.refresh ? " refresh" : "");
        }
    };
    void CopyChannel(int source, int destination, bool refresh) override { copies.push_back({source, destination, refresh}); }
    std::vector<Copy> copies;
};

}  // namespace kt58::test
