/*
 * Carries the simulator's traffic over a TCP socket or a pseudo-terminal. Incoming bytes arrive
 * through the socket's readyRead or through ReadPty and go to OnBytes. OnBytes either feeds the
 * FrameReader byte by byte or, on the HID node, collects fixed-size output reports for
 * OnOutputReports. Send puts timed chunks on the pending queue, and Flush drains it through
 * WriteNow. Flush rearms the single-shot timer whenever the head chunk is not yet due, a byte was
 * just written in split mode, or the HID reader has input unread. Close and Unplug empty the queue
 * and stop the timer, and the closed and unplugged flags then turn later sends away.
 */
#include "SimConnection.h"

#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace kt58::sim {

SimConnection::SimConnection(FrameHandler onFrame_) : onFrame(std::move(onFrame_))
{
    // Single-shot, because Flush works out each time whether and when it must run again.
    flushTimer.setSingleShot(true);
    flushTimer.setTimerType(Qt::PreciseTimer);
    connect(&flushTimer, &QTimer::timeout, this, &SimConnection::Flush);
}

SimConnection::~SimConnection()
{
    Close();
}

std::unique_ptr<SimConnection> SimConnection::ForSocket(QTcpSocket* socket, FrameHandler onFrame)
{
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SimConnection> c(new SimConnection(std::move(onFrame)));
    c->socket = socket;
    // The connection now owns the socket, and Close releases it with deleteLater.
    socket->setParent(nullptr);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    SimConnection* self = c.get();
    // Takes everything available at once; self is also the context object, so the lambda is
    // disconnected when the connection is destroyed.
    connect(socket, &QTcpSocket::readyRead, self, [self] {
        const QByteArray bytes = self->socket->readAll();
        self->OnBytes(bytes.constData(), bytes.size());
    });
    // Only marks the connection; the socket is released in Close.
    connect(socket, &QTcpSocket::disconnected, self, [self] { self->closed = true; });
    return c;
}

std::unique_ptr<SimConnection> SimConnection::ForPty(QString& path, QString& error, FrameHandler onFrame)
{
    return OpenPty(path, error, std::move(onFrame));
}

std::unique_ptr<SimConnection> SimConnection::ForHidNode(QString& path, QString& error, FrameHandler onFrame)
{
    auto c = OpenPty(path, error, std::move(onFrame));
    if (c) c->hidNode = true;
    return c;
}

std::unique_ptr<SimConnection> SimConnection::OpenPty(QString& path, QString& error, FrameHandler onFrame)
{
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(qt_error_string(errno));
        if (master >= 0) ::close(master);
        return nullptr;
    }
    char name[128] = {};
    if (ptsname_r(master, name, sizeof name) != 0) {
        error = QStringLiteral("cannot name the pseudo-terminal");
        ::close(master);
        return nullptr;
    }
    // The slave is opened here so the raw settings can be applied through it.
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    termios settings{};
    if (slave < 0 || tcgetattr(slave, &settings) != 0) {
        error = QStringLiteral("cannot open %1: %2").arg(QString::fromLocal8Bit(name), qt_error_string(errno));
        if (slave >= 0) ::close(slave);
        ::close(master);
        return nullptr;
    }
    cfmakeraw(&settings);  // no echo, no line editing, no translation of 0x10 or 0x03
    tcsetattr(slave, TCSANOW, &settings);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    std::unique_ptr<SimConnection> c(new SimConnection(std::move(onFrame)));
    c->ptyMaster = master;
    c->ptySlave = slave;
    // Fires when the master has data; ReadPty then drains it.
    c->ptyNotifier = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    connect(c->ptyNotifier.get(), &QSocketNotifier::activated, c.get(), [self = c.get()] { self->ReadPty(); });
    // The path is set only on success.
    path = QString::fromLocal8Bit(name);
    return c;
}

void SimConnection::ReadPty()
{
    char buffer[512];
    for (;;) {
        // The master is non-blocking, so the loop reads until read reports EAGAIN, end of file or
        // an error.
        const ssize_t n = ::read(ptyMaster, buffer, sizeof buffer);
        if (n > 0) {
            OnBytes(buffer, n);
            // The frame handler may have closed the connection, so reading stops there.
            if (closed) return;
            continue;
        }
        // An interrupted read is retried.
        if (n < 0 && errno == EINTR) continue;
        // An unplugged node whose last opener has let go: it goes now. (While the simulator
        // holds the slave side open, the master never sees that.)
        if (unplugged && (n == 0 || errno == EIO)) {
            // Disabled so the end-of-file condition does not fire the notifier again. Close is
            // queued because it destroys this notifier, and ReadPty may be running inside the
            // notifier's own signal.
            ptyNotifier->setEnabled(false);
            QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
        }
        return;  // EAGAIN: all read
    }
}

void SimConnection::OnBytes(const char* data, qint64 count)
{
    if (hidNode) {
        // While unplugged, the bytes are taken off the master and dropped.
        if (!unplugged) outputReports.insert(outputReports.end(), data, data + count);
        OnOutputReports();
        return;
    }
    // If the handler closes the connection, the rest of the buffer is discarded.
    for (qint64 i = 0; i < count && !closed; ++i) {
        if (auto frame = reader.Push(static_cast<std::uint8_t>(data[i]))) onFrame(*this, *frame);
    }
}

void SimConnection::OnOutputReports()
{
    // Reports are handled in 65-byte units, however the reads cut them up.
    while (outputReports.size() >= OutputReportSize && !closed && !unplugged) {
        const Bytes report(outputReports.begin(), outputReports.begin() + OutputReportSize);
        outputReports.erase(outputReports.begin(), outputReports.begin() + OutputReportSize);
        if (report[0] != 0) continue;  // the device has no numbered reports
        // The request frame at the start of the report's data; its padding is not part of it.
        const std::size_t length = std::min(std::size_t(report[5]) + 8, OutputReportSize - 1);
        onFrame(*this, Bytes(report.begin() + 1, report.begin() + 1 + std::ptrdiff_t(length)));
    }
}

bool SimConnection::InputUnread() const
{
    // Polling the line discipline first hands it whatever is still on its way from the master.
    pollfd slave{ptySlave, POLLIN, 0};
    // After Unplug or Close, ptySlave is -1 and the result is false without polling.
    return ptySlave >= 0 && ::poll(&slave, 1, 0) > 0 && (slave.revents & POLLIN) != 0;
}

bool SimConnection::AllOut() const
{
    // A closed or unplugged connection counts as all out, because nothing more will be written to
    // it.
    return closed || unplugged || (pending.empty() && !(hidNode && InputUnread()));
}

void SimConnection::Send(const Bytes& frame, int delayMs, bool split)
{
    if (closed || unplugged) return;
    using namespace std::chrono;
    // Negative delays count as zero.
    auto due = steady_clock::now() + milliseconds(std::max(0, delayMs));
    // Keep replies in order behind anything still waiting.
    if (!pending.empty()) due = std::max(due, pending.back().due);
    if (hidNode && !split) {
        // One report per frame: a report carries one frame at its start.
        for (std::size_t at = 0; at < frame.size();) {
            const std::size_t left = frame.size() - at;
            // With more than 4 bytes left, a frame's length is its byte 4 plus 8. Example: byte 4
            // = 3 gives 11 bytes; a tail of 4 bytes or fewer is taken as it is.
            const std::size_t length = left > 4 ? std::min(left, std::size_t(frame[at + 4]) + 8) : left;
            Bytes report(frame.begin() + std::ptrdiff_t(at),
                         frame.begin() + std::ptrdiff_t(at + std::min(length, InputReportSize)));
            // Whole frames are padded to 64 bytes. A frame cut short stays short and reaches the
            // editor as a short read.
            const bool whole = left > 4 && left >= std::size_t(frame[at + 4]) + 8;
            if (whole) report.resize(InputReportSize, 0);
            pending.push_back({due, std::move(report)});
            at += length;
        }
    } else if (split) {
        // Split: each byte becomes its own chunk, due 1 ms after the one before.
        for (std::uint8_t b : frame) {
            pending.push_back({due, Bytes{b}});
            due += milliseconds(1);
        }
    } else {
        pending.push_back({due, frame});
    }
    // Chunks already due are written now rather than on the next timer turn.
    Flush();
}

void SimConnection::Flush()
{
    using namespace std::chrono;
    while (!pending.empty() && !closed) {
        const auto now = steady_clock::now();
        if (pending.front().due > now) {
            // One ms is added because duration_cast truncates. Example: 2.7 ms left gives 2 + 1 =
            // 3, so the timer never fires early.
            flushTimer.start(static_cast<int>(duration_cast<milliseconds>(pending.front().due - now).count()) + 1);
            return;
        }
        // Waits in 1 ms steps until the editor has read the previous report, so that each of its
        // reads returns one report.
        if (hidNode && InputUnread()) {
            flushTimer.start(1);
            return;
        }
        Bytes bytes = std::move(pending.front().bytes);
        pending.pop_front();
        WriteNow(bytes);
        // One write per byte in split mode: let the next one go out on a later turn.
        if (!pending.empty() && pending.front().bytes.size() == 1 && bytes.size() == 1) {
            flushTimer.start(1);
            return;
        }
    }
}

void SimConnection::WriteNow(const Bytes& bytes)
{
    if (socket != nullptr) {
        // Flushing hands the bytes to the system at once, rather than waiting for the event loop.
        socket->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        socket->flush();
        return;
    }
    std::size_t done = 0;
    // Loops over partial writes until every byte is out.
    while (ptyMaster >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(ptyMaster, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // The reader is behind: keep the rest for the next turn.
            pending.push_front({std::chrono::steady_clock::now() + std::chrono::milliseconds(1),
                                Bytes(bytes.begin() + std::ptrdiff_t(done), bytes.end())});
            // Flush's loop then finds this chunk not yet due and arms the timer.
            return;
        } else {
            // Any other error drops what remains of the chunk.
            return;
        }
    }
}

void SimConnection::Unplug()
{
    // Acts only on the HID node, and only once.
    if (!hidNode || unplugged || closed) return;
    unplugged = true;
    flushTimer.stop();
    pending.clear();
    outputReports.clear();
    // With the simulator's hold on the slave gone, the master sees end of file or EIO once the
    // editor's side closes too.
    if (ptySlave >= 0) ::close(ptySlave);
    ptySlave = -1;
    ReadPty();  // nobody else holds the node open: it goes at once
}

void SimConnection::Close()
{
    // Returns early once everything is released, so the destructor's call after an explicit Close
    // does nothing.
    if (closed && socket == nullptr && ptyMaster < 0) return;
    closed = true;
    flushTimer.stop();
    pending.clear();
    if (socket != nullptr) {
        // Disconnects first, so that abort's disconnected signal no longer reaches this object.
        socket->disconnect(this);
        socket->abort();
        // Close may be reached from the socket's own readyRead through the frame handler, so the
        // socket is deleted later.
        socket->deleteLater();
        socket = nullptr;
    }
    // The notifier goes before the master is closed, so it never watches a closed descriptor.
    ptyNotifier.reset();
    if (ptySlave >= 0) ::close(ptySlave);
    if (ptyMaster >= 0) ::close(ptyMaster);
    ptySlave = ptyMaster = -1;
}

}  // namespace kt58::sim
