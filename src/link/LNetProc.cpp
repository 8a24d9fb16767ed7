/*
 * Opens the network link: Open starts the worker with a factory that builds the TCP medium from
 * the host and port, both captured by value.
 */
#include "link/LNetProc.h"

#include "link/LNet.h"

namespace kt58 {

LNetProc::LNetProc(LinkListener& listener, std::uint8_t deviceId, QString host_, quint16 port_,
                   QObject* parent)
    : LinkProc(LinkKind::Network, LinkProfile::Network, listener, deviceId, parent),
      host(std::move(host_)),
      port(port_)
{
}

bool LNetProc::Open()
{
    return StartWorker([host = host, port = port] { return std::make_unique<LNet>(host, port); });
}

}  // namespace kt58
