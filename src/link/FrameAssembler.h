#pragma once

#include "link/LCmd.h"

#include <cstddef>
#include <optional>

namespace kt58 {

// Cuts whole reply frames out of a received byte stream: bytes before 10 02 are dropped and a
// frame is complete when it holds its length byte + 8 bytes. The check byte and end bytes are
// not looked at (the device relies on that leniency).
//
// A frame whose length byte can never be reached from the minimum size (length 0 on the USB
// and network links) would swallow the stream forever; the assembler then drops its first
// byte and resynchronises on the next start bytes. The buffer never outgrows the largest frame.
class FrameAssembler {
public:
    static constexpr std::size_t SerialMinimum = 5;  // serial judges completeness from 5 bytes
    static constexpr std::size_t PacketMinimum = 9;  // USB and network from 9 bytes
    static constexpr std::size_t LargestFrame = 255 + 8;

    explicit FrameAssembler(std::size_t minimumSize) : minimum(minimumSize) {}

    // Feeds one byte; returns a frame when this byte completed one.
    std::optional<BSTM> Push(std::uint8_t byte);

    template <typename OnFrame>
    void Feed(const std::uint8_t* data, std::size_t count, OnFrame&& onFrame)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (auto frame = Push(data[i])) onFrame(std::move(*frame));
        }
    }

    void Reset() { buffer.clear(); }
    std::size_t Buffered() const { return buffer.size(); }

private:
    void Resynchronise();

    std::size_t minimum;
    BSTM buffer;
};

}  // namespace kt58
