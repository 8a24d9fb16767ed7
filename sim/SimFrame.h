#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The device's side of the frame: it reads requests (address at offset 3) and writes replies
// (its own address at offset 2). Written from the wire layout on its own, so that the
// simulator does not share a fault with the editor's codec.
namespace kt58::sim {

using Bytes = std::vector<std::uint8_t>;

struct Request {
    std::uint8_t address = 0;  // offset 3
    std::uint8_t code = 0;     // offset 5
    Bytes payload;
};

// Cuts request frames out of a byte stream: 10 02, then length byte + 8 bytes in all.
class FrameReader {
public:
    static constexpr std::size_t MinimumFrame = 9;

    // Feeds one byte; returns a whole frame when this byte completed one.
    std::optional<Bytes> Push(std::uint8_t byte);

private:
    Bytes buffer;
};

// Checks start, end and check byte and splits a whole frame; nothing when it is damaged.
std::optional<Request> ParseRequest(const Bytes& frame);

// A reply frame: 10 02 address 00 len code payload 10 03 xor.
Bytes EncodeReply(std::uint8_t address, std::uint8_t code, const Bytes& payload);

}  // namespace kt58::sim
