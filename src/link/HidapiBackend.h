#pragma once

#include "link/HidBackend.h"

#include <mutex>

namespace kt58 {

// The HID backend of Linux: hidapi's hidraw implementation finds the devices; an opened device
// is its /dev/hidraw node, read and written directly. Opening needs read and write access to
// that node (see packaging/udev). One instance serves the process.
class HidapiBackend final : public HidBackend {
public:
    static HidapiBackend& Instance();

    std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) override;

    // The report descriptor the kernel publishes for a hidraw node, or nothing.
    static std::vector<std::uint8_t> ReadReportDescriptor(const std::string& hidrawPath);

private:
    HidapiBackend();
    ~HidapiBackend() override;

    std::mutex mutex;  // hidapi's enumeration is not thread-safe
    bool initialised = false;  // guarded by mutex
};

}  // namespace kt58
