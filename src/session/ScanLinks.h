#pragma once

#include <QString>

namespace kt58 {

// What the connection scan asks of the device session. The scan only sequences the
// candidates; opening a link, sending the connect request and judging the replies are the
// session's, which reports back through ScanListener.
class ScanLinks {
public:
    virtual ~ScanLinks() = default;

    // A HID device of the KT-58 is checked out: USB is the first candidate.
    virtual bool HasHidDevice() const = 0;
    // The device's network address is not 0.0.0.0: with no USB device, it is the first candidate.
    virtual bool HasDeviceIp() const = 0;
    // Before each scan: enumerate the USB devices again, and with an automatic address forget
    // the address (so the scan offers no network candidate).
    virtual void PrepareNetworkLink() = 0;
    // The serial port ConnectCom opens next.
    virtual void SetComPortName(const QString& name) = 0;
    // Open a link of that kind and send the connect request; a link that cannot be opened is
    // reported at once (ConnectResult(0) for USB and network, LinkBroken for serial).
    virtual void ConnectUsb() = 0;
    virtual void ConnectNet() = 0;
    virtual void ConnectCom() = 0;
    // Close and forget the current candidate's link.
    virtual void Disconnect() = 0;
};

}  // namespace kt58
