#pragma once

#include "SimFrame.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace kt58::sim {

class ProxyServer;

// A go-between for tests: the editor connects to it on 127.0.0.1 or opens its pseudo-terminal,
// and it passes every byte on to a simulator and back, except that it damages one reply the way
// a noisy line or a confused device would. Runs on its own thread until destroyed.
class SimProxy {
public:
    enum class Damage {
        ForeignAddress,  // the reply claims another device's address
        OtherCode,       // the reply carries another command code
        WrongIndex,      // the reply's chunk or block index names another, existing one
    };
    // The reply to damage: the first one with this code (and index, when not -1).
    struct Rule {
        std::uint8_t code = 0;
        int index = -1;
        Damage damage = Damage::ForeignAddress;
    };

    SimProxy(quint16 upstreamTcpPort, const QString& upstreamPtyPath);
    ~SimProxy();
    SimProxy(const SimProxy&) = delete;
    SimProxy& operator=(const SimProxy&) = delete;

    bool Ok() const { return tcpPort_ != 0 && !ptyPath_.isEmpty(); }
    quint16 TcpPort() const { return tcpPort_; }
    const QString& PtyPath() const { return ptyPath_; }

    // Arms the rule for one reply; any thread.
    void DamageOnce(const Rule& rule);
    // Replies damaged so far.
    int Damaged() const { return damaged; }

    // The proxy's side: a whole reply frame on its way to the editor, damaged if it matches.
    Bytes Pass(Bytes frame);

private:
    std::mutex mutex;
    bool armed = false;  // guarded by mutex
    Rule rule;           // guarded by mutex
    std::atomic<int> damaged{0};
    QThread thread;
    ProxyServer* server;  // lives on thread; deleted once the thread has ended
    quint16 tcpPort_ = 0;
    QString ptyPath_;
};

}  // namespace kt58::sim
