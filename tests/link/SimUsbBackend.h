#pragma once

#include "link/HidrawNode.h"

#include "SimHost.h"

namespace kt58::test {

// The simulator's USB device as the system lists it: its HID node while plugged in. Only the
// listing is the test's; the node is opened, read and written by the editor's own hidraw code.
class SimUsbBackend final : public HidBackend {
public:
    explicit SimUsbBackend(sim::SimHost& sim_) : sim(sim_) {}

    std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override
    {
        const std::string path = sim.UsbPath();
        if (path.empty() || vendorId != sim::SimHost::UsbVendorId || productId != sim::SimHost::UsbProductId)
            return {};
        return {{path, sim::SimHost::UsbVendorId, sim::SimHost::UsbProductId}};
    }

    std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) override
    {
        return HidrawNode::Open(path, error);
    }

private:
    sim::SimHost& sim;
};

}  // namespace kt58::test
