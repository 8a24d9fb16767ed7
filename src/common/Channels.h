#pragma once

#include <cstdint>
#include <string>

// ChannelIndex: 0..2 are the inputs InA..InC, 3..8 the outputs Out1..Out6.
namespace kt58 {

inline constexpr int InputCount = 3;
inline constexpr int OutputCount = 6;
inline constexpr int ChannelCount = InputCount + OutputCount;
inline constexpr int InputBandCount = 8;   // parametric-EQ bands of an input
inline constexpr int OutputBandCount = 9;  // and of an output

constexpr bool IsValidChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
constexpr bool IsInput(int channel) { return channel >= 0 && channel < InputCount; }
constexpr bool IsOutput(int channel) { return channel >= InputCount && channel < ChannelCount; }
// Index within its side: the bit of the channel in an input or output mask.
constexpr int SideIndex(int channel) { return IsInput(channel) ? channel : channel - InputCount; }
constexpr int SideCount(int channel) { return IsInput(channel) ? InputCount : OutputCount; }
constexpr int SideBase(int channel) { return IsInput(channel) ? 0 : InputCount; }
constexpr int BandCount(int channel) { return IsInput(channel) ? InputBandCount : OutputBandCount; }

// "InA".."InC", "Out1".."Out6": the suffix of a channel's control names.
inline std::string ChannelSuffix(int channel)
{
    if (IsInput(channel)) return std::string("In") + char('A' + channel);
    if (IsOutput(channel)) return std::string("Out") + char('1' + channel - InputCount);
    return {};
}

}  // namespace kt58
