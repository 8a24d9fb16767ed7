#include "link/LNet.h"

#include <QTcpSocket>

namespace kt58 {

LNet::LNet(QString host_, quint16 port_) : host(std::move(host_)), port(port_) {}

LNet::~LNet()
{
    Close();
}

bool LNet::Open(MediumSink& sink_, std::string& error)
{
    if (host.isEmpty() || port == 0) {
        error = "no network address";
        return false;
    }
    sink = &sink_;
    socket = std::make_unique<QTcpSocket>();
    connect(socket.get(), &QTcpSocket::readyRead, this, &LNet::OnReadyRead);
    connect(socket.get(), &QTcpSocket::disconnected, this, &LNet::OnDisconnected);
    connect(socket.get(), &QTcpSocket::errorOccurred, this, &LNet::OnError);
    connect(socket.get(), &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectingState && sink != nullptr) sink->OnConnecting();
    });
    connect(socket.get(), &QTcpSocket::connected, this, [this] {
        connected = true;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (sink != nullptr) sink->OnConnected(socket->peerAddress().toString().toStdString());
    });
    // A refusal the system reports at once (no route, network down) arrives inside this call.
    socket->connectToHost(host, port);
    return true;
}

void LNet::Write(const BSTM& frame)
{
    if (!socket || failed) return;
    const auto written = socket->write(reinterpret_cast<const char*>(frame.data()),
                                       static_cast<qint64>(frame.size()));
    if (written != static_cast<qint64>(frame.size()) && sink != nullptr)
        sink->OnError("WRITE ERROR: " + socket->errorString().toStdString());
    // To the system now, not at the next turn of the worker's loop: a frame reported written
    // must not be lost when the link closes right after. While the connection is being set up
    // the socket keeps the bytes and sends them once it stands (flushing then would fail it).
    if (socket->state() == QAbstractSocket::ConnectedState) socket->flush();
}

void LNet::Close()
{
    if (!socket) return;
    socket->disconnect(this);
    socket->abort();
    socket.reset();
}

void LNet::OnReadyRead()
{
    if (!socket || sink == nullptr) return;
    const QByteArray bytes = socket->readAll();
    if (!bytes.isEmpty())
        sink->OnBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

void LNet::OnDisconnected()
{
    if (failed || sink == nullptr) return;
    OnReadyRead();  // whatever arrived before the hang-up
    Fail(socket ? socket->errorString().toStdString() : std::string());
}

void LNet::OnError(QAbstractSocket::SocketError error)
{
    if (failed || sink == nullptr || !socket) return;
    if (error == QAbstractSocket::RemoteHostClosedError) return;  // disconnected() follows
    // Refused, unreachable, reset: the link cannot go on.
    OnReadyRead();
    Fail(socket->errorString().toStdString());
}

void LNet::Fail(const std::string& why)
{
    failed = true;
    if (connected) sink->OnFailure(LinkEvent::WaitFailed);
    else sink->OnOpenFailed(why);
}

}  // namespace kt58
