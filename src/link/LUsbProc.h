#pragma once

#include "link/LinkProc.h"

#include <string>

namespace kt58 {

class HidBackend;

// The USB link to one attached device, named by its HID path from enumeration. After the
// resends it lets four further reply time-outs pass before giving a frame up. Every write,
// resends included, is traced ("USB W 00  ..."), and every frame received ("USB R 00  ...").
class LUsbProc final : public LinkProc {
public:
    LUsbProc(LinkListener& listener, std::uint8_t deviceId, HidBackend& backend, std::string devicePath,
             QObject* parent = nullptr);

    // Opens the device; false when it is gone or not accessible (LastError says why).
    bool Open();

    const std::string& DevicePath() const { return devicePath; }

    // The paths of the attached KT-58 devices.
    static std::vector<std::string> FindDevices(HidBackend& backend);

private:
    HidBackend& backend;
    std::string devicePath;
};

}  // namespace kt58
