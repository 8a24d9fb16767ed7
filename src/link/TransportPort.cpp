/*
 * Implements the link core's port for a threaded link. Writes go straight to the medium on the
 * worker thread. Events, open failures, write notices and trace lines are posted as closures to
 * the owner's listener through the shared bridge.
 */
#include "link/TransportPort.h"

#include "link/LinkBridge.h"
#include "link/LinkMedium.h"

namespace kt58 {

TransportPort::TransportPort(std::shared_ptr<LinkBridge> bridge_) : bridge(std::move(bridge_)) {}

std::chrono::steady_clock::time_point TransportPort::Now()
{
    return std::chrono::steady_clock::now();
}

void TransportPort::WakeWorker()
{
    bridge->WakeWorker();
}

void TransportPort::Write(const BSTM& frame)
{
    // Frames written while no medium is set, before the open or after teardown, are dropped.
    if (medium != nullptr) medium->Write(frame);
}

std::optional<ReplyVerdict> TransportPort::HandOver(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs)
{
    return bridge->HandOver(frame, request, elapsedMs);
}

void TransportPort::Report(LinkEvent reason)
{
    bridge->PostToOwner([reason](LinkListener& listener) { listener.OnLinkEvent(reason); });
}

void TransportPort::ReportOpenFailed(std::string why)
{
    // The text is moved into the closure, so the closure carries its own copy to the listener.
    bridge->PostToOwner([why = std::move(why)](LinkListener& listener) { listener.OnLinkOpenFailed(why); });
}

void TransportPort::ReportWritten()
{
    bridge->PostToOwner([](LinkListener& listener) { listener.OnLinkWritten(); });
}

void TransportPort::Trace(std::string line)
{
    bridge->PostToOwner([line = std::move(line)](LinkListener& listener) { listener.OnLinkTrace(line); });
}

}  // namespace kt58
