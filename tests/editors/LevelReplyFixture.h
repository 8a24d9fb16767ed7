/*
 * Builds a level reply payload of twelve 3-byte float slots: InA..InC in slots 0..2, Out1..Out6 in
 * slots 4..9, and zeros in slots 3, 10 and 11. The activity word follows, low byte first. Each
 * float goes out as bits 16..23, 24..31 and then 8..15, and its lowest byte is dropped.
 */
#pragma once

#include "link/LCmd.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kt58::test {

// A level reply: nine channel levels (InA..InC, Out1..Out6) and the activity word.
inline BSTM LevelReply(const std::array<float, 9>& levels, std::uint16_t activity)
{
    BSTM payload;
    for (int k = 0; k < 12; ++k) {
        const float v = k <= 2 ? levels[std::size_t(k)] : (k >= 4 && k <= 9) ? levels[std::size_t(k - 1)] : 0.0f;
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        payload.push_back(std::uint8_t(bits >> 16));
        payload.push_back(std::uint8_t(bits >> 24));
        payload.push_back(std::uint8_t(bits >> 8));
    }
    payload.push_back(std::uint8_t(activity & 0xFF));
    payload.push_back(std::uint8_t(activity >> 8));
    return payload;
}

// Converts dB to an amplitude ratio: Db(-6) is about 0.501.
inline float Db(double db) { return float(std::pow(10.0, db / 20.0)); }

}  // namespace kt58::test
