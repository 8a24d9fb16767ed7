#pragma once

#include "SimDevice.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTcpServer;

namespace kt58::sim {

class SimConnection;

// Puts a SimDevice on the wire: a TCP server on 127.0.0.1 only and a pseudo-terminal in raw
// mode that a serial link opens like a port. Applies the connection faults (delay, split
// writes, hang-up). Lives on one thread; every call must come from it.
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
    // Closes every connection at once (TCP clients and the pseudo-terminal).
    void HangUp();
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
};

}  // namespace kt58::sim
