/*
 * Serves the simulated device to several links at once, on the simulator's thread: TCP clients,
 * one pseudo-terminal, and a plug-in HID node. Each link is wrapped in a SimConnection that hands
 * whole frames to OnFrame. OnFrame lets the device answer and sends its replies with the current
 * fault settings. It also closes or unplugs the link when the device calls for a hang-up, or when
 * a TCP client asks for a restart. Closed connections stay listed until Prune removes them.
 */
#include "SimServer.h"

#include "SimConnection.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace kt58::sim {

namespace {
constexpr std::uint8_t McuResetCode = 0x04;
}  // namespace

SimServer::SimServer(SimDevice& device_) : device(device_) {}

SimServer::~SimServer() = default;

bool SimServer::ListenTcp(quint16 port, QString& error)
{
    tcp = std::make_unique<QTcpServer>();
    if (!tcp->listen(QHostAddress::LocalHost, port)) {
        error = tcp->errorString();
        // Reset on failure, so TcpPort reports 0.
        tcp.reset();
        return false;
    }
    connect(tcp.get(), &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = tcp->nextPendingConnection()) {
            // Closed connections are dropped before each new one is added, so the list does not
            // grow across reconnects.
            Prune();
            device.Note("TCP client connected");
            connections.push_back(SimConnection::ForSocket(
                socket, [this](SimConnection& c, const Bytes& f) { OnFrame(c, f); }));
        }
    });
    return true;
}

quint16 SimServer::TcpPort() const
{
    return tcp ? tcp->serverPort() : 0;
}

bool SimServer::OpenPty(QString& error)
{
    auto pty = SimConnection::ForPty(ptyPath, error, [this](SimConnection& c, const Bytes& f) { OnFrame(c, f); });
    if (!pty) return false;
    connections.push_back(std::move(pty));
    return true;
}

QString SimServer::PtyPath() const
{
    return ptyPath;
}

bool SimServer::PlugHid(QString& error)
{
    // A second plug-in fails without setting error.
    if (hidNode != nullptr) return false;
    Prune();
    auto node = SimConnection::ForHidNode(hidPath, error, [this](SimConnection& c, const Bytes& f) { OnFrame(c, f); });
    if (!node) return false;
    // The list keeps ownership. hidNode only marks which entry is the HID node, for OnFrame and
    // UnplugHid.
    hidNode = node.get();
    connections.push_back(std::move(node));
    device.Note("USB device plugged in: " + hidPath.toStdString());
    if (hidPathListener) hidPathListener(hidPath);
    return true;
}

void SimServer::UnplugHid()
{
    if (hidNode == nullptr) return;
    hidNode->Unplug();
    hidNode = nullptr;
    device.Note("USB device unplugged: " + hidPath.toStdString());
    hidPath.clear();
    // The listener hears the empty path here, and the new path in PlugHid.
    if (hidPathListener) hidPathListener(hidPath);
}

QString SimServer::HidPath() const
{
    return hidPath;
}

void SimServer::SetHidPathListener(std::function<void(const QString&)> listener)
{
    hidPathListener = std::move(listener);
}

void SimServer::OnFrame(SimConnection& connection, const Bytes& frame)
{
    if (device.TakeHangUp(frame)) {
        // On the HID node a hang-up means unplugging, so the listener learns that the path is
        // gone.
        if (&connection == hidNode) UnplugHid();
        else connection.Close();
        return;
    }
    // Read once, so every reply to this frame gets the same delay and split setting.
    const SimFaults faults = device.Faults();
    for (const Bytes& reply : device.Receive(frame)) connection.Send(reply, faults.delayMs, faults.splitWrites);
    // A restart drops a TCP connection, as the device's network interface restarts too; the
    // serial line stays.
    const std::optional<Request> request = ParseRequest(frame);
    // Close follows Send, so the replies are queued first. With silence set, the connection stays
    // open.
    if (connection.IsTcp() && request && request->code == McuResetCode && !faults.silence) connection.Close();
}

bool SimServer::RepliesOut() const
{
    // True when there are no connections.
    return std::all_of(connections.begin(), connections.end(), [](const auto& c) { return c->AllOut(); });
}

void SimServer::HangUp()
{
    // The HID node is unplugged rather than closed, which is why the loop skips it.
    UnplugHid();
    for (auto& c : connections)
        if (!c->IsHidNode()) c->Close();
    device.Note("hung up");
}

void SimServer::Shutdown()
{
    UnplugHid();
    for (auto& c : connections) c->Close();
    connections.clear();
    // Stops listening; TcpPort reads 0 from here on.
    tcp.reset();
}

void SimServer::Prune()
{
    // Erase-remove keeps the remaining connections in their order.
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [](const auto& c) { return c->IsClosed(); }),
                      connections.end());
}

}  // namespace kt58::sim
