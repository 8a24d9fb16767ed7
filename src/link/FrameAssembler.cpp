#include "link/FrameAssembler.h"

namespace kt58 {

std::optional<BSTM> FrameAssembler::Push(std::uint8_t byte)
{
    if (buffer.empty() && byte != LCmd::Start1) return std::nullopt;
    if (buffer.size() == 1 && byte != LCmd::Start2) return std::nullopt;
    buffer.push_back(byte);

    if (buffer.size() <= LCmd::LengthOffset) return std::nullopt;
    const std::size_t expected = std::size_t(buffer[LCmd::LengthOffset]) + 8;
    if (expected < minimum) {
        Resynchronise();
        return std::nullopt;
    }
    // expected never exceeds LargestFrame, so the buffer stays bounded.
    if (buffer.size() >= minimum && buffer.size() == expected) {
        BSTM frame;
        frame.swap(buffer);
        return frame;
    }
    return std::nullopt;
}

void FrameAssembler::Resynchronise()
{
    // Replay what followed the false start. The replay is four bytes at most, too short to
    // complete a frame, so nothing is lost by ignoring Push's result.
    BSTM rest(buffer.begin() + 1, buffer.end());
    buffer.clear();
    for (std::uint8_t b : rest) Push(b);
}

}  // namespace kt58
