#pragma once

#include "link/LCmd.h"

#include <cstdint>
#include <string>

namespace kt58 {

// Why a link reports itself broken. The values are those of the device link's event message.
enum class LinkEvent : int {
    NoReply = 0,          // the frame in flight got no reply after the resends
    PortEventFailed = 1,  // the serial port failed (unplugged, hung up); the worker has ended
    WorkerStuck = 5,      // Close gave up waiting for the worker
    WaitFailed = 6,       // the USB or network connection failed; the worker has ended
};

// What the owner made of a reply: taken as the answer to the frame in flight, or ignored (a
// stray, damaged or foreign frame).
enum class ReplyVerdict { Taken, Ignored };

// What an open link reports to its owner. Every call arrives on the thread that owns the link
// (the GUI thread), never on the link's worker.
//
// OnLinkReply is the synchronous hand-over: the link's worker waits until it returns, so frames
// submitted from inside it queue behind the reply and a time-out set from inside it applies to
// the next frame written. Closing the link from inside it is safe; deleting the link object from
// inside it is not (close it and delete it later). Its verdict tells the link whether the reply
// answered the frame in flight: only a taken reply ends that frame's wait and lets the next
// queued frame go out; an ignored one leaves the frame waiting, so its time-out still resends it.
// The other calls are posted: the worker does not wait for them.
class LinkListener {
public:
    virtual ~LinkListener() = default;

    // A whole frame received; request: the frame in flight that it may answer, empty when no
    // frame awaits a reply; the milliseconds since that frame was first written.
    virtual ReplyVerdict OnLinkReply(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs) = 0;
    virtual void OnLinkEvent(LinkEvent reason) = 0;
    // A frame-trace line ("COM W 10 02 ..."), produced only while tracing is enabled.
    virtual void OnLinkTrace(const std::string& /*line*/) {}
    // A failed read or write that does not end the link ("READ ERROR: ..."), for the user.
    virtual void OnLinkError(const std::string& /*text*/) {}
    // Every frame submitted before LinkProc::NotifyWhenWritten has been written to the medium.
    virtual void OnLinkWritten() {}
    // The medium failed before it stood (a network connection refused or unreachable): the
    // link is dead and never reached the device; why: the system's reason, for the user.
    virtual void OnLinkOpenFailed(const std::string& /*why*/) {}
    // The network connection is being set up, and stands, with the device's address.
    virtual void OnLinkConnecting() {}
    virtual void OnLinkConnected(const std::string& /*peerAddress*/) {}
};

}  // namespace kt58
