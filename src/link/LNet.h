#pragma once

#include "link/LinkMedium.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>

#include <memory>

class QTcpSocket;

namespace kt58 {

// The TCP connection under a network link (worker thread). The device is the server. A TCP
// connection is a byte stream: every byte read goes to the frame assembler, however the reads
// are cut. A connection that never stands (refused, unreachable) fails the open with the
// system's reason; one lost after it stood ends the link.
class LNet final : public QObject, public LinkMedium {
public:
    LNet(QString host, quint16 port);
    ~LNet() override;

    // Starts connecting; frames written before the connection stands are sent once it does.
    bool Open(MediumSink& sink, std::string& error) override;
    void Write(const BSTM& frame) override;
    void Close() override;

private:
    void OnReadyRead();
    void OnDisconnected();
    void OnError(QAbstractSocket::SocketError error);
    void Fail(const std::string& why);

    QString host;
    quint16 port;
    MediumSink* sink = nullptr;
    std::unique_ptr<QTcpSocket> socket;
    bool connected = false;  // the connection stood at least once
    bool failed = false;
};

}  // namespace kt58
