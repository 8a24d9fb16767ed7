/*
 * Reads and writes fixed-layout parameter records in a device state image as words and bytes at
 * absolute offsets; callers add the channel block and section offsets from ImageLayout. It also
 * builds the factory image once: a program name, then for each channel its name suffix and its
 * default settings for input or output sections.
 */
#include "model/DeviceStateImage.h"

#include "common/Channels.h"

#include <array>
#include <string_view>

namespace kt58 {

PeqBandRecord DeviceStateImage::ReadPeqBand(std::size_t o) const
{
    // A PEQ band spans six bytes: gain and frequency words at 0 and 2, then the Q and type bytes
    // at 4 and 5.
    return {Word(o), Word(o + 2), Byte(o + 4), Byte(o + 5)};
}

void DeviceStateImage::WritePeqBand(std::size_t o, const PeqBandRecord& r)
{
    SetWord(o, r.gain);
    SetWord(o + 2, r.frequency);
    SetByte(o + 4, r.q);
    SetByte(o + 5, r.type);
}

GateRecord DeviceStateImage::ReadGate(std::size_t o) const
{
    // A gate record is four consecutive words, eight bytes, in the same order as the Write below.
    return {Word(o), Word(o + 2), Word(o + 4), Word(o + 6)};
}

void DeviceStateImage::WriteGate(std::size_t o, const GateRecord& r)
{
    SetWord(o, r.attack);
    SetWord(o + 2, r.release);
    SetWord(o + 4, r.hold);
    SetWord(o + 6, r.threshold);
}

CompressorRecord DeviceStateImage::ReadCompressor(std::size_t o) const
{
    // A compressor record is five words over ten bytes: ratio, attack, release, knee, threshold.
    return {Word(o), Word(o + 2), Word(o + 4), Word(o + 6), Word(o + 8)};
}

void DeviceStateImage::WriteCompressor(std::size_t o, const CompressorRecord& r)
{
    SetWord(o, r.ratio);
    SetWord(o + 2, r.attack);
    SetWord(o + 4, r.release);
    SetWord(o + 6, r.knee);
    SetWord(o + 8, r.threshold);
}

LimiterRecord DeviceStateImage::ReadLimiter(std::size_t o) const
{
    return {Word(o), Word(o + 2), Word(o + 4), Word(o + 6)};
}

void DeviceStateImage::WriteLimiter(std::size_t o, const LimiterRecord& r)
{
    SetWord(o, r.attack);
    SetWord(o + 2, r.release);
    SetWord(o + 4, r.knee);
    SetWord(o + 6, r.threshold);
}

CrossoverRecord DeviceStateImage::ReadCrossover(std::size_t o) const
{
    // A crossover record has the PEQ band's shape: two frequency words, then two type bytes.
    return {Word(o), Word(o + 2), Byte(o + 4), Byte(o + 5)};
}

void DeviceStateImage::WriteCrossover(std::size_t o, const CrossoverRecord& r)
{
    SetWord(o, r.highPassFrequency);
    SetWord(o + 2, r.lowPassFrequency);
    SetByte(o + 4, r.highPassType);
    SetByte(o + 5, r.lowPassType);
}

namespace {

// Raw stored frequency values, one per band, rising from the lowest band to the highest.
constexpr std::array<std::uint16_t, InputBandCount> FactoryInputBandFrequencies{
    41, 71, 101, 140, 170, 200, 240, 270};
constexpr std::array<std::uint16_t, OutputBandCount> FactoryOutputBandFrequencies{
    31, 63, 95, 127, 158, 190, 222, 253, 285};
constexpr std::uint16_t FactoryBandGain = 120;   // 0 dB
constexpr std::uint8_t FactoryBandQ = 35;        // Q 3.0
constexpr std::uint16_t FactoryLevel = 280;      // 0 dB
constexpr std::uint16_t FactoryLowPass = 300;    // 20.16 kHz

// Copies only the text's bytes; no terminator or padding is written after them.
void WriteText(DeviceStateImage& image, std::size_t offset, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        image.SetByte(offset + i, static_cast<std::uint8_t>(text[i]));
}

DeviceStateImage BuildFactoryTemplate()
{
    DeviceStateImage image;
    WriteText(image, ImageLayout::ProgramName, "Default Preset");
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const std::size_t block = ImageLayout::BlockOf(ch);
        WriteText(image, block, ChannelSuffix(ch));
        // Each channel starts linked only to itself; for example, side index 2 gives mask 0x0004.
        const auto ownBit = static_cast<std::uint16_t>(1u << SideIndex(ch));
        if (IsInput(ch)) {
            // Gate defaults: attack 0, release 99, hold 99, threshold 0.
            image.WriteGate(block + ImageLayout::In::Gate, {0, 99, 99, 0});
            // All 31 graphic EQ bands get 120, the same raw value as FactoryBandGain.
            for (int b = 0; b < 31; ++b) image.SetWord(block + ImageLayout::In::Geq + 2 * b, 120);
            for (int b = 0; b < InputBandCount; ++b)
                image.WritePeqBand(block + ImageLayout::In::Peq + ImageLayout::PeqBandSize * b,
                                   {FactoryBandGain, FactoryInputBandFrequencies[b], FactoryBandQ, 0});
            // The high pass sits at raw 0 and the low pass at FactoryLowPass, both with type 0.
            image.WriteCrossover(block + ImageLayout::In::Crossover, {0, FactoryLowPass, 0, 0});
            image.SetWord(block + ImageLayout::In::Gain, FactoryLevel);
            image.SetWord(block + ImageLayout::In::LinkMask, ownBit);
        } else {
            const int out = SideIndex(ch);
            // The output index modulo 3 picks one routing bit, so outputs 0, 1 and 2 take bits 0,
            // 1 and 2, and output 3 wraps back to bit 0.
            image.SetWord(block + ImageLayout::Out::Routing, static_cast<std::uint16_t>(1u << (out % 3)));
            // Each of the three mix inputs starts at FactoryLevel.
            for (int i = 0; i < 3; ++i) image.SetWord(block + ImageLayout::Out::Mix + 2 * i, FactoryLevel);
            image.WriteCrossover(block + ImageLayout::Out::Crossover, {0, FactoryLowPass, 0, 0});
            for (int b = 0; b < OutputBandCount; ++b)
                image.WritePeqBand(block + ImageLayout::Out::Peq + ImageLayout::PeqBandSize * b,
                                   {FactoryBandGain, FactoryOutputBandFrequencies[b], FactoryBandQ, 0});
            // Compressor: ratio 0, attack 49, release 499, knee 0, threshold 220; the limiter
            // below uses the same attack, release, knee and threshold.
            image.WriteCompressor(block + ImageLayout::Out::Compressor, {0, 49, 499, 0, 220});
            image.WriteLimiter(block + ImageLayout::Out::Limiter, {49, 499, 0, 220});
            image.SetWord(block + ImageLayout::Out::Gain, FactoryLevel);
            image.SetWord(block + ImageLayout::Out::LinkMask, ownBit);
        }
    }
    return image;
}

}  // namespace

const DeviceStateImage& FactoryTemplate()
{
    // A function-local static, built on the first call; every later call returns that same
    // read-only image.
    static const DeviceStateImage image = BuildFactoryTemplate();
    return image;
}

}  // namespace kt58
