#pragma once

#include "SimDevice.h"

#include <QString>
#include <QThread>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace kt58::sim {

class SimServer;

// A simulator on its own thread, for tests: listens on 127.0.0.1 (a free port) and on a
// pseudo-terminal, until destroyed. Device() may be used from any thread.
class SimHost {
public:
    explicit SimHost(std::uint8_t deviceId = 1);
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    bool Ok() const { return tcpPort_ != 0 && !ptyPath_.isEmpty(); }
    SimDevice& Device() { return device; }
    quint16 TcpPort() const { return tcpPort_; }
    const QString& PtyPath() const { return ptyPath_; }
    // Closes every connection now (on the simulator's thread; returns when done).
    void HangUp();
    // Every reply has left the simulator: written, and on the HID node read by the editor too.
    bool RepliesOut();

    // The device's USB identity.
    static constexpr std::uint16_t UsbVendorId = 0x0168;
    static constexpr std::uint16_t UsbProductId = 0x0821;
    // Plugs the device's USB in (a pseudo-terminal stands in for its HID node) or pulls it out;
    // both return once done. The device starts unplugged.
    bool PlugUsb();
    void UnplugUsb();
    // The HID node's path while plugged in, else empty. Any thread.
    std::string UsbPath() const;

private:
    SimDevice device;
    QThread thread;
    SimServer* server;  // lives on thread; deleted once the thread has ended
    quint16 tcpPort_ = 0;
    QString ptyPath_;
    mutable std::mutex usbMutex;
    std::string usbPath;  // guarded by usbMutex
};

}  // namespace kt58::sim
