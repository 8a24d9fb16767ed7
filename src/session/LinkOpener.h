#pragma once

#include "link/LinkProc.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace kt58 {

class HidBackend;

// Where the connect steps find the device: the network address and port, the serial port and
// the USB HID device.
struct LinkSettings {
    QString deviceAddress;  // IPv4 text; empty or "0.0.0.0" when there is no network candidate
    quint16 tcpPort = 9761;
    QString serialPortName;            // "ttyUSB0", "/dev/ttyUSB0" or a pseudo-terminal path
    HidBackend* hidBackend = nullptr;  // none: no USB link can be opened
    std::string hidDevicePath;         // the attached device the USB candidate opens
};

// Creates and opens the link of one kind for the connect steps. The session owns one; tests
// point its settings at the simulator on 127.0.0.1 or its pseudo-terminal.
class LinkOpener {
public:
    LinkOpener();
    explicit LinkOpener(LinkSettings settings);
    virtual ~LinkOpener() = default;

    LinkSettings& Settings() { return settings; }
    const LinkSettings& Settings() const { return settings; }

    bool HasDeviceAddress() const;
    bool HasHidDevice() const { return !settings.hidDevicePath.empty(); }

    // An opened link, or none when it cannot be opened (error says why).
    virtual std::unique_ptr<LinkProc> Open(LinkKind kind, LinkListener& listener, std::uint8_t deviceId,
                                           std::string& error);

private:
    LinkSettings settings;
};

}  // namespace kt58
