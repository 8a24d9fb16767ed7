#pragma once

#include "common/DeviceRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kt58 {

// Byte offsets of the 1082-byte device state image. They are part of the device protocol and
// of the preset and unit files.
namespace ImageLayout {
inline constexpr std::size_t Size = 1082;
inline constexpr std::size_t HeaderWord = 0;
inline constexpr std::size_t ProgramName = 2;
inline constexpr std::size_t ProgramNameSize = 14;
inline constexpr std::size_t InputBase = 16;
inline constexpr std::size_t InputBlockSize = 140;
inline constexpr std::size_t OutputBase = 436;
inline constexpr std::size_t OutputBlockSize = 102;
inline constexpr std::size_t InputMuteMask = 1048;
inline constexpr std::size_t OutputMuteMask = 1050;
inline constexpr std::size_t BandBypassMasks = 1052;  // 9 words by ChannelIndex
inline constexpr std::size_t TestMode = 1070;
inline constexpr std::size_t SineFreqIndex = 1072;
inline constexpr std::size_t DelayUnit = 1074;
inline constexpr std::size_t InputPeqBypassMask = 1076;
inline constexpr std::size_t OutputPeqBypassMask = 1078;
inline constexpr std::size_t GeqBypassMask = 1080;
inline constexpr std::size_t ChannelNameSize = 8;

// Within an input block.
namespace In {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Gate = 8;
inline constexpr std::size_t Geq = 16;   // 31 words
inline constexpr std::size_t Peq = 78;   // 8 band records
inline constexpr std::size_t Crossover = 126;
inline constexpr std::size_t Gain = 132;
inline constexpr std::size_t Polarity = 134;
inline constexpr std::size_t Delay = 136;
inline constexpr std::size_t LinkMask = 138;
}  // namespace In

// Within an output block.
namespace Out {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Routing = 8;
inline constexpr std::size_t Mix = 10;   // 3 words, from InA, InB, InC
inline constexpr std::size_t Crossover = 16;
inline constexpr std::size_t Peq = 22;   // 9 band records
inline constexpr std::size_t Compressor = 76;
inline constexpr std::size_t Limiter = 86;
inline constexpr std::size_t Gain = 94;
inline constexpr std::size_t Polarity = 96;
inline constexpr std::size_t Delay = 98;
inline constexpr std::size_t LinkMask = 100;
}  // namespace Out

inline constexpr std::size_t PeqBandSize = 6;

// Start of a channel's block (ChannelIndex 0..8).
constexpr std::size_t BlockOf(int channel)
{
    return channel < 3 ? InputBase + InputBlockSize * std::size_t(channel)
                       : OutputBase + OutputBlockSize * std::size_t(channel - 3);
}
}  // namespace ImageLayout

// The editor's copy of every device parameter. Fields are read and written byte by byte at
// their offsets; 16-bit fields are little-endian.
class DeviceStateImage {
public:
    using Bytes = std::array<std::uint8_t, ImageLayout::Size>;

    std::uint8_t Byte(std::size_t offset) const { return bytes[offset]; }
    void SetByte(std::size_t offset, std::uint8_t value) { bytes[offset] = value; }
    std::uint16_t Word(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }
    void SetWord(std::size_t offset, std::uint16_t value)
    {
        bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }

    PeqBandRecord ReadPeqBand(std::size_t offset) const;
    void WritePeqBand(std::size_t offset, const PeqBandRecord& r);
    GateRecord ReadGate(std::size_t offset) const;
    void WriteGate(std::size_t offset, const GateRecord& r);
    CompressorRecord ReadCompressor(std::size_t offset) const;
    void WriteCompressor(std::size_t offset, const CompressorRecord& r);
    LimiterRecord ReadLimiter(std::size_t offset) const;
    void WriteLimiter(std::size_t offset, const LimiterRecord& r);
    CrossoverRecord ReadCrossover(std::size_t offset) const;
    void WriteCrossover(std::size_t offset, const CrossoverRecord& r);

    const Bytes& Raw() const { return bytes; }
    Bytes& Raw() { return bytes; }

    friend bool operator==(const DeviceStateImage&, const DeviceStateImage&) = default;

private:
    Bytes bytes{};
};

// The factory state compiled into the editor.
const DeviceStateImage& FactoryTemplate();

}  // namespace kt58
