#pragma once

#include "link/LCmd.h"
#include "link/LinkListener.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace kt58 {

// What a LinkCore drives: the clock, the medium and the way to its owner. A transport
// implements it with a worker thread; tests implement it on one thread with a fake clock.
class LinkPort {
public:
    virtual ~LinkPort() = default;

    virtual std::chrono::steady_clock::time_point Now() = 0;
    // Owner thread: a frame waits in the transmit buffer; the worker must call ServiceWrite.
    virtual void WakeWorker() = 0;
    // Worker: put a frame on the medium.
    virtual void Write(const BSTM& frame) = 0;
    // Worker: hand a whole received frame and the frame in flight it may answer (empty: none) to
    // the owner and wait until it is handled. Returns the owner's verdict, or nothing when the
    // link is closing (the frame may not have been delivered).
    virtual std::optional<ReplyVerdict> HandOver(const BSTM& frame, const BSTM& request,
                                                 std::uint32_t elapsedMs) = 0;
    // Either thread: posted to the owner.
    virtual void Report(LinkEvent reason) = 0;
    // Worker: the medium failed before it stood (LinkListener::OnLinkOpenFailed); posted.
    virtual void ReportOpenFailed(std::string why) = 0;
    virtual void Trace(std::string line) = 0;
    // Either thread: what LinkCore::NotifyWhenWritten waited for; posted to the owner.
    virtual void ReportWritten() {}
};

}  // namespace kt58
