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

// One connection of the simulator: a TCP client, the pseudo-terminal of the serial line, or the
// pseudo-terminal that stands in for the device's USB HID node. It cuts frames out of what
// arrives and sends replies with an optional delay, one byte per write if asked.
//
// The HID node carries reports instead of a byte stream: each output report (report ID 0, then
// 64 bytes) carries one request frame at its start, and each reply goes out as one 64-byte input
// report (the frame, zero padding; no report ID, as the device numbers none). The next report is
// written only once the reader has taken the last one, so that each read returns one report as
// a hidraw node's does. A reply cut short by a fault goes out as a shorter report: a short read.
class SimConnection : public QObject {
public:
    using FrameHandler = std::function<void(SimConnection&, const Bytes&)>;
    static constexpr std::size_t InputReportSize = 64;
    static constexpr std::size_t OutputReportSize = 65;  // report ID included

    ~SimConnection() override;

    static std::unique_ptr<SimConnection> ForSocket(QTcpSocket* socket, FrameHandler onFrame);
    // Opens a pseudo-terminal in raw mode; path receives the slave's path.
    static std::unique_ptr<SimConnection> ForPty(QString& path, QString& error, FrameHandler onFrame);
    // The same, carrying HID reports.
    static std::unique_ptr<SimConnection> ForHidNode(QString& path, QString& error, FrameHandler onFrame);

    // Split, on the HID node each byte goes out as a report of its own: a run of short reads.
    void Send(const Bytes& frame, int delayMs, bool split);
    void Close();
    // The HID node's device is pulled out: nothing more is answered or delivered. What the editor
    // writes meanwhile is taken and dropped, and the pseudo-terminal closes (its node goes) once
    // the editor has closed its side.
    void Unplug();
    bool IsClosed() const { return closed; }
    // Every reply has been written; on the HID node the reader has taken each report too.
    bool AllOut() const;
    bool IsTcp() const { return socket != nullptr; }
    bool IsHidNode() const { return hidNode; }

private:
    explicit SimConnection(FrameHandler onFrame);
    static std::unique_ptr<SimConnection> OpenPty(QString& path, QString& error, FrameHandler onFrame);
    void OnBytes(const char* data, qint64 count);
    void OnOutputReports();
    // The HID node still holds input the editor has not read.
    bool InputUnread() const;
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
    bool hidNode = false;
    bool unplugged = false;
    Bytes outputReports;  // HID node: what arrived of the output reports not yet handled
};

}  // namespace kt58::sim
