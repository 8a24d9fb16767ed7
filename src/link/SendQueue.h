#pragma once

#include "link/LCmd.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace kt58 {

// What a queued frame sets on the device: its code and, for parameter commands, the channel
// (and the band or input where the payload names one). Only frames with equal keys coalesce.
struct CoalescingKey {
    int code = -1;  // -1: not a frame
    int target[2]{-1, -1};
    friend bool operator==(const CoalescingKey&, const CoalescingKey&) = default;

    static CoalescingKey Of(const BSTM& frame);
};

// One link's send queue: one frame in flight, the rest waiting in order. A frame submitted
// without the append flag while one is in flight may overwrite the frame submitted just before
// it, when that one still waits and sets the same thing: a dragged control sends its latest
// value, not every step, and an edit of another channel or band is never lost.
// Not thread-safe: the link guards it.
class SendQueue {
public:
    // Returns the frame to write at once (the link was idle), or nothing when it was queued.
    std::optional<BSTM> Submit(BSTM frame, bool append);
    // The frame in flight was answered: the next frame to write, or nothing (the link is idle).
    std::optional<BSTM> TakeNext();
    // Drops every queued frame; the frame in flight stays in flight.
    void Clear();

    bool Busy() const { return busy; }
    bool Empty() const { return queue.empty(); }
    std::size_t Size() const { return queue.size(); }

private:
    std::deque<BSTM> queue;
    bool busy = false;
    // The replaceable frame is always the last one submitted, so it sits at the back.
    bool backReplaceable = false;
};

}  // namespace kt58
