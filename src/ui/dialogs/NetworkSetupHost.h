#pragma once

#include <QString>

#include <cstdint>

namespace kt58 {

// What the device ID and network address dialog reads and sets on the main window. Both are
// settings of the editor, not of the device.
class NetworkSetupHost {
public:
    virtual ~NetworkSetupHost() = default;

    virtual int GetDeviceId() const = 0;
    // 1..250; the ID goes into every frame from now on, the open link's included.
    virtual void SetDeviceId(int id) = 0;
    // The device's IPv4 address, first octet in the top byte; 0 means no network candidate.
    virtual std::uint32_t GetDeviceIp() const = 0;
    // Store the address, restart the network client at it (even when unchanged) and show
    // "IP : a.b.c.d" on the main window.
    virtual void SetDeviceIp(std::uint32_t address) = 0;
    virtual void SetAutoIp(bool on) = 0;
    virtual bool IsOnline() const = 0;
    // The information dialog, shown modally with this text.
    virtual void ShowInformation(const QString& text) = 0;
};

}  // namespace kt58
