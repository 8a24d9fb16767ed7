#pragma once

#include "link/LinkProc.h"

#include <QString>

namespace kt58 {

// The network link: a TCP client of the device's port 9761. Every write, resends included, is
// traced ("NET W"), and every frame received ("NET R").
class LNetProc final : public LinkProc {
public:
    static constexpr quint16 DefaultPort = 9761;

    LNetProc(LinkListener& listener, std::uint8_t deviceId, QString host, quint16 port = DefaultPort,
             QObject* parent = nullptr);

    // Starts the worker, which connects in the background: a refused or lost connection
    // arrives as LinkEvent::WaitFailed.
    bool Open();

private:
    QString host;
    quint16 port;
};

}  // namespace kt58
