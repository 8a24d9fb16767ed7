/*
 * Cuts request frames out of a byte stream, checks and splits them, and builds reply frames.
 * FrameReader waits for the start pair 10 02, then reads the length byte at offset 4 to learn that
 * the whole frame is that value plus 8 bytes. ParseRequest checks the start, end, length and xor
 * bytes of such a frame before splitting out address, code and payload. EncodeReply writes the
 * same layout with the address at offset 2.
 */
#include "SimFrame.h"

#include <algorithm>
#include <iterator>

namespace kt58::sim {

std::optional<Bytes> FrameReader::Push(std::uint8_t byte)
{
    if (buffer.empty()) {
        if (byte == 0x10) buffer.push_back(byte);
        return std::nullopt;
    }
    if (buffer.size() == 1) {
        // A second 0x10 keeps the buffer as the lone start byte, so the sequence 10 10 02 still
        // finds a frame.
        if (byte == 0x02) buffer.push_back(byte);
        else if (byte != 0x10) buffer.clear();
        return std::nullopt;
    }
    buffer.push_back(byte);
    if (buffer.size() < 5) return std::nullopt;
    // A length byte of 1 gives 9 bytes with an empty payload; a length byte of 0 gives 8, which is
    // below the minimum.
    const std::size_t total = std::size_t(buffer[4]) + 8;
    if (total < MinimumFrame) {
        // A length no request has: look for the next start after this one.
        Bytes rest(buffer.begin() + 1, buffer.end());
        buffer.clear();
        for (std::uint8_t b : rest) Push(b);
        return std::nullopt;
    }
    if (buffer.size() < total) return std::nullopt;
    Bytes frame;
    frame.swap(buffer);
    return frame;
}

std::optional<Request> ParseRequest(const Bytes& frame)
{
    if (frame.size() < FrameReader::MinimumFrame) return std::nullopt;
    const std::size_t n = frame.size();
    if (frame[0] != 0x10 || frame[1] != 0x02 || frame[n - 3] != 0x10 || frame[n - 2] != 0x03) return std::nullopt;
    if (std::size_t(frame[4]) + 8 != n) return std::nullopt;
    std::uint8_t x = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) x ^= frame[i];
    if (x != frame[n - 1]) return std::nullopt;
    Request r;
    r.address = frame[3];
    r.code = frame[5];
    r.payload.assign(frame.begin() + 6, frame.end() - 3);
    return r;
}

Bytes EncodeReply(std::uint8_t address, std::uint8_t code, const Bytes& payload)
{
    Bytes f(6 + payload.size());
    // The length byte counts the code byte as well, so a 3-byte payload gives 4, and 4 + 8 = 12
    // bytes in all.
    const std::uint8_t head[6] = {0x10, 0x02, address, 0x00, static_cast<std::uint8_t>(payload.size() + 1), code};
    std::copy(std::begin(head), std::end(head), f.begin());
    std::copy(payload.begin(), payload.end(), f.begin() + 6);
    f.push_back(0x10);
    f.push_back(0x03);
    std::uint8_t x = 0;
    for (std::uint8_t b : f) x ^= b;
    f.push_back(x);
    return f;
}

}  // namespace kt58::sim
