/*
 * Relays frames between the editor and a simulator over TCP and a pseudo-terminal, on a thread of
 * its own, and can spoil one reply on the way back. SimProxy's constructor moves a ProxyServer
 * onto that thread and waits while it starts listening and opens its terminal; from then on the
 * server owns every socket and descriptor. Bytes from the editor go upstream as they arrive. Bytes
 * from the simulator are cut into whole frames by a FrameReader, and each frame goes to Pass. Pass
 * checks the rule set by DamageOnce (from any thread) under the mutex, alters at most one matching
 * reply and reseals its check byte.
 */
#include "SimProxy.h"

#include <QFile>
#include <QHostAddress>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace kt58::sim {

namespace {

constexpr std::size_t AddressOffset = 2;
constexpr std::size_t CodeOffset = 5;
constexpr std::size_t IndexOffset = 6;  // the first payload byte
constexpr std::size_t IndexedReplyMinimum = 10;
constexpr std::uint8_t Acknowledge = 0x01;
constexpr std::uint8_t Levels = 0x40;

void Reseal(Bytes& frame)
{
    std::uint8_t check = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i) check ^= frame[i];
    frame.back() = check;
}

// Keeps writing until all bytes are out. EINTR and EAGAIN retry after 200 microseconds; a closed
// descriptor, a zero write or any other error silently drops the rest.
void WriteAll(int fd, const Bytes& bytes)
{
    std::size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) done += std::size_t(n);
        else if (n < 0 && (errno == EINTR || errno == EAGAIN)) ::usleep(200);
        else return;
    }
}

bool MakeRaw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) return false;
    // Raw mode turns off echo, line editing and byte translation, so frames pass through
    // unchanged.
    cfmakeraw(&settings);
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

}  // namespace

// The proxy's sockets and pseudo-terminals, on the proxy's thread.
class ProxyServer : public QObject {
public:
    ProxyServer(SimProxy& proxy, quint16 upstreamPort, QString upstreamPty)
        : proxy(proxy), upstreamPort(upstreamPort), upstreamPty(std::move(upstreamPty))
    {
    }
    ~ProxyServer() override
    {
        // The notifiers go first, so none is left watching a descriptor that is closed below.
        notifiers.clear();
        for (int fd : {master, slave, upstream})
            if (fd >= 0) ::close(fd);
    }

    quint16 ListenTcp()
    {
        tcp = std::make_unique<QTcpServer>();
        // Port 0 lets the system pick. A failure returns 0, which Ok() reports.
        if (!tcp->listen(QHostAddress::LocalHost, 0)) return 0;
        connect(tcp.get(), &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* down = tcp->nextPendingConnection()) Pipe(down);
        });
        return tcp->serverPort();
    }

    QString OpenPty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        // Any failure returns an empty path. Descriptors opened so far stay in their members and
        // are closed by the destructor.
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
        char name[128] = {};
        if (ptsname_r(master, name, sizeof name) != 0) return {};
        slave = ::open(name, O_RDWR | O_NOCTTY);  // kept open so the pty outlives the editor's side
        upstream = ::open(QFile::encodeName(upstreamPty).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (slave < 0 || upstream < 0 || !MakeRaw(slave) || !MakeRaw(upstream)) return {};
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        // Data from the editor to the simulator passes as raw bytes; only the way back is split
        // into frames.
        Watch(master, [this](const Bytes& bytes) { WriteAll(upstream, bytes); });
        Watch(upstream, [this](const Bytes& bytes) {
            for (const Bytes& frame : Frames(ptyReader, bytes)) WriteAll(master, proxy.Pass(frame));
        });
        return QString::fromLocal8Bit(name);
    }

private:
    // The caller passes the same reader every time, so bytes of an unfinished frame left in it
    // meet the rest on a later read.
    static std::vector<Bytes> Frames(FrameReader& reader, const Bytes& bytes)
    {
        std::vector<Bytes> frames;
        for (std::uint8_t b : bytes)
            if (auto frame = reader.Push(b)) frames.push_back(std::move(*frame));
        return frames;
    }

    void Watch(int fd, std::function<void(const Bytes&)> onBytes)
    {
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [fd, onBytes = std::move(onBytes)] {
            std::uint8_t buffer[512];
            for (;;) {
                // Drains the descriptor in 512-byte reads until a read returns 0 or fails. EINTR
                // retries, and EAGAIN on a nonblocking descriptor ends the loop.
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) onBytes(Bytes(buffer, buffer + n));
                else if (n < 0 && errno == EINTR) continue;
                else return;
            }
        });
        notifiers.push_back(std::move(notifier));
    }

    void Pipe(QTcpSocket* down)
    {
        // Parented to the server, so both sockets are destroyed with it, on the proxy's thread.
        down->setParent(this);
        auto* up = new QTcpSocket(this);
        // One reader per client, held by a shared pointer so the lambda's copy keeps it alive as
        // long as the connection.
        auto reader = std::make_shared<FrameReader>();
        up->connectToHost(QHostAddress::LocalHost, upstreamPort);
        // Blocks the proxy thread for up to two seconds. If the simulator does not accept, the
        // client is dropped at once.
        if (!up->waitForConnected(2000)) {
            down->abort();
            return;
        }
        connect(down, &QTcpSocket::readyRead, up, [down, up] { up->write(down->readAll()); });
        // Replies are forwarded frame by frame through Pass; bytes of an unfinished frame wait in
        // the reader for the next readyRead.
        connect(up, &QTcpSocket::readyRead, down, [this, down, up, reader] {
            const QByteArray bytes = up->readAll();
            for (const char c : bytes) {
                const std::optional<Bytes> frame = reader->Push(static_cast<std::uint8_t>(c));
                if (!frame) continue;
                const Bytes out = proxy.Pass(*frame);
                down->write(reinterpret_cast<const char*>(out.data()), qint64(out.size()));
            }
        });
        // A hang-up on either side closes the other, so the editor sees the simulator's hang-up.
        connect(down, &QTcpSocket::disconnected, up, &QTcpSocket::disconnectFromHost);
        connect(up, &QTcpSocket::disconnected, down, &QTcpSocket::disconnectFromHost);
    }

    SimProxy& proxy;
    quint16 upstreamPort;
    QString upstreamPty;
    std::unique_ptr<QTcpServer> tcp;
    int master = -1;
    int slave = -1;
    int upstream = -1;
    FrameReader ptyReader;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
};

SimProxy::SimProxy(quint16 upstreamTcpPort, const QString& upstreamPtyPath)
    : server(new ProxyServer(*this, upstreamTcpPort, upstreamPtyPath))
{
    thread.setObjectName(QStringLiteral("kt58-sim-proxy"));
    server->moveToThread(&thread);
    thread.start();
    // Blocking, so TcpPort and PtyPath are set before the constructor returns. The calling thread
    // must not be the proxy's own.
    QMetaObject::invokeMethod(
        server,
        [this] {
            tcpPort_ = server->ListenTcp();
            ptyPath_ = server->OpenPty();
        },
        Qt::BlockingQueuedConnection);
}

SimProxy::~SimProxy()
{
    thread.quit();
    thread.wait();
    delete server;  // its thread has ended
}

void SimProxy::DamageOnce(const Rule& newRule)
{
    std::scoped_lock lock(mutex);
    rule = newRule;
    armed = true;
}

Bytes SimProxy::Pass(Bytes frame)
{
    std::scoped_lock lock(mutex);
    // Frames without a code byte, or with another code, pass unchanged and leave the rule armed.
    if (!armed || frame.size() <= CodeOffset || frame[CodeOffset] != rule.code) return frame;
    // Only frames of ten bytes or more are taken to carry an index at byte 6.
    const bool indexed = frame.size() >= IndexedReplyMinimum;
    if (rule.index >= 0 && (!indexed || frame[IndexOffset] != rule.index)) return frame;
    switch (rule.damage) {
    // Maps address a to a + 1, and 254 to 1, so any ID from 1 to 254 changes: 7 becomes 8.
    case Damage::ForeignAddress: frame[AddressOffset] = std::uint8_t(frame[AddressOffset] % 254 + 1); break;
    // An Acknowledge reply turns into a Levels one, and any other code turns into Acknowledge.
    case Damage::OtherCode: frame[CodeOffset] = rule.code == Acknowledge ? Levels : Acknowledge; break;
    case Damage::WrongIndex:
        // A short frame leaves the rule armed for a later, indexed one.
        if (!indexed) return frame;
        // Moves to the next lower index, or from 0 to 1, so 3 becomes 2.
        frame[IndexOffset] = frame[IndexOffset] == 0 ? 1 : std::uint8_t(frame[IndexOffset] - 1);
        break;
    }
    Reseal(frame);
    // Disarming and counting happen together under the lock, so each DamageOnce damages one reply.
    armed = false;
    ++damaged;
    return frame;
}

}  // namespace kt58::sim
