#pragma once

#include <cstdint>

namespace kt58 {

// The two words a band travels in to the model's setter and the device's 0x33 command: the
// BandGainCode in the low half and the FrequencyIndex in the high half; the QIndex in the low
// byte and the band type in the high byte.
inline std::uint32_t GainAndFrequency(int gainCode, int frequencyIndex)
{
    return std::uint32_t(std::uint16_t(gainCode)) | (std::uint32_t(std::uint16_t(frequencyIndex)) << 16);
}

inline std::uint16_t QAndType(int qIndex, int type)
{
    return std::uint16_t((qIndex & 0xFF) | ((type & 0xFF) << 8));
}

}  // namespace kt58
