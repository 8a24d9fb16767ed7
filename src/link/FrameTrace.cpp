/*
 * Renders a frame as a hex trace line in one pass. For written frames it asks PasswordOffset where
 * a password starts. An offset of 0 means there is nothing to mask; it cannot clash with a real
 * position, since offset 0 holds a start byte.
 */
#include "link/FrameTrace.h"

#include "link/CommandCodes.h"

#include <cstddef>

namespace kt58 {

namespace {

constexpr std::size_t PasswordLength = 4;

// First frame offset of the password bytes, or 0 when the frame carries none.
std::size_t PasswordOffset(const BSTM& frame)
{
    // Frames that are too short or lack the start bytes are never masked.
    if (frame.size() < LCmd::FrameOverhead || frame[0] != LCmd::Start1 || frame[1] != LCmd::Start2)
        return 0;
    switch (frame[LCmd::CodeOffset]) {
    case Code::PassSubmit: return LCmd::PayloadOffset + 1;  // kind, then the password
    case Code::SetLock: return LCmd::PayloadOffset;
    default: return 0;
    }
}

}  // namespace

std::string FormatTraceLine(std::string_view prefix, const BSTM& frame, bool written)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const std::size_t masked = written ? PasswordOffset(frame) : 0;
    std::string line(prefix);
    line.reserve(prefix.size() + frame.size() * 3);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // Example: for a SetLock frame, bytes PayloadOffset to PayloadOffset + 3 and the last byte
        // print as "** ". All other bytes print as two hex digits.
        const bool hide = masked != 0 && ((i >= masked && i < masked + PasswordLength) ||
                                          i + 1 == frame.size());
        if (hide) {
            line += "** ";
        } else {
            line += Hex[frame[i] >> 4];
            line += Hex[frame[i] & 0x0F];
            line += ' ';
        }
    }
    return line;
}

}  // namespace kt58
