#pragma once

#include "link/HidBackend.h"

#include <mutex>

namespace kt58 {

// The HID backend of Linux: hidapi's hidraw implementation finds the devices; an opened device
// is its /dev/hidraw node (HidrawNode). The program's alone (MachineHidBackend): one instance
// serves the process.
class HidapiBackend final : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) override;

private:
    std::mutex mutex;  // hidapi's enumeration is not thread-safe
    bool initialised = false;  // guarded by mutex
};

}  // namespace kt58
