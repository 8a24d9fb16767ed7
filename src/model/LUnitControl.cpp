/*
 * Keeps the editor's device state image and the preset bookkeeping, and turns each edit into image
 * writes plus one device command. Offset helpers map a channel and band to byte positions in the
 * image. Grouped setters write every member of the channel's link group through ForGroup and then
 * send one command for the edited channel, while single-channel setters touch only that channel.
 * Send drops commands while the host reports it is updating, but the image is still written.
 * Device replies arrive as fixed-size chunks collected in one shared buffer and committed only on
 * the last chunk; LoadAndSendAll replays a whole preset body to the device.
 */
#include "model/LUnitControl.h"

#include "common/Channels.h"
#include "model/ModelHost.h"
#include "model/PresetFile.h"

#include <algorithm>

namespace kt58 {

namespace {

// Each GEQ level is one word: band 0 sits 16 bytes into an input block and band 30 at 76, so the
// 31 words end exactly where the PEQ records start (78).
constexpr std::size_t GeqWord(int band) { return ImageLayout::In::Geq + 2 * std::size_t(band); }

// Example for input channel 0, band 2: 16 + 78 + 6*2 = 106; for channel 3, band 0: 436 + 22 = 458.
std::size_t PeqOffset(int channel, int band)
{
    const std::size_t inBlock = IsInput(channel) ? ImageLayout::In::Peq : ImageLayout::Out::Peq;
    return ImageLayout::BlockOf(channel) + inBlock + ImageLayout::PeqBandSize * std::size_t(band);
}

std::size_t CrossoverOffset(int channel)
{
    return ImageLayout::BlockOf(channel) + (IsInput(channel) ? ImageLayout::In::Crossover : ImageLayout::Out::Crossover);
}

std::size_t FieldOffset(int channel, std::size_t inputField, std::size_t outputField)
{
    return ImageLayout::BlockOf(channel) + (IsInput(channel) ? inputField : outputField);
}

std::size_t MuteMaskOffset(int channel)
{
    return IsInput(channel) ? ImageLayout::InputMuteMask : ImageLayout::OutputMuteMask;
}

std::size_t PeqBypassMaskOffset(int channel)
{
    return IsInput(channel) ? ImageLayout::InputPeqBypassMask : ImageLayout::OutputPeqBypassMask;
}

// One word per channel in ChannelIndex order, not per side: channel 8 uses bytes 1068..1069, the
// last before the test mode word.
std::size_t BandBypassOffset(int channel) { return ImageLayout::BandBypassMasks + 2 * std::size_t(channel); }

bool ValidBand(int channel, int band) { return IsValidChannel(channel) && band >= 0 && band < BandCount(channel); }
// GEQ words exist only in input blocks, so the 31-band check accepts inputs only.
bool ValidGeqBand(int input, int band) { return IsInput(input) && band >= 0 && band < 31; }
// input is an index among the inputs; it is also the bit number in the routing mask and the word
// index in the mix words.
bool ValidMixInput(int output, int input) { return IsOutput(output) && input >= 0 && input < InputCount; }

// Example: WithBit(0x0005, 1, true) gives 0x0007 and WithBit(0x0005, 0, false) gives 0x0004; all
// other bits are kept.
std::uint16_t WithBit(std::uint16_t mask, int bit, bool set)
{
    const auto b = static_cast<std::uint16_t>(1u << bit);
    return set ? static_cast<std::uint16_t>(mask | b) : static_cast<std::uint16_t>(mask & ~b);
}

// GetPresetName returns this by reference for an index out of range, so it lives at namespace
// scope for the whole run.
const std::string DefaultPresetName = "Default Preset";

}  // namespace

LUnitControl::LUnitControl(ModelHost& host_) : host(host_)
{
    // Every preset starts with the default name and as not stored; the image starts as the factory
    // template until a device dump or preset file replaces it.
    presetNames.fill(DefaultPresetName);
    LoadDefaults();
}

void LUnitControl::LoadDefaults() { image = FactoryTemplate(); }

std::uint8_t LUnitControl::Address() const { return static_cast<std::uint8_t>(host.GetDeviceId()); }

void LUnitControl::Send(const LCmd& command, bool append)
{
    // While the host fills its controls from the model, setters still write the image but no
    // command goes out, so refreshing the view does not echo values back to the device.
    if (!host.IsUpdating()) host.SendCommand(command, append);
}

template <typename Store>
void LUnitControl::ForGroup(int channel, Store&& store)
{
    // The group mask is relative to the channel's side: bit i means channel SideBase + i.
    // GetLinkGroup always includes the channel's own bit, so the edited channel is stored even
    // when no link is set.
    const std::uint16_t group = GetLinkGroup(channel);
    const int base = SideBase(channel);
    for (int i = 0; i < SideCount(channel); ++i) {
        if (group & (1u << i)) store(base + i);
    }
}

// ---- getters ----

std::uint16_t LUnitControl::GetGain(int ch) const
{
    return IsValidChannel(ch) ? image.Word(FieldOffset(ch, ImageLayout::In::Gain, ImageLayout::Out::Gain)) : 0;
}

std::uint16_t LUnitControl::GetDelay(int ch) const
{
    return IsValidChannel(ch) ? image.Word(FieldOffset(ch, ImageLayout::In::Delay, ImageLayout::Out::Delay)) : 0;
}

bool LUnitControl::IsPeqBandBypassed(int ch, int band) const
{
    return ValidBand(ch, band) && (image.Word(BandBypassOffset(ch)) >> band) & 1u;
}

PeqBandRecord LUnitControl::GetDefaultPeqBand(int ch, int band) const
{
    return ValidBand(ch, band) ? FactoryTemplate().ReadPeqBand(PeqOffset(ch, band)) : PeqBandRecord{};
}

std::uint16_t LUnitControl::GetDefaultGeqBand(int input, int band) const
{
    return ValidGeqBand(input, band) ? FactoryTemplate().Word(ImageLayout::BlockOf(input) + GeqWord(band)) : 0;
}

PeqBandRecord LUnitControl::GetPeqBand(int ch, int band) const
{
    return ValidBand(ch, band) ? image.ReadPeqBand(PeqOffset(ch, band)) : PeqBandRecord{};
}

std::uint16_t LUnitControl::GetGeqBand(int input, int band) const
{
    return ValidGeqBand(input, band) ? image.Word(ImageLayout::BlockOf(input) + GeqWord(band)) : 0;
}

CompressorRecord LUnitControl::GetCompressor(int out) const
{
    return IsOutput(out) ? image.ReadCompressor(ImageLayout::BlockOf(out) + ImageLayout::Out::Compressor)
                         : CompressorRecord{};
}

LimiterRecord LUnitControl::GetLimiter(int out) const
{
    return IsOutput(out) ? image.ReadLimiter(ImageLayout::BlockOf(out) + ImageLayout::Out::Limiter) : LimiterRecord{};
}

GateRecord LUnitControl::GetGate(int input) const
{
    return IsInput(input) ? image.ReadGate(ImageLayout::BlockOf(input) + ImageLayout::In::Gate) : GateRecord{};
}

CrossoverRecord LUnitControl::GetCrossover(int ch) const
{
    return IsValidChannel(ch) ? image.ReadCrossover(CrossoverOffset(ch)) : CrossoverRecord{};
}

bool LUnitControl::GetPolarity(int ch) const
{
    // Any non-zero polarity word reads as true; LoadAndSendAll sends it back as exactly 1.
    return IsValidChannel(ch) &&
           image.Word(FieldOffset(ch, ImageLayout::In::Polarity, ImageLayout::Out::Polarity)) != 0;
}

bool LUnitControl::IsMuted(int ch) const
{
    // Mute bits are per side: the channel's SideIndex selects its bit in the input or the output
    // mute word.
    return IsValidChannel(ch) && (image.Word(MuteMaskOffset(ch)) >> SideIndex(ch)) & 1u;
}

std::uint16_t LUnitControl::GetLinkMask(int ch) const
{
    return IsValidChannel(ch) ? image.Word(FieldOffset(ch, ImageLayout::In::LinkMask, ImageLayout::Out::LinkMask)) : 0;
}

std::uint16_t LUnitControl::GetLinkGroup(int ch) const
{
    if (!IsValidChannel(ch)) return 0;
    const int b = SideIndex(ch);
    const auto ownBit = static_cast<std::uint16_t>(1u << b);
    const std::uint16_t own = GetLinkMask(ch);
    // A channel whose mask has its own bit set heads a group, and that mask is the group.
    if (own & ownBit) return own;
    // Otherwise only the channels before it on the same side are searched for a head listing it.
    // Example: input channel 0 mask 0x0003 and channel 1 mask 0; GetLinkGroup(1) finds 0x0003, so
    // an edit on channel 1 is stored for channels 0 and 1.
    for (int i = 0; i < b; ++i) {
        const std::uint16_t head = GetLinkMask(SideBase(ch) + i);
        if (head & ownBit) return head;
    }
    // Neither heading a group nor listed by one (a mask the link editor never makes): the
    // channel stands alone, so the edit is still stored for it.
    return ownBit;
}

NameBytes14 LUnitControl::GetProgramName() const
{
    NameBytes14 name{};
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = image.Byte(ImageLayout::ProgramName + i);
    return name;
}

NameBytes8 LUnitControl::GetChannelName(int ch) const
{
    NameBytes8 name{};
    if (!IsValidChannel(ch)) return name;
    // The channel name is the first 8 bytes of the block, for inputs and outputs alike.
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = image.Byte(ImageLayout::BlockOf(ch) + i);
    return name;
}

std::uint16_t LUnitControl::GetDelayUnit() const { return image.Word(ImageLayout::DelayUnit); }

std::uint16_t LUnitControl::GetPeqBypassMask(int ch) const
{
    return IsValidChannel(ch) ? image.Word(PeqBypassMaskOffset(ch)) : 0;
}

std::uint16_t LUnitControl::GetGeqBypassMask() const { return image.Word(ImageLayout::GeqBypassMask); }

std::uint16_t LUnitControl::GetMatrixMask(int out) const
{
    return IsOutput(out) ? image.Word(ImageLayout::BlockOf(out) + ImageLayout::Out::Routing) : 0;
}

std::uint16_t LUnitControl::GetMixLevel(int out, int input) const
{
    return ValidMixInput(out, input) ? image.Word(ImageLayout::BlockOf(out) + ImageLayout::Out::Mix + 2 * std::size_t(input))
                                     : 0;
}

std::uint16_t LUnitControl::GetTestMode() const { return image.Word(ImageLayout::TestMode); }
std::uint16_t LUnitControl::GetSineFreqIndex() const { return image.Word(ImageLayout::SineFreqIndex); }

bool LUnitControl::IsPresetStored(int preset) const
{
    // Preset numbers here are 0-based (0..19), unlike GetStoredPreset and OnPresetChunk, which
    // take 1..20.
    return preset >= 0 && preset < PresetCount && presetStored[std::size_t(preset)] == 1;
}

void LUnitControl::MarkPresetStored(int preset)
{
    if (preset >= 0 && preset < PresetCount) presetStored[std::size_t(preset)] = 1;
}

// ---- group setters ----

void LUnitControl::SetCompressor(int out, CompressorRecord record)
{
    if (!IsOutput(out)) return;
    ForGroup(out, [&](int m) { image.WriteCompressor(ImageLayout::BlockOf(m) + ImageLayout::Out::Compressor, record); });
    // The image was written for every group member, but the command names only the edited channel.
    Send(CM_MCS_COMP(Address(), std::uint8_t(out), record), false);
}

void LUnitControl::SetLimiter(int out, LimiterRecord record)
{
    if (!IsOutput(out)) return;
    ForGroup(out, [&](int m) { image.WriteLimiter(ImageLayout::BlockOf(m) + ImageLayout::Out::Limiter, record); });
    Send(CM_MCS_LIMIT(Address(), std::uint8_t(out), record), false);
}

void LUnitControl::SetGate(int input, GateRecord record)
{
    if (!IsInput(input)) return;
    ForGroup(input, [&](int m) { image.WriteGate(ImageLayout::BlockOf(m) + ImageLayout::In::Gate, record); });
    Send(CM_MCS_GATE(Address(), std::uint8_t(input), record), false);
}

void LUnitControl::SetPolarity(int ch, std::uint8_t value)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) { image.SetWord(FieldOffset(m, ImageLayout::In::Polarity, ImageLayout::Out::Polarity), value); });
    Send(CM_MCS_POLARITY(Address(), std::uint8_t(ch), value), false);
}

void LUnitControl::SetPeqBand(int ch, int band, std::uint32_t gainAndFrequency, std::uint16_t qAndType,
                              std::uint8_t bypass)
{
    if (!ValidBand(ch, band)) return;
    // gainAndFrequency carries gain in its low 16 bits and frequency in its high 16; qAndType
    // carries q in its low byte and type in its high byte. Example: 0x03E80010 gives gain 0x0010
    // and frequency 0x03E8. The command gets the packed values unchanged.
    const PeqBandRecord record{static_cast<std::uint16_t>(gainAndFrequency & 0xFFFF),
                               static_cast<std::uint16_t>(gainAndFrequency >> 16),
                               static_cast<std::uint8_t>(qAndType & 0xFF),
                               static_cast<std::uint8_t>(qAndType >> 8)};
    ForGroup(ch, [&](int m) {
        image.WritePeqBand(PeqOffset(m, band), record);
        // The bypass flag lives in the channel's band bypass word, not in the band record, so each
        // member's word is updated beside its record.
        image.SetWord(BandBypassOffset(m), WithBit(image.Word(BandBypassOffset(m)), band, bypass != 0));
    });
    Send(CM_MCS_PEQ(Address(), std::uint8_t(ch), std::uint8_t(band), gainAndFrequency, qAndType, bypass), false);
    // Only the edited channel is reported as having a changed curve, not the other group members.
    host.MarkCurveChanged(ch);
}

void LUnitControl::SetGeqBand(int input, int band, std::uint16_t level)
{
    if (!ValidGeqBand(input, band)) return;
    ForGroup(input, [&](int m) { image.SetWord(ImageLayout::BlockOf(m) + GeqWord(band), level); });
    Send(CM_MCS_GEQ(Address(), std::uint8_t(input), std::uint8_t(band), level), false);
    host.MarkCurveChanged(input);
}

void LUnitControl::SetHighPass(int ch, CrossoverRecord record)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) {
        // Read, patch, write: only the high-pass half is replaced, so each member keeps its own
        // low-pass settings.
        CrossoverRecord r = image.ReadCrossover(CrossoverOffset(m));
        r.highPassFrequency = record.highPassFrequency;
        r.highPassType = record.highPassType;
        image.WriteCrossover(CrossoverOffset(m), r);
    });
    Send(CM_MCS_HIGH_PASS(Address(), std::uint8_t(ch), record.highPassFrequency, record.highPassType), false);
    host.MarkCurveChanged(ch);
}

void LUnitControl::SetLowPass(int ch, CrossoverRecord record)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) {
        // Same as SetHighPass, with the halves swapped: each member keeps its own high-pass
        // settings.
        CrossoverRecord r = image.ReadCrossover(CrossoverOffset(m));
        r.lowPassFrequency = record.lowPassFrequency;
        r.lowPassType = record.lowPassType;
        image.WriteCrossover(CrossoverOffset(m), r);
    });
    Send(CM_MCS_LOW_PASS(Address(), std::uint8_t(ch), record.lowPassFrequency, record.lowPassType), false);
    host.MarkCurveChanged(ch);
}

void LUnitControl::SetGain(int ch, std::uint16_t gain)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) { image.SetWord(FieldOffset(m, ImageLayout::In::Gain, ImageLayout::Out::Gain), gain); });
    Send(CM_MCS_GAIN(Address(), std::uint8_t(ch), gain), false);
}

void LUnitControl::SetDelay(int ch, std::uint16_t delay)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) { image.SetWord(FieldOffset(m, ImageLayout::In::Delay, ImageLayout::Out::Delay), delay); });
    Send(CM_MCS_DELAY(Address(), std::uint8_t(ch), delay), false);
}

void LUnitControl::SetMute(int ch, std::uint8_t on)
{
    if (!IsValidChannel(ch)) return;
    ForGroup(ch, [&](int m) {
        // Each member sets or clears its own bit in its side's mute word.
        image.SetWord(MuteMaskOffset(m), WithBit(image.Word(MuteMaskOffset(m)), SideIndex(m), on != 0));
    });
    Send(CM_MCS_MUTE(Address(), std::uint8_t(ch), on), false);
}

// ---- single-channel setters ----

void LUnitControl::SetDelayUnit(std::uint16_t unit)
{
    image.SetWord(ImageLayout::DelayUnit, unit);
    // The whole word is stored but only its low byte is sent.
    Send(CM_MCS_DELAYUNIT(Address(), static_cast<std::uint8_t>(unit & 0xFF)), false);
}

void LUnitControl::SetMatrix(int out, int input, int on)
{
    if (!ValidMixInput(out, input)) return;
    const std::size_t offset = ImageLayout::BlockOf(out) + ImageLayout::Out::Routing;
    // The command carries the whole updated routing mask, so the bits of the other inputs go out
    // as stored in the image.
    const std::uint16_t mask = WithBit(image.Word(offset), input, on != 0);
    image.SetWord(offset, mask);
    Send(CM_MCS_MATRIX(Address(), std::uint8_t(out), mask), false);
}

void LUnitControl::SetMixLevel(int out, int input, std::uint16_t level)
{
    if (!ValidMixInput(out, input)) return;
    image.SetWord(ImageLayout::BlockOf(out) + ImageLayout::Out::Mix + 2 * std::size_t(input), level);
    Send(CM_MCS_MIX(Address(), std::uint8_t(out), std::uint8_t(input), level), false);
}

void LUnitControl::SetLinkMask(int ch, std::uint16_t mask)
{
    if (!IsValidChannel(ch)) return;
    image.SetWord(FieldOffset(ch, ImageLayout::In::LinkMask, ImageLayout::Out::LinkMask), mask);
    // Only this channel's mask changes, not its group's; only the low byte is sent, and with
    // append set, unlike the grouped setters.
    Send(CM_MCS_CMD(Address(), Code::LinkMask, std::uint8_t(ch), static_cast<std::uint8_t>(mask & 0xFF)), true);
}

void LUnitControl::SetChannelName(int ch, const NameBytes8& name)
{
    if (!IsValidChannel(ch)) return;
    for (std::size_t i = 0; i < name.size(); ++i) image.SetByte(ImageLayout::BlockOf(ch) + i, name[i]);
    Send(CM_MCS_CHANNEL_NAME(Address(), std::uint8_t(ch), name), true);
}

// ---- store only ----

void LUnitControl::SetProgramName(const NameBytes14& name)
{
    // Nothing is sent here; LoadAndSendAll sends the program name as part of a full replay.
    for (std::size_t i = 0; i < name.size(); ++i) image.SetByte(ImageLayout::ProgramName + i, name[i]);
}

void LUnitControl::SetPeqBypassMask(int ch, std::uint16_t mask)
{
    if (IsValidChannel(ch)) image.SetWord(PeqBypassMaskOffset(ch), mask);
}

void LUnitControl::SetGeqBypassMask(std::uint16_t mask) { image.SetWord(ImageLayout::GeqBypassMask, mask); }

void LUnitControl::CopyChannel(int s, int d)
{
    // Both channels must be on the same side, since input and output blocks differ in layout. Only
    // the image changes; no command is sent from here.
    if (!IsValidChannel(s) || !IsValidChannel(d) || IsInput(s) != IsInput(d)) return;
    // The band bypass word is copied whole, while the mute and PEQ bypass bits move from the
    // source's side index to the destination's.
    image.SetWord(BandBypassOffset(d), image.Word(BandBypassOffset(s)));
    const bool muted = IsMuted(s);
    image.SetWord(MuteMaskOffset(d), WithBit(image.Word(MuteMaskOffset(d)), SideIndex(d), muted));
    const bool peqBypassed = (image.Word(PeqBypassMaskOffset(s)) >> SideIndex(s)) & 1u;
    image.SetWord(PeqBypassMaskOffset(d), WithBit(image.Word(PeqBypassMaskOffset(d)), SideIndex(d), peqBypassed));
    // Inputs: gate .. delay; outputs: crossover .. delay. Names, links and routing stay.
    const std::size_t first = IsInput(s) ? ImageLayout::In::Gate : ImageLayout::Out::Crossover;
    const std::size_t last = IsInput(s) ? ImageLayout::In::LinkMask : ImageLayout::Out::LinkMask;
    // Copies from first up to, but not including, the link mask: bytes 8..137 of an input block or
    // 16..97 of an output block. Names, link masks and an output's routing and mix words keep
    // their values.
    for (std::size_t i = first; i < last; ++i)
        image.SetByte(ImageLayout::BlockOf(d) + i, image.Byte(ImageLayout::BlockOf(s) + i));
}

// ---- reply decoding ----

bool LUnitControl::SetPresetFlags(std::span<const std::uint8_t> payload)
{
    if (payload.size() < std::size_t(PresetCount)) return false;
    // Only 0xFF marks a preset as stored; any other byte clears it, and bytes past the first
    // PresetCount are ignored.
    for (int k = 0; k < PresetCount; ++k) presetStored[std::size_t(k)] = payload[std::size_t(k)] == 0xFF ? 1 : 0;
    return true;
}

void LUnitControl::ResetPresetNames()
{
    for (int k = 0; k < PresetCount; ++k) {
        presetNames[std::size_t(k)] = DefaultPresetName;
        // The host is told about every preset, even those whose name did not change.
        host.PresetNameChanged(k);
    }
}

bool LUnitControl::SetPresetName(std::span<const std::uint8_t> payload)
{
    // payload[0] is a 0-based preset index and the next 14 bytes are the name. Zero bytes become
    // spaces, and the name is always 14 characters, with no trimming.
    if (payload.size() < 15 || payload[0] >= PresetCount) return false;
    std::string name(14, ' ');
    for (std::size_t i = 0; i < 14; ++i) {
        if (payload[1 + i] != 0) name[i] = static_cast<char>(payload[1 + i]);
    }
    presetNames[payload[0]] = std::move(name);
    host.PresetNameChanged(payload[0]);
    return true;
}

const std::string& LUnitControl::GetPresetName(int preset) const
{
    if (preset < 0 || preset >= PresetCount) return DefaultPresetName;
    return presetNames[std::size_t(preset)];
}

bool LUnitControl::OnStateChunk(std::span<const std::uint8_t> payload)
{
    // payload[0] is the chunk number 0..21, and the next 50 bytes go to offset 50*n in the buffer;
    // chunk 3 fills bytes 150..199. Chunks may arrive in any order, but only chunk 21 copies the
    // buffer into the image, so chunks missed in this dump leave bytes from an earlier one.
    if (payload.size() < 1 + ChunkSize || payload[0] >= ChunkCount) return false;
    const std::size_t n = payload[0];
    std::copy_n(payload.begin() + 1, ChunkSize, chunkBuffer.begin() + ChunkSize * n);
    // 22 chunks of 50 make 1100 buffer bytes; only positions 2..1081 reach the image, and the rest
    // are ignored.
    if (n == ChunkCount - 1) {
        // Image bytes 0..1 (the header word) are not part of the dump.
        for (std::size_t i = ImageLayout::ProgramName; i < ImageLayout::Size; ++i) image.SetByte(i, chunkBuffer[i]);
    }
    return true;
}

bool LUnitControl::OnPresetChunk(int preset, std::span<const std::uint8_t> payload)
{
    if (preset < 1 || preset > PresetCount) return false;
    if (payload.size() < 1 + ChunkSize || payload[0] >= ChunkCount) return false;
    const std::size_t n = payload[0];
    // chunkBuffer is shared with OnStateChunk, so state-dump chunks arriving between preset chunks
    // land in the same bytes.
    std::copy_n(payload.begin() + 1, ChunkSize, chunkBuffer.begin() + ChunkSize * n);
    if (n == ChunkCount - 1) {
        StoredPresetRecord& record = storedPresets[std::size_t(preset - 1)];
        record[0] = static_cast<std::uint8_t>(preset);
        // The record is the 1-based preset number followed by buffer bytes 0..1079.
        std::copy_n(chunkBuffer.begin(), StoredRecordSize - 1, record.begin() + 1);
    }
    return true;
}

bool LUnitControl::SetUnitInfo(std::span<const std::uint8_t> payload)
{
    if (payload.size() < UnitInfoSize) return false;
    std::copy_n(payload.begin(), UnitInfoSize, unitInfo.begin());
    return true;
}

const LUnitControl::StoredPresetRecord& LUnitControl::GetStoredPreset(int preset) const
{
    // Out-of-range numbers are clamped rather than refused: 0 gives preset 1 and 25 gives preset
    // 20.
    return storedPresets[std::size_t(std::clamp(preset, 1, PresetCount) - 1)];
}

// ---- preset file body ----

std::vector<std::uint8_t> LUnitControl::ToPresetText() const
{
    std::vector<std::uint8_t> text(PresetFile::IdentSize + PresetFile::BodySize);
    std::copy_n(PresetFile::FileIdentText, PresetFile::IdentSize, text.begin());
    const auto& raw = image.Raw();
    // The file is the identification text followed by the image bytes from BodyFirst up to
    // BodyEnd.
    std::copy(raw.begin() + PresetFile::BodyFirst, raw.begin() + PresetFile::BodyEnd,
              text.begin() + PresetFile::IdentSize);
    return text;
}

void LUnitControl::LoadAndSendAll(std::span<const std::uint8_t> body)
{
    // A short body is ignored completely: nothing is stored and nothing is sent.
    if (body.size() < PresetFile::BodySize) return;
    for (std::size_t i = 0; i < PresetFile::BodySize; ++i) image.SetByte(PresetFile::BodyFirst + i, body[i]);

    // Sent whether or not the host is updating: the device must end in the file's state.
    const std::uint8_t a = Address();
    auto send = [this](const LCmd& c) { host.SendCommand(c, true); };
    // Commands are appended in a fixed order: program name, each input, each output, then every
    // mute and every PEQ band.
    send(CM_MCS_PRESETNAME(a, GetProgramName()));
    for (int ch = 0; ch < InputCount; ++ch) {
        const std::size_t block = ImageLayout::BlockOf(ch);
        const auto c = std::uint8_t(ch);
        send(CM_MCS_CHANNEL_NAME(a, c, GetChannelName(ch)));
        send(CM_MCS_GATE(a, c, GetGate(ch)));
        // Each of the input's 31 GEQ bands gets its own command.
        for (int b = 0; b < 31; ++b) send(CM_MCS_GEQ(a, c, std::uint8_t(b), GetGeqBand(ch, b)));
        const CrossoverRecord x = GetCrossover(ch);
        send(CM_MCS_HIGH_PASS(a, c, x.highPassFrequency, x.highPassType));
        send(CM_MCS_LOW_PASS(a, c, x.lowPassFrequency, x.lowPassType));
        send(CM_MCS_GAIN(a, c, GetGain(ch)));
        send(CM_MCS_POLARITY(a, c, GetPolarity(ch) ? 1 : 0));
        send(CM_MCS_DELAY(a, c, GetDelay(ch)));
        // The link mask goes out as the byte at its offset, which is its low byte, as SetLinkMask
        // sends it.
        send(CM_MCS_CMD(a, Code::LinkMask, c, image.Byte(block + ImageLayout::In::LinkMask)));
    }
    for (int ch = InputCount; ch < ChannelCount; ++ch) {
        const std::size_t block = ImageLayout::BlockOf(ch);
        const auto c = std::uint8_t(ch);
        send(CM_MCS_CHANNEL_NAME(a, c, GetChannelName(ch)));
        send(CM_MCS_MATRIX(a, c, GetMatrixMask(ch)));
        for (int i = 0; i < InputCount; ++i) send(CM_MCS_MIX(a, c, std::uint8_t(i), GetMixLevel(ch, i)));
        const CrossoverRecord x = GetCrossover(ch);
        send(CM_MCS_HIGH_PASS(a, c, x.highPassFrequency, x.highPassType));
        send(CM_MCS_LOW_PASS(a, c, x.lowPassFrequency, x.lowPassType));
        send(CM_MCS_COMP(a, c, GetCompressor(ch)));
        send(CM_MCS_LIMIT(a, c, GetLimiter(ch)));
        send(CM_MCS_GAIN(a, c, GetGain(ch)));
        send(CM_MCS_POLARITY(a, c, GetPolarity(ch) ? 1 : 0));
        send(CM_MCS_DELAY(a, c, GetDelay(ch)));
        send(CM_MCS_CMD(a, Code::LinkMask, c, image.Byte(block + ImageLayout::Out::LinkMask)));
    }
    for (int ch = 0; ch < ChannelCount; ++ch) send(CM_MCS_MUTE(a, std::uint8_t(ch), IsMuted(ch) ? 1 : 0));
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (int b = 0; b < BandCount(ch); ++b) {
            const PeqBandRecord r = GetPeqBand(ch, b);
            // Packs the record the way SetPeqBand unpacks it: gain low and frequency high in 32
            // bits, q low and type high in 16 bits.
            send(CM_MCS_PEQ(a, std::uint8_t(ch), std::uint8_t(b), r.gain | (std::uint32_t(r.frequency) << 16),
                            static_cast<std::uint16_t>(r.q | (r.type << 8)), IsPeqBandBypassed(ch, b) ? 1 : 0));
        }
    }
}

}  // namespace kt58
