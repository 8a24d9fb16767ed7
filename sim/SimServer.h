#pragma once

#include "SimDevice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;

namespace kt58::sim {

class SimConnection;

// Puts a SimDevice on the wire: a TCP server on 127.0.0.1 only, a pseudo-terminal in raw mode
// that a serial link opens like a port, and a second one that stands in for the device's USB
// HID node (see SimConnection), which can be unplugged and plugged in again. Applies the
// connection faults (delay, split writes, hang-up). Lives on one thread; every call must come
// from it.
class SimServer : public QObject {
public:
    explicit SimServer(SimDevice& device);
    ~SimServer() override;

    // Port 0 picks a free one.
    bool ListenTcp(quint16 port, QString& error);
    quint16 TcpPort() const;
    bool OpenPty(QString& error);
    // The slave side's path ("/dev/pts/N").
    QString PtyPath() const;
    // The USB device is plugged in: a new HID node. False when it already is.
    bool PlugHid(QString& error);
    // The USB device is pulled out: its node leaves at once (see SimConnection::Unplug).
    void UnplugHid();
    // The HID node's path while the device is plugged in, else empty.
    QString HidPath() const;
    // Called on this thread with the HID node's path whenever the device is plugged in or out.
    void SetHidPathListener(std::function<void(const QString&)> listener);
    // Closes every connection at once (TCP clients and the pseudo-terminal) and unplugs the
    // USB device.
    void HangUp();
    // Every reply of every connection has left (SimConnection::AllOut).
    bool RepliesOut() const;
    // Hangs up and stops listening.
    void Shutdown();

    // A connection's frames, called by the connections.
    void OnFrame(SimConnection& connection, const Bytes& frame);

private:
    void Prune();

    SimDevice& device;
    std::unique_ptr<QTcpServer> tcp;
    std::vector<std::unique_ptr<SimConnection>> connections;
    QString ptyPath;
    SimConnection* hidNode = nullptr;  // in connections while plugged in
    QString hidPath;
    std::function<void(const QString&)> hidPathListener;
};

}  // namespace kt58::sim
