#pragma once

#include "SimDevice.h"

#include <QString>
#include <QThread>

#include <memory>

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

private:
    SimDevice device;
    QThread thread;
    SimServer* server;  // lives on thread; deleted once the thread has ended
    quint16 tcpPort_ = 0;
    QString ptyPath_;
};

}  // namespace kt58::sim
