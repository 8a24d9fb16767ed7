// A machine with nothing attached, for the tools and benchmarks that build the window: they
// work against the simulator and must never reach a processor plugged into the machine.
#include "link/MachineDevices.h"

#include "link/HidBackend.h"

#include <cerrno>

namespace kt58 {

namespace {

class NoHidDevices final : public HidBackend {
public:
    std::vector<HidDeviceInfo> Enumerate(std::uint16_t, std::uint16_t) override { return {}; }
    std::unique_ptr<HidDevice> Open(const std::string&, HidOpenError& error) override
    {
        error = {ENODEV, "No such device"};
        return nullptr;
    }
};

}  // namespace

HidBackend& MachineHidBackend()
{
    static NoHidDevices backend;
    return backend;
}

std::vector<std::string> MachineSerialPorts() { return {}; }

}  // namespace kt58
