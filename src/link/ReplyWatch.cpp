/*
 * Counts the time-outs of the frame awaiting a reply: forced resends come first, then counted
 * retries, then silent further time-outs, then the frame is given up.
 */
#include "link/ReplyWatch.h"

namespace kt58 {

void ReplyWatch::Written(Clock::time_point now, std::chrono::milliseconds timeout)
{
    retries = 0;
    further = 0;
    deadline = now + timeout;
}

ReplyWatch::Action ReplyWatch::Expire(Clock::time_point now, std::chrono::milliseconds timeout,
                                      int retryLimit)
{
    if (!Due(now)) return Action::None;
    // The deadline is rearmed before choosing, so a resend or a silent time-out waits a full
    // timeout again.
    deadline = now + timeout;
    if (forcedResends > 0) {
        --forcedResends;
        return Action::Resend;
    }
    if (retries < retryLimit) {
        ++retries;
        further = 0;
        return Action::Resend;
    }
    // With retryLimit 2 and furtherLimit 4, time-outs 1 and 2 resend, time-outs 3 to 6 pass, and
    // the 7th gives up.
    if (further < furtherLimit) {
        ++further;
        return Action::None;
    }
    retries = 0;
    further = 0;
    deadline.reset();
    return Action::GiveUp;
}

}  // namespace kt58
