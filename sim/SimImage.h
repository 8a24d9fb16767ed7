#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The device's 1082-byte parameter image, as the device lays it out in its state dump.
namespace kt58::sim {

namespace Offset {
inline constexpr std::size_t ProgramName = 2;     // 14 characters
inline constexpr std::size_t Inputs = 16;         // InA, InB, InC blocks of 140 bytes
inline constexpr std::size_t InputBlock = 140;
inline constexpr std::size_t Outputs = 436;       // Out1..Out6 blocks of 102 bytes
inline constexpr std::size_t OutputBlock = 102;
inline constexpr std::size_t InputMute = 1048;    // input mask
inline constexpr std::size_t OutputMute = 1050;   // output mask
inline constexpr std::size_t BandBypass = 1052;   // 9 words, by channel 0..8
inline constexpr std::size_t TestMode = 1070;
inline constexpr std::size_t SineIndex = 1072;
inline constexpr std::size_t DelayUnit = 1074;
inline constexpr std::size_t InputPeqBypass = 1076;
inline constexpr std::size_t OutputPeqBypass = 1078;
inline constexpr std::size_t GeqBypass = 1080;

// Within an input block.
namespace In {
inline constexpr std::size_t Name = 0, Gate = 8, Geq = 16, Peq = 78, HighPassFrequency = 126,
                             LowPassFrequency = 128, HighPassType = 130, LowPassType = 131, Gain = 132,
                             Polarity = 134, Delay = 136, Link = 138;
}
// Within an output block.
namespace Out {
inline constexpr std::size_t Name = 0, Routing = 8, Mix = 10, HighPassFrequency = 16,
                             LowPassFrequency = 18, HighPassType = 20, LowPassType = 21, Peq = 22,
                             Compressor = 76, Limiter = 86, Gain = 94, Polarity = 96, Delay = 98, Link = 100;
}
}  // namespace Offset

class SimImage {
public:
    static constexpr std::size_t Size = 1082;
    static constexpr int Inputs = 3;
    static constexpr int Outputs = 6;
    static constexpr int Channels = 9;

    // The factory state: every field at its factory value, every other byte 0.
    static SimImage Factory();

    std::array<std::uint8_t, Size>& Bytes() { return bytes; }
    const std::array<std::uint8_t, Size>& Bytes() const { return bytes; }

    std::uint16_t Word(std::size_t offset) const;
    void SetWord(std::size_t offset, std::uint16_t value);
    void SetText(std::size_t offset, std::size_t size, std::string_view text);

    static bool IsInput(int channel) { return channel >= 0 && channel < Inputs; }
    static bool IsOutput(int channel) { return channel >= Inputs && channel < Channels; }
    static int SideIndex(int channel) { return IsInput(channel) ? channel : channel - Inputs; }
    // Start of a channel's block (input or output).
    static std::size_t Block(int channel);
    // Link-mask offset of a channel.
    static std::size_t LinkOffset(int channel);

    // The channels an edit of this channel reaches: its link group, always the channel itself.
    // A channel heads a group when its own link mask holds its bit; otherwise the first lower
    // channel of its side whose mask holds it heads the group.
    std::array<bool, Channels> LinkGroup(int channel) const;

    friend bool operator==(const SimImage&, const SimImage&) = default;

private:
    std::array<std::uint8_t, Size> bytes{};
};

}  // namespace kt58::sim
