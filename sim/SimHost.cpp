/*
 * Runs SimServer on a Qt thread of its own, serving the SimDevice. The constructor moves the
 * server onto that thread and starts it, then blocks while the server opens TCP and a pty; each
 * failure is noted in the device log. Every other call runs its work on the server thread through
 * a blocking queued call, so server state is only touched there. The USB path reaches this object
 * through a listener on the server thread and is guarded by usbMutex.
 */
#include "SimHost.h"

#include "SimServer.h"

#include <QMetaObject>

namespace kt58::sim {

SimHost::SimHost(std::uint8_t deviceId) : device(deviceId), server(new SimServer(device))
{
    thread.setObjectName(QStringLiteral("kt58-sim"));
    // The listener runs on the server thread, while UsbPath may be read from any thread, so both
    // take usbMutex.
    server->SetHidPathListener([this](const QString& path) {
        std::scoped_lock lock(usbMutex);
        usbPath = path.toStdString();
    });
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
    // Shutdown runs on the server thread before its event loop quits; deleting the server waits
    // until that thread has ended.
    QMetaObject::invokeMethod(server, [this] { server->Shutdown(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete server;  // its thread has ended
}

void SimHost::HangUp()
{
    QMetaObject::invokeMethod(server, [this] { server->HangUp(); }, Qt::BlockingQueuedConnection);
}

bool SimHost::RepliesOut()
{
    bool out = false;
    // The caller blocks until the lambda has run, so the reference to out stays valid.
    QMetaObject::invokeMethod(server, [this, &out] { out = server->RepliesOut(); }, Qt::BlockingQueuedConnection);
    return out;
}

bool SimHost::PlugUsb()
{
    bool plugged = false;
    QMetaObject::invokeMethod(
        server,
        [this, &plugged] {
            QString error;
            plugged = server->PlugHid(error);
            // A failure with an empty error text is not noted.
            if (!plugged && !error.isEmpty()) device.Note("USB: " + error.toStdString());
        },
        Qt::BlockingQueuedConnection);
    return plugged;
}

void SimHost::UnplugUsb()
{
    QMetaObject::invokeMethod(server, [this] { server->UnplugHid(); }, Qt::BlockingQueuedConnection);
}

std::string SimHost::UsbPath() const
{
    std::scoped_lock lock(usbMutex);
    return usbPath;
}

}  // namespace kt58::sim
