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

// Why a device could not be opened: the system's error number (EACCES: no permission on the
// device node) and its text.
struct HidOpenError {
    int number = 0;
    std::string text;
};

// One opened HID device. One thread may read while another writes, so each call reports its
// own failure: a reason kept on the device would describe whichever call ran last.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // A whole output report, its report ID first; the bytes written, or -1 and why in error.
    virtual int Write(std::span<const std::uint8_t> report, std::string& error) = 0;
    // One input report's data (no report ID: the device numbers none); 0 after timeoutMs
    // without a report, -1 and why in error on failure.
    virtual int Read(std::span<std::uint8_t> buffer, int timeoutMs, std::string& error) = 0;
    // The output report length the device declares, report ID included; 0 when unknown.
    virtual std::size_t OutputReportLength() const = 0;
};

// Access to the attached HID devices. There are no hot-plug events: callers enumerate again
// to see whether a device is still there. Thread-safe.
class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    virtual std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) = 0;
};

}  // namespace kt58
