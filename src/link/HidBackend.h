#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kt58 {

struct HidDeviceInfo {
    std::string path;  // identifies one attached device (a hidraw node)
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// One opened HID device. One thread may read while another writes.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // A whole output report, its report ID first; the bytes written, or -1.
    virtual int Write(std::span<const std::uint8_t> report) = 0;
    // One input report's data (no report ID: the device numbers none); 0 after timeoutMs
    // without a report, -1 on failure.
    virtual int Read(std::span<std::uint8_t> buffer, int timeoutMs) = 0;
    // The output report length the device declares, report ID included; 0 when unknown.
    virtual std::size_t OutputReportLength() const = 0;
    virtual std::string LastError() const = 0;
};

// Access to the attached HID devices. hidapi has no hot-plug events: callers enumerate again
// to see whether a device is still there. Thread-safe.
class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    virtual std::unique_ptr<HidDevice> Open(const std::string& path, std::string& error) = 0;
};

}  // namespace kt58
