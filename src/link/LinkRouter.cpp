/*
 * Forwards commands and link settings to the one attached link. It keeps the device ID and trace
 * flag itself, so a link attached later starts with them. Every call that needs a link does
 * nothing without one.
 */
#include "link/LinkRouter.h"

#include "link/LCmd.h"

namespace kt58 {

LinkRouter::~LinkRouter()
{
    if (link) link->Close();
}

void LinkRouter::Attach(std::unique_ptr<LinkProc> newLink)
{
    // Closing first hands any previous link to deleteLater before the new one takes its place, so
    // at most one link is ever open.
    Close();
    link = std::move(newLink);
    if (!link) return;
    link->SetDeviceId(static_cast<std::uint8_t>(deviceId));
    link->SetTraceEnabled(traceEnabled);
}

void LinkRouter::Close()
{
    if (!link) return;
    link->Close();
    // release() gives up ownership before deleteLater, so the unique_ptr does not delete the link
    // itself while its handler may still be running.
    link.release()->deleteLater();
}

void LinkRouter::SendCommand(const LCmd& command, bool append, int framed)
{
    if (!link) return;
    BSTM bytes = command.ToBytes(framed);
    if (bytes.empty()) return;
    link->SendFrame(std::move(bytes), append);
}

void LinkRouter::SetReplyTimeout(std::uint32_t milliseconds)
{
    if (link) link->SetReplyTimeout(std::chrono::milliseconds(milliseconds));
}

void LinkRouter::SetRetryLimit(int count)
{
    if (link) link->SetRetryLimit(count);
}

void LinkRouter::SetPollPause(bool paused)
{
    if (link) link->SetPollPause(paused);
}

bool LinkRouter::SetDeviceId(int id)
{
    // An out-of-range ID leaves both the stored ID and the link unchanged.
    if (id < MinDeviceId || id > MaxDeviceId) return false;
    deviceId = id;
    if (link) link->SetDeviceId(static_cast<std::uint8_t>(id));
    return true;
}

void LinkRouter::SetTraceEnabled(bool enabled)
{
    traceEnabled = enabled;
    if (link) link->SetTraceEnabled(enabled);
}

}  // namespace kt58
