#pragma once

#include "SimFrame.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTcpSocket;

namespace kt58::sim {

// One byte stream of the simulator (a TCP client or the pseudo-terminal): cuts frames out of
// what arrives and sends replies with an optional delay, one byte per write if asked.
class SimConnection : public QObject {
public:
    using FrameHandler = std::function<void(SimConnection&, const Bytes&)>;

    ~SimConnection() override;

    static std::unique_ptr<SimConnection> ForSocket(QTcpSocket* socket, FrameHandler onFrame);
    // Opens a pseudo-terminal in raw mode; path receives the slave's path.
    static std::unique_ptr<SimConnection> ForPty(QString& path, QString& error, FrameHandler onFrame);

    void Send(const Bytes& frame, int delayMs, bool split);
    void Close();
    bool IsClosed() const { return closed; }
    bool IsTcp() const { return socket != nullptr; }

private:
    explicit SimConnection(FrameHandler onFrame);
    void OnBytes(const char* data, qint64 count);
    void Flush();
    void WriteNow(const Bytes& bytes);
    void ReadPty();

    struct Chunk {
        std::chrono::steady_clock::time_point due;
        Bytes bytes;
    };

    FrameHandler onFrame;
    FrameReader reader;
    std::deque<Chunk> pending;
    QTimer flushTimer;
    bool closed = false;
    QTcpSocket* socket = nullptr;  // owned
    int ptyMaster = -1;
    int ptySlave = -1;  // kept open so the pty survives the link closing its side
    std::unique_ptr<QSocketNotifier> ptyNotifier;
};

}  // namespace kt58::sim
