/*
 * Builds and reads the simulated device's parameter image, a fixed byte array in which 16-bit
 * values are stored low byte first, texts are zero-padded, and each of the nine channels owns one
 * block: inputs first, then outputs. Factory writes the factory state field by field through
 * SetWord and SetText. It addresses each field as a block start from Block plus an offset from
 * Offset::In or Offset::Out. LinkGroup reads the link masks that Factory seeds to tell which
 * channels one edit reaches.
 */
#include "SimImage.h"

#include <algorithm>

namespace kt58::sim {

namespace {

constexpr std::uint16_t InputBandFrequencies[8] = {41, 71, 101, 140, 170, 200, 240, 270};
constexpr std::uint16_t OutputBandFrequencies[9] = {31, 63, 95, 127, 158, 190, 222, 253, 285};
constexpr std::string_view ChannelNames[9] = {"InA", "InB", "InC", "Out1", "Out2",
                                              "Out3", "Out4", "Out5", "Out6"};

// Fills one six-byte parametric band starting at at: two words, then two single bytes.
void FactoryBand(SimImage& image, std::size_t at, std::uint16_t frequency)
{
    image.SetWord(at, 120);           // 0 dB
    image.SetWord(at + 2, frequency);
    image.Bytes()[at + 4] = 35;       // Q 3.0
    image.Bytes()[at + 5] = 0;        // Peak
}

}  // namespace

std::uint16_t SimImage::Word(std::size_t offset) const
{
    // Low byte first, so bytes 0x78, 0x00 give 120. There is no bounds check: offset + 1 must lie
    // below Size.
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void SimImage::SetWord(std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Writes exactly size bytes. The text is cut at size and the rest is zero-filled, so "InA" in an
// 8-byte name becomes 3 letters and 5 zeros.
void SimImage::SetText(std::size_t offset, std::size_t size, std::string_view text)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
}

std::size_t SimImage::Block(int channel)
{
    // Input 2 starts at 16 + 140 * 2 = 296, and Out2 (channel 4) at 436 + 102 * 1 = 538.
    return IsInput(channel) ? Offset::Inputs + Offset::InputBlock * std::size_t(channel)
                            : Offset::Outputs + Offset::OutputBlock * std::size_t(channel - Inputs);
}

std::size_t SimImage::LinkOffset(int channel)
{
    return Block(channel) + (IsInput(channel) ? Offset::In::Link : Offset::Out::Link);
}

SimImage SimImage::Factory()
{
    SimImage image;
    image.SetText(Offset::ProgramName, 14, "Default Preset");
    for (int ch = 0; ch < Channels; ++ch) {
        const std::size_t b = Block(ch);
        image.SetText(b, 8, ChannelNames[ch]);
        // Each channel's link mask holds only its own bit, so it heads a group of one. Out3 (side
        // index 2) gets 4.
        image.SetWord(LinkOffset(ch), static_cast<std::uint16_t>(1u << SideIndex(ch)));
        if (IsInput(ch)) {
            namespace I = Offset::In;
            image.SetWord(b + I::Gate + 0, 0);    // attack
            image.SetWord(b + I::Gate + 2, 99);   // release
            image.SetWord(b + I::Gate + 4, 99);   // hold
            image.SetWord(b + I::Gate + 6, 0);    // threshold
            for (int band = 0; band < 31; ++band) image.SetWord(b + I::Geq + 2 * band, 120);
            for (int band = 0; band < 8; ++band) FactoryBand(image, b + I::Peq + 6 * band, InputBandFrequencies[band]);
            image.SetWord(b + I::HighPassFrequency, 0);
            image.SetWord(b + I::LowPassFrequency, 300);
            image.SetWord(b + I::Gain, 280);
        } else {
            namespace O = Offset::Out;
            const int j = SideIndex(ch);
            // Out1 and Out4 get bit 0, Out2 and Out5 get bit 1, and Out3 and Out6 get bit 2.
            image.SetWord(b + O::Routing, static_cast<std::uint16_t>(1u << (j % 3)));
            for (int in = 0; in < 3; ++in) image.SetWord(b + O::Mix + 2 * in, 280);
            image.SetWord(b + O::HighPassFrequency, 0);
            image.SetWord(b + O::LowPassFrequency, 300);
            for (int band = 0; band < 9; ++band) FactoryBand(image, b + O::Peq + 6 * band, OutputBandFrequencies[band]);
            const std::uint16_t compressor[5] = {0, 49, 499, 0, 220};
            for (int w = 0; w < 5; ++w) image.SetWord(b + O::Compressor + 2 * w, compressor[w]);
            const std::uint16_t limiter[4] = {49, 499, 0, 220};
            for (int w = 0; w < 4; ++w) image.SetWord(b + O::Limiter + 2 * w, limiter[w]);
            image.SetWord(b + O::Gain, 280);
        }
    }
    return image;
}

std::array<bool, SimImage::Channels> SimImage::LinkGroup(int channel) const
{
    std::array<bool, Channels> members{};
    // An out-of-range channel gets an all-false array.
    if (channel < 0 || channel >= Channels) return members;
    const int base = IsInput(channel) ? 0 : Inputs;
    const int count = IsInput(channel) ? Inputs : Outputs;
    const int bit = SideIndex(channel);
    std::uint16_t mask = Word(LinkOffset(channel));
    // If the channel's own bit is missing, it is not a head, and the first lower channel on its
    // side whose mask holds that bit lends its mask. Example: Out3 (bit 2), with Out1's mask
    // 0b111, gives Out1, Out2 and Out3. If no such channel is found, the channel's own mask
    // stands.
    if ((mask & (1u << bit)) == 0) {
        for (int k = 0; k < bit; ++k) {
            const std::uint16_t other = Word(LinkOffset(base + k));
            if (other & (1u << bit)) {
                mask = other;
                break;
            }
        }
    }
    // Only the side's count of low bits is read, so bits 6 and up of an output mask are ignored.
    for (int k = 0; k < count; ++k)
        if (mask & (1u << k)) members[std::size_t(base + k)] = true;
    // Set even when the chosen mask lacks the channel's bit.
    members[std::size_t(channel)] = true;
    return members;
}

}  // namespace kt58::sim
