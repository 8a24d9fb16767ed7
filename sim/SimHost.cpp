#include "SimHost.h"

#include "SimServer.h"

#include <QMetaObject>

namespace kt58::sim {

SimHost::SimHost(std::uint8_t deviceId) : device(deviceId), server(new SimServer(device))
{
    thread.setObjectName(QStringLiteral("kt58-sim"));
    server->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        server,
        [this] {
            QString error;
            if (server->ListenTcp(0, error)) tcpPort_ = server->TcpPort();
            else device.Note("TCP: " + error.toStdString());
            if (server->OpenPty(error)) ptyPath_ = server->PtyPath();
            else device.Note("pty: " + error.toStdString());
        },
        Qt::BlockingQueuedConnection);
}

SimHost::~SimHost()
{
    QMetaObject::invokeMethod(server, [this] { server->Shutdown(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete server;  // its thread has ended
}

void SimHost::HangUp()
{
    QMetaObject::invokeMethod(server, [this] { server->HangUp(); }, Qt::BlockingQueuedConnection);
}

}  // namespace kt58::sim
