/*
 * Converts commands to and from link frames. ToBytes lays out start bytes, address, length byte,
 * code, payload, end bytes and an xor check, and the frame constructor reads address, code and
 * payload back.
 */
#include "link/LCmd.h"

namespace kt58 {

LCmd::LCmd(std::uint8_t address_, std::uint8_t code_) : address(address_), code(code_) {}

LCmd::LCmd(const BSTM& frame, int framed)
{
    // Any framed value other than 1 keeps the whole input as payload, with address and code 0.
    if (framed != 1) {
        payload = frame;
        return;
    }
    const std::size_t n = frame.size();
    const bool wellPlaced = n >= FrameOverhead && frame[0] == Start1 && frame[1] == Start2 &&
                            frame[n - 3] == End1 && frame[n - 2] == End2;
    if (wellPlaced) {
        address = frame[2];
        code = frame[CodeOffset];
    } else if (n > 0) {
        code = frame[0];
    }
    if (n <= LengthOffset) return;
    // Payload by the length byte, never past the bytes that arrived.
    const std::size_t declared = frame[LengthOffset] > 0 ? frame[LengthOffset] - 1u : 0u;
    if (n <= PayloadOffset) return;
    const std::size_t available = n - PayloadOffset;
    const std::size_t take = declared < available ? declared : available;
    payload.assign(frame.begin() + PayloadOffset, frame.begin() + PayloadOffset + take);
}

BSTM LCmd::ToBytes(int framed) const
{
    if (framed == 0) return payload;
    if (framed != 1) return {};
    BSTM out;
    out.reserve(payload.size() + FrameOverhead);
    out.push_back(Start1);
    out.push_back(Start2);
    out.push_back(0x00);
    out.push_back(address);
    // The length byte is payload size plus one, kept to one byte: a 2 byte payload gives 3 and an
    // 11 byte frame.
    out.push_back(static_cast<std::uint8_t>((payload.size() + 1) & 0xFF));
    out.push_back(code);
    out.insert(out.end(), payload.begin(), payload.end());
    out.push_back(End1);
    out.push_back(End2);
    std::uint8_t check = 0;
    // The check is the xor of every byte pushed so far, start and end bytes included.
    for (std::uint8_t b : out) check ^= b;
    out.push_back(check);
    return out;
}

}  // namespace kt58
