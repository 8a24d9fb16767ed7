#pragma once

#include <QString>

namespace kt58 {

// What the connection dialog asks of the main window. The dialog only sequences the
// candidates; opening a link, sending the connect request and judging the replies are the
// host's, which reports back through TfmNetwork::ConnectResult and TfmNetwork::LinkBroken.
class ScanHost {
public:
    virtual ~ScanHost() = default;

    // A HID device of the KT-58 is checked out: USB is the first candidate.
    virtual bool HasHidDevice() const = 0;
    // The device's network address is not 0.0.0.0: with no USB device, it is the first candidate.
    virtual bool HasDeviceIp() const = 0;
    // Before each scan: with a manual address start the network client, with an automatic one
    // forget the address (so the scan offers no network candidate).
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
    // The device ID and network address setup, shown modally (the NetworkSetup menu item).
    virtual void OpenNetworkSetup() = 0;
    // Working offline: enable the link button and the Connect menu item.
    virtual void EnableLinkControls() = 0;
    // Close the progress window if it is showing.
    virtual void CloseProgress() = 0;
};

}  // namespace kt58
