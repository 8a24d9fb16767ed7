/*
 * Keeps one running copy per user and program title through a named local socket. AnotherIsRunning
 * either reaches a copy that listens and writes it a raise request, or takes the name and listens
 * itself. OnNewConnection then calls the raise callback for each request that arrives.
 */
#include "ui/main/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace kt58 {

namespace {
constexpr int ConnectWaitMs = 500;
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
}  // namespace

SingleInstance::SingleInstance(QString key_, QObject* parent) : QObject(parent), key(std::move(key_)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::KeyFor(const QString& title)
{
    // The name joins the first 16 hex digits of the title's SHA-256 with the numeric user id, so
    // different users get different socket names.
    const QByteArray digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("kt58-editor-%1-%2").arg(QString::fromLatin1(digest)).arg(getuid());
}

bool SingleInstance::AnotherIsRunning()
{
    QLocalSocket probe;
    probe.connectToServer(key);
    if (probe.waitForConnected(ConnectWaitMs)) {
        probe.write(RaiseRequest);
        probe.waitForBytesWritten(ConnectWaitMs);
        probe.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket file left by a copy that crashed is taken over.
    QLocalServer::removeServer(key);
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    server->listen(key);
    return false;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* peer = server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            // Each chunk read is searched for the request without its newline. Nothing happens
            // when no raise callback was set.
            if (peer->readAll().contains(RaiseRequest.trimmed()) && raiseWindow) raiseWindow();
        });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
}

}  // namespace kt58
