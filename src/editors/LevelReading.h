#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kt58 {

// A level reply decoded: the nine channel levels (linear amplitudes, by ChannelIndex) and the
// activity word (bit k: compressor of output k + 1 acting, bit 8 + k: its limiter).
struct LevelReading {
    std::array<float, 9> levels{};
    std::uint16_t activity = 0;
};

// The twelve three-byte floats (bits 16-23, 24-31, 8-15 of each) and the activity word; none
// when the payload is shorter than its 38 bytes.
std::optional<LevelReading> DecodeLevels(std::span<const std::uint8_t> payload);

// Lit segments of a meter for a linear level: 0..9 on an input, 0..8 on an output.
int LevelSegments(float level, bool input);

}  // namespace kt58
