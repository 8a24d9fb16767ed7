#pragma once

#include <cstdint>
#include <vector>

namespace kt58 {

// One frame as raw bytes.
using BSTM = std::vector<std::uint8_t>;

// One command or reply: device address, command code and payload.
//
// Frame layout: 10 02 | 00 | address | N+1 | code | payload (N) | 10 03 | xor of all before.
// The editor writes 0x00 at offset 2 and the address at offset 3; a reply carries the device's
// address at offset 2. There is no byte stuffing: receivers count by the length byte.
class LCmd {
public:
    static constexpr std::uint8_t Start1 = 0x10;
    static constexpr std::uint8_t Start2 = 0x02;
    static constexpr std::uint8_t End1 = 0x10;
    static constexpr std::uint8_t End2 = 0x03;
    static constexpr std::size_t LengthOffset = 4;
    static constexpr std::size_t CodeOffset = 5;
    static constexpr std::size_t PayloadOffset = 6;
    static constexpr std::size_t FrameOverhead = 9;  // a frame is payload + 9 bytes

    LCmd() = default;
    LCmd(std::uint8_t address, std::uint8_t code);
    // Rebuilds a command from a received frame (framed = 1). A frame whose start or end bytes
    // are misplaced takes its code from byte 0 and keeps address 0, which no device uses.
    LCmd(const BSTM& frame, int framed);
    virtual ~LCmd() = default;

    LCmd(const LCmd&) = default;
    LCmd& operator=(const LCmd&) = default;

    // framed = 1: the whole frame; framed = 0: the payload alone; anything else: empty.
    BSTM ToBytes(int framed) const;

    std::uint8_t GetAddress() const { return address; }
    std::uint8_t GetCode() const { return code; }
    const BSTM& GetPayload() const { return payload; }

protected:
    void AppendByte(std::uint8_t b) { payload.push_back(b); }
    void AppendWord(std::uint16_t w)
    {
        payload.push_back(static_cast<std::uint8_t>(w & 0xFF));
        payload.push_back(static_cast<std::uint8_t>(w >> 8));
    }

    std::uint8_t address = 0;
    std::uint8_t code = 0;
    BSTM payload;
};

}  // namespace kt58
