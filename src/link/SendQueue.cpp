#include "link/SendQueue.h"

#include "link/CommandCodes.h"

namespace kt58 {

namespace {

// Parameter commands whose first payload byte is the channel.
bool HasChannel(std::uint8_t code)
{
    switch (code) {
    case Code::Compressor: case Code::LowPass: case Code::HighPass: case Code::Gain:
    case Code::Mute: case Code::Polarity: case Code::Delay: case Code::Matrix:
    case Code::LinkMask: case Code::PeqBypass: case Code::ChannelName: case Code::Gate:
    case Code::Limiter: case Code::GeqBypass:
        return true;
    default:
        return false;
    }
}

// ... and whose second byte is the band (parametric and graphic EQ) or the input (mix).
bool HasSubTarget(std::uint8_t code)
{
    return code == Code::Peq || code == Code::Geq || code == Code::Mix;
}

}  // namespace

CoalescingKey CoalescingKey::Of(const BSTM& frame)
{
    CoalescingKey key;
    if (frame.size() <= LCmd::CodeOffset) return key;
    const std::uint8_t code = frame[LCmd::CodeOffset];
    key.code = code;
    const std::size_t targets = HasSubTarget(code) ? 2 : HasChannel(code) ? 1 : 0;
    for (std::size_t i = 0; i < targets; ++i) {
        const std::size_t at = LCmd::PayloadOffset + i;
        // A frame too short to name its target never matches a complete one.
        key.target[i] = at + 3 < frame.size() ? frame[at] : 0x100;  // 3 = end bytes and check
    }
    return key;
}

std::optional<BSTM> SendQueue::Submit(BSTM frame, bool append)
{
    if (!busy) {
        busy = true;
        return frame;
    }
    if (append) {
        queue.push_back(std::move(frame));
        backReplaceable = false;
        return std::nullopt;
    }
    if (backReplaceable && CoalescingKey::Of(queue.back()) == CoalescingKey::Of(frame)) {
        queue.back() = std::move(frame);
        return std::nullopt;
    }
    queue.push_back(std::move(frame));
    backReplaceable = true;
    return std::nullopt;
}

std::optional<BSTM> SendQueue::TakeNext()
{
    if (queue.empty()) {
        busy = false;
        return std::nullopt;
    }
    BSTM next = std::move(queue.front());
    queue.pop_front();
    if (queue.empty()) backReplaceable = false;
    return next;
}

void SendQueue::Clear()
{
    queue.clear();
    backReplaceable = false;
}

}  // namespace kt58
