#pragma once

#include <chrono>
#include <optional>

namespace kt58 {

// The reply time-out of one link. It runs only while a written frame awaits its reply: each
// time-out resends the frame until the retry limit is used up (the USB link then lets a few
// further time-outs pass), and the next one gives the frame up. An answered frame is never
// resent. Not thread-safe: the link guards it.
class ReplyWatch {
public:
    using Clock = std::chrono::steady_clock;
    enum class Action { None, Resend, GiveUp };

    explicit ReplyWatch(int furtherTimeouts) : furtherLimit(furtherTimeouts) {}

    // A new frame went out: the counts start again.
    void Written(Clock::time_point now, std::chrono::milliseconds timeout);
    // The frame was answered, or the link closed: nothing awaits a reply.
    void Stop() { deadline.reset(); }
    bool Awaiting() const { return deadline.has_value(); }
    std::optional<Clock::time_point> Deadline() const { return deadline; }
    // A frame awaits its reply and its time-out has run out.
    bool Due(Clock::time_point now) const { return deadline && now >= *deadline; }

    // Called when the deadline may have passed; the timeout and limit are read per wait.
    Action Expire(Clock::time_point now, std::chrono::milliseconds timeout, int retryLimit);

    // Serial: this many time-outs resend without using up the retry limit.
    void SetForcedResends(int count) { forcedResends = count > 0 ? count : 0; }

private:
    int furtherLimit;
    int retries = 0;
    int further = 0;
    int forcedResends = 0;
    std::optional<Clock::time_point> deadline;
};

}  // namespace kt58
