/*
 * Simulates the device's side of the protocol. Receive parses a request and answers it from the
 * live image, the stored slots, the EEPROM and the lock state. It then passes the replies through
 * the fault switches and returns them as encoded frames. Answer handles whole-device commands
 * itself and hands per-channel parameter commands to ApplyParameter. ApplyParameter checks the
 * length, channel and side, then writes the fields into the image for each channel of the target's
 * link group. Receive and the setters and getters take the one mutex, while helpers such as AddLog
 * and Answer rely on the caller already holding it; one-shot fault switches clear themselves as
 * they act.
 */
#include "SimDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kt58::sim {

namespace {

// Codes as the device knows them.
namespace Code {
// SelectStored, a request, and StateChunkReply, a reply, share a value; Code names both
// directions.
enum : std::uint8_t {
    Ack = 0x01, NotUnderstood = 0x02, McuReset = 0x04, Connect = 0x10, Disconnect = 0x11,
    EndOfBulk = 0x12, Identify = 0x13, CurrentPreset = 0x14, DelayUnit = 0x15, ReadEeprom = 0x19,
    WriteEeprom = 0x1A, Recall = 0x20, Store = 0x21, PresetTable = 0x22, FactoryReset = 0x23,
    SelectStored = 0x24, StateChunkReply = 0x24, Download = 0x25, PresetName = 0x26, ReadState = 0x27,
    ReadStored = 0x28, ReadName = 0x29, CopyChannel = 0x2A, LockStatus = 0x2C, PassSubmit = 0x2D,
    SetLock = 0x2F, Compressor = 0x30, LowPass = 0x31, HighPass = 0x32, Peq = 0x33, Gain = 0x34,
    Mute = 0x35, Polarity = 0x36, Delay = 0x38, WorkMode = 0x39, Matrix = 0x3A, LinkMask = 0x3B,
    PeqBypass = 0x3C, ChannelName = 0x3D, Gate = 0x3E, Limiter = 0x3F, Levels = 0x40, Mix = 0x41,
    Geq = 0x48, GeqBypass = 0x49,
};
}  // namespace Code

// An array, not a string_view: its begin and end must point into one object.
constexpr char FactoryUnitInfo[] = "KT-58 SIMULATOR";
// Used as the name of a slot never stored, and for ReadName of a slot beyond the table.
constexpr std::string_view EmptySlotName = "Default Preset";

// Little-endian. Example: p[i] = 0x34, p[i + 1] = 0x12 gives 0x1234. No bounds check is made, so
// callers check the payload length first.
std::uint16_t WordAt(const Bytes& p, std::size_t i)
{
    return static_cast<std::uint16_t>(p[i] | (p[i + 1] << 8));
}

// A read-modify-write of one bit of a 16-bit image word.
void SetBit(SimImage& image, std::size_t offset, int bit, bool on)
{
    std::uint16_t w = image.Word(offset);
    w = on ? std::uint16_t(w | (1u << bit)) : std::uint16_t(w & ~(1u << bit));
    image.SetWord(offset, w);
}

}  // namespace

SimDevice::SimDevice(std::uint8_t deviceId_) : deviceId(deviceId_)
{
    // Copies the text without its terminating zero, from EEPROM byte 1 onwards; byte 0 is set
    // next.
    std::copy_n(FactoryUnitInfo, sizeof FactoryUnitInfo - 1, eeprom.begin() + 1);
    eeprom[0] = 0x58;
}

std::vector<Bytes> SimDevice::Receive(const Bytes& frame)
{
    // The lock is held for the whole exchange, including the logging and the fault handling.
    std::scoped_lock lock(mutex);
    AddLog(SimLogEntry::Kind::Received, frame, {});
    const std::optional<Request> request = ParseRequest(frame);
    if (!request) {
        AddLog(SimLogEntry::Kind::Note, {}, "damaged frame ignored");
        return {};
    }
    // A silenced request is logged as received but gets no reply at all.
    if (faults.silence || faults.silentCode == request->code) return {};
    std::vector<Bytes> replies;
    // A refused request is not carried out and is answered with NotUnderstood, carrying its code.
    if (faults.refusedCode == request->code) {
        AddLog(SimLogEntry::Kind::Note, {}, "refused by fault switch");
        replies.push_back(ReplyFrame(Code::NotUnderstood, {request->code}));
    } else {
        replies = Answer(*request);
    }

    std::vector<Bytes> out;
    // The rest of a split stray goes out first; the stray was logged whole when it began.
    Bytes restOfStray;
    // The swap leaves strayRest empty, so a held rest goes out once, in front of this exchange's
    // frames. A damaged or silenced request returns earlier, so the rest waits for the next
    // answered one.
    restOfStray.swap(strayRest);
    const auto withRestOfStray = [&](std::vector<Bytes> frames) {
        if (restOfStray.empty()) return frames;
        AddLog(SimLogEntry::Kind::Note, {}, "rest of the stray frame sent");
        frames.insert(frames.begin(), std::move(restOfStray));
        return frames;
    };
    if (faults.strayBeforeCode == request->code) {
        // One-shot: cleared as it fires.
        faults.strayBeforeCode = -1;
        out.push_back(EncodeReply(deviceId, static_cast<std::uint8_t>(faults.strayCode), faults.strayPayload));
        AddLog(SimLogEntry::Kind::Note, {}, "stray frame sent by fault switch");
    }
    for (Bytes& reply : replies) {
        // The code is at byte 5, and the payload runs from byte 6 to three bytes before the end.
        // The payload is encoded again below, after the faults have changed it.
        const std::uint8_t code = reply[5];
        Bytes payload(reply.begin() + 6, reply.end() - 3);
        // A negative onlyCode targets every reply.
        const bool targeted = faults.onlyCode < 0 || faults.onlyCode == code;
        const bool indexed = code == Code::StateChunkReply || code == Code::Download ||
                             code == Code::ReadStored || code == Code::ReadName;
        // Shifts the chunk or slot index byte, wrapping modulo 256.
        if (targeted && indexed && !payload.empty()) payload[0] = static_cast<std::uint8_t>(payload[0] + faults.indexShift);
        // Keeps half the payload, rounded down. Example: 17 bytes become 8.
        if (targeted && faults.shortPayload) payload.resize(payload.size() / 2);
        std::uint8_t address = deviceId;
        // deviceId % 254 + 1 always lies in 1..254 and never equals deviceId. Example: 1 becomes
        // 2, and 254 becomes 1.
        if (faults.wrongDeviceId) address = static_cast<std::uint8_t>(deviceId % 254 + 1);
        if (faults.foreignAddress)
            out.push_back(EncodeReply(static_cast<std::uint8_t>(deviceId % 254 + 1), code, payload));
        out.push_back(EncodeReply(address, code, payload));
        const bool spoil = targeted && (faults.damageNextReply || faults.cutNextReply > 0);
        // spareReplies lets that many targeted replies pass untouched; the spoil switches stay set
        // until one reply is spoiled.
        if (spoil && faults.spareReplies > 0) --faults.spareReplies;
        else if (spoil) SpoilReply(out.back());
        // The copy is of the frame just sent, spoiled or not.
        if (targeted && faults.duplicateReply) out.push_back(out.back());
    }
    // Fires only when at least one frame goes out, and then clears itself.
    if (faults.strayAfterCode == request->code && !out.empty()) {
        faults.strayAfterCode = -1;
        const Bytes stray = EncodeReply(deviceId, static_cast<std::uint8_t>(faults.strayCode), faults.strayPayload);
        // Logged here because this path returns before the common logging below. The stray is
        // logged whole, even when only part of it goes out now.
        for (const Bytes& f : out) AddLog(SimLogEntry::Kind::Sent, f, {});
        AddLog(SimLogEntry::Kind::Note, {}, "stray frame sent by fault switch");
        AddLog(SimLogEntry::Kind::Sent, stray, {});
        // A positive strayAfterSplit sends only that many stray bytes now. Example: a 10-byte
        // stray with split 4 appends 4 bytes and holds 6 in strayRest.
        const std::size_t now = faults.strayAfterSplit > 0 ? std::min(stray.size(), std::size_t(faults.strayAfterSplit))
                                                           : stray.size();
        // Appended to the last frame, so the stray arrives in the same write.
        out.back().insert(out.back().end(), stray.begin(), stray.begin() + std::ptrdiff_t(now));
        strayRest.assign(stray.begin() + std::ptrdiff_t(now), stray.end());
        return withRestOfStray(std::move(out));
    }
    for (const Bytes& f : out) AddLog(SimLogEntry::Kind::Sent, f, {});
    return withRestOfStray(std::move(out));
}

void SimDevice::SpoilReply(Bytes& reply)
{
    if (faults.damageNextReply) {
        faults.damageNextReply = false;
        // Inverts the first byte of the frame.
        reply[0] = static_cast<std::uint8_t>(~reply[0]);
        AddLog(SimLogEntry::Kind::Note, {}, "reply damaged by fault switch");
    }
    if (faults.cutNextReply > 0) {
        // Cuts the reply to cutNextReply bytes; a shorter reply keeps its length.
        reply.resize(std::min(reply.size(), std::size_t(faults.cutNextReply)));
        faults.cutNextReply = 0;
        AddLog(SimLogEntry::Kind::Note, {}, "reply cut short by fault switch");
    }
}

Bytes SimDevice::ReplyFrame(std::uint8_t code, const Bytes& payload) const
{
    return EncodeReply(deviceId, code, payload);
}

Bytes SimDevice::Ack() const
{
    return ReplyFrame(Code::Ack, {});
}

std::vector<Bytes> SimDevice::Answer(const Request& r)
{
    const Bytes& p = r.payload;
    // Logs and returns false when the payload is short; the caller then answers with a bare Ack.
    const auto need = [&](std::size_t n) {
        if (p.size() >= n) return true;
        AddLog(SimLogEntry::Kind::Note, {}, "payload too short, command ignored");
        return false;
    };
    switch (r.code) {
    case Code::Connect: return {ReplyFrame(Code::Connect, {})};
    case Code::Disconnect: return {ReplyFrame(Code::Disconnect, {})};
    case Code::EndOfBulk: return {ReplyFrame(Code::EndOfBulk, {})};
    case Code::Identify: return {ReplyFrame(Code::Identify, Bytes(identity.begin(), identity.end()))};
    case Code::CurrentPreset: return {ReplyFrame(Code::CurrentPreset, {static_cast<std::uint8_t>(currentPreset)})};
    case Code::McuReset:
        AddLog(SimLogEntry::Kind::Note, {}, "restart");
        selectedSlot = -1;
        // No reply at all, and the slot selection is forgotten.
        return {};  // the device restarts instead of answering
    case Code::ReadEeprom: {
        if (!need(3)) return {Ack()};
        // A 16-bit address, then a byte count. Reading stops at EepromSize, so the data can be
        // shorter than asked for, or empty.
        const std::size_t at = WordAt(p, 0);
        const std::size_t length = p[2];
        Bytes data;
        for (std::size_t i = at; i < at + length && i < EepromSize; ++i) data.push_back(eeprom[i]);
        return {ReplyFrame(Code::ReadEeprom, data)};
    }
    case Code::WriteEeprom: {
        if (!need(3)) return {Ack()};
        const std::size_t at = WordAt(p, 0);
        // The length is limited to the bytes actually sent after the 3-byte header.
        const std::size_t length = std::min<std::size_t>(p[2], p.size() - 3);
        for (std::size_t i = 0; i < length && at + i < EepromSize; ++i) eeprom[at + i] = p[3 + i];
        return {Ack()};
    }
    case Code::Recall:
        // 0 recalls the factory image. A stored slot 1..SlotCount is copied from byte 2 on,
        // leaving the live image's first two bytes as they are. An empty slot leaves the image
        // unchanged, but currentPreset still becomes n.
        if (need(1) && p[0] <= SlotCount) {
            const int n = p[0];
            if (n == 0) {
                image = SimImage::Factory();
            } else if (stored[std::size_t(n - 1)].stored) {
                const auto& from = stored[std::size_t(n - 1)].image.Bytes();
                std::copy(from.begin() + 2, from.end(), image.Bytes().begin() + 2);
            }
            currentPreset = n;
        }
        return {Ack()};
    case Code::Store:
        // Slot 0 cannot be stored to. Byte 0 of the stored copy is set to 0xFF, which Download
        // also reads as the stored mark.
        if (need(1) && p[0] >= 1 && p[0] <= SlotCount) {
            StoredSlot& slot = stored[std::size_t(p[0] - 1)];
            slot.image = image;
            slot.image.Bytes()[0] = 0xFF;
            slot.stored = true;
            currentPreset = p[0];
        }
        return {Ack()};
    case Code::PresetTable: {
        Bytes table;
        // One byte per slot: 0xFF for stored, 0 for empty.
        for (const StoredSlot& s : stored) table.push_back(s.stored ? 0xFF : 0x00);
        return {ReplyFrame(Code::PresetTable, table)};
    }
    case Code::FactoryReset:
        image = SimImage::Factory();
        for (StoredSlot& s : stored) s = StoredSlot{};
        currentPreset = 0;
        selectedSlot = -1;
        return {Ack()};
    case Code::SelectStored:
        // Slots are 1-based on the wire and kept 0-based.
        if (need(1) && p[0] >= 1 && p[0] <= SlotCount) selectedSlot = p[0] - 1;
        return {Ack()};
    case Code::Download: {
        if (!need(2)) return {Ack()};
        // Byte 0 is the block index and byte 1 is the 0-based preset. Block 0 starts a fresh
        // staging buffer, and any block not sent stays zero.
        const std::size_t block = p[0];
        const std::size_t preset = p[1];
        if (preset < SlotCount && block < DumpSize / ChunkSize) {
            Bytes& staged = downloads[preset];
            if (block == 0) staged.assign(DumpSize, 0);
            if (staged.size() != DumpSize) staged.assign(DumpSize, 0);
            // At most ChunkSize bytes are taken per block; the rest are ignored.
            for (std::size_t i = 2; i < p.size() && i - 2 < ChunkSize; ++i) staged[block * ChunkSize + i - 2] = p[i];
            // The last block commits the first SimImage::Size staged bytes to the slot, which
            // counts as stored only if byte 0 is 0xFF.
            if (block + 1 == DumpSize / ChunkSize) {
                StoredSlot& slot = stored[preset];
                std::copy(staged.begin(), staged.begin() + SimImage::Size, slot.image.Bytes().begin());
                slot.stored = slot.image.Bytes()[0] == 0xFF;
                staged.clear();
            }
        }
        // The block index is echoed even when the block or preset was out of range.
        return {ReplyFrame(Code::Download, {p[0]})};
    }
    case Code::PresetName:
        // Writes 14 bytes of name into the live image.
        if (need(14)) std::copy(p.begin(), p.begin() + 14, image.Bytes().begin() + Offset::ProgramName);
        return {Ack()};
    case Code::ReadState:
        if (!need(1)) return {Ack()};
        return {ReplyFrame(Code::StateChunkReply, Chunk(image, p[0]))};
    case Code::ReadStored: {
        if (!need(1)) return {Ack()};
        SimImage empty;
        // With no slot selected, or an empty one, chunks of a blank SimImage are returned.
        const bool valid = selectedSlot >= 0 && stored[std::size_t(selectedSlot)].stored;
        return {ReplyFrame(Code::ReadStored, Chunk(valid ? stored[std::size_t(selectedSlot)].image : empty, p[0]))};
    }
    case Code::ReadName: {
        if (!need(1)) return {Ack()};
        // Here p[0] is a 0-based slot, unlike Store; the name is cut or padded with zeros to 14
        // bytes.
        const std::string name = p[0] < SlotCount ? SlotName(p[0]) : std::string(EmptySlotName);
        Bytes reply{p[0]};
        for (std::size_t i = 0; i < 14; ++i) reply.push_back(i < name.size() ? std::uint8_t(name[i]) : 0);
        return {ReplyFrame(Code::ReadName, reply)};
    }
    case Code::CopyChannel:
        if (need(2)) CopyChannel(p[0], p[1]);
        return {Ack()};
    // The lock flag is the last of six bytes.
    case Code::LockStatus: return {ReplyFrame(Code::LockStatus, {0, 0, 0, 0, 0, std::uint8_t(locked ? 1 : 0)})};
    case Code::PassSubmit: {
        if (!need(5)) return {Ack()};
        // Accepted only with p[0] equal to 0 and a password set; the four bytes after p[0] must
        // match it. A wrong password leaves the panel locked.
        const bool accepted = p[0] == 0 && password &&
                              std::equal(password->begin(), password->end(), p.begin() + 1);
        if (accepted) locked = false;
        return {ReplyFrame(Code::PassSubmit, {p[0], std::uint8_t(accepted ? 1 : 0)})};
    }
    case Code::SetLock:
        if (need(4)) {
            // A new password replaces any old one and locks the panel.
            password.emplace();
            std::copy(p.begin(), p.begin() + 4, password->begin());
            locked = true;
        }
        return {Ack()};
    case Code::Levels: return {ReplyFrame(Code::Levels, Levels())};
    default:
        // ApplyParameter returns false only for codes it does not handle.
        if (ApplyParameter(r)) return {Ack()};
        AddLog(SimLogEntry::Kind::Note, {}, "unknown command");
        return {ReplyFrame(Code::NotUnderstood, {r.code})};
    }
}

bool SimDevice::ApplyParameter(const Request& r)
{
    const Bytes& p = r.payload;
    // Returns true, so an ignored parameter command is still answered with an Ack rather than
    // NotUnderstood.
    const auto ignore = [&](const char* why) {
        AddLog(SimLogEntry::Kind::Note, {}, why);
        return true;
    };
    // The length each parameter command needs, channel first.
    std::size_t need = 0;
    switch (r.code) {
    case Code::Compressor: need = 11; break;
    case Code::LowPass: case Code::HighPass: need = 4; break;
    case Code::Peq: need = 9; break;
    case Code::Gain: case Code::Delay: need = 3; break;
    case Code::Mute: case Code::Polarity: case Code::Matrix: case Code::LinkMask: case Code::PeqBypass: case Code::GeqBypass: need = 2; break;
    case Code::WorkMode: need = 2; break;
    case Code::DelayUnit: need = 1; break;
    case Code::ChannelName: need = 9; break;
    case Code::Gate: case Code::Limiter: need = 9; break;
    case Code::Mix: case Code::Geq: need = 4; break;
    default: return false;
    }
    if (p.size() < need) return ignore("payload too short, command ignored");

    if (r.code == Code::WorkMode) {
        // WorkMode and DelayUnit are device-wide and carry no channel byte.
        image.SetWord(Offset::TestMode, p[0]);
        image.SetWord(Offset::SineIndex, p[1]);
        return true;
    }
    if (r.code == Code::DelayUnit) {
        image.SetWord(Offset::DelayUnit, p[0]);
        return true;
    }

    const int ch = p[0];
    // A channel number at or beyond Channels is ignored.
    if (ch >= SimImage::Channels) return ignore("no such channel, command ignored");
    const bool input = SimImage::IsInput(ch);
    const std::size_t block = SimImage::Block(ch);

    // Commands for one channel only.
    switch (r.code) {
    // These four act on the named channel alone, not on its link group.
    case Code::Matrix:
        if (input) return ignore("matrix of an input, command ignored");
        image.SetWord(block + Offset::Out::Routing, p[1]);
        return true;
    case Code::Mix:
        if (input || p[1] > 2) return ignore("mix of an input or beyond InC, command ignored");
        // p[1] picks source 0..2, and each source has one word. Example: p[1] = 2 writes at Mix +
        // 4.
        image.SetWord(block + Offset::Out::Mix + 2 * std::size_t(p[1]), WordAt(p, 2));
        return true;
    case Code::LinkMask:
        image.SetWord(block + (input ? Offset::In::Link : Offset::Out::Link), p[1]);
        return true;
    case Code::ChannelName:
        // Eight name bytes go to the start of the channel's block.
        std::copy(p.begin() + 1, p.begin() + 9, image.Bytes().begin() + block);
        return true;
    default:
        break;
    }

    // Input-only and output-only commands, and bands beyond the channel's.
    if ((r.code == Code::Gate || r.code == Code::Geq || r.code == Code::GeqBypass) && !input)
        return ignore("input command for an output, ignored");
    if ((r.code == Code::Compressor || r.code == Code::Limiter) && input) return ignore("output command for an input, ignored");
    // Inputs have 8 PEQ bands and outputs 9.
    if (r.code == Code::Peq && p[1] >= (input ? 8 : 9)) return ignore("no such band, command ignored");
    if (r.code == Code::Geq && p[1] >= 31) return ignore("no such band, command ignored");

    // Everything else reaches the whole link group.
    const auto group = image.LinkGroup(ch);
    for (int m = 0; m < SimImage::Channels; ++m) {
        if (!group[std::size_t(m)]) continue;
        const std::size_t b = SimImage::Block(m);
        const int side = SimImage::SideIndex(m);
        switch (r.code) {
        case Code::Compressor:
            // Five words from payload bytes 1 to 10.
            for (int w = 0; w < 5; ++w) image.SetWord(b + Offset::Out::Compressor + 2 * w, WordAt(p, 1 + 2 * w));
            break;
        case Code::Limiter:
            for (int w = 0; w < 4; ++w) image.SetWord(b + Offset::Out::Limiter + 2 * w, WordAt(p, 1 + 2 * w));
            break;
        case Code::Gate:
            for (int w = 0; w < 4; ++w) image.SetWord(b + Offset::In::Gate + 2 * w, WordAt(p, 1 + 2 * w));
            break;
        case Code::HighPass:
            image.SetWord(b + (input ? Offset::In::HighPassFrequency : Offset::Out::HighPassFrequency), WordAt(p, 1));
            image.Bytes()[b + (input ? Offset::In::HighPassType : Offset::Out::HighPassType)] = p[3];
            break;
        case Code::LowPass:
            image.SetWord(b + (input ? Offset::In::LowPassFrequency : Offset::Out::LowPassFrequency), WordAt(p, 1));
            image.Bytes()[b + (input ? Offset::In::LowPassType : Offset::Out::LowPassType)] = p[3];
            break;
        case Code::Peq: {
            // Each band takes 6 bytes: two words, then two single bytes. Example: band 2 starts at
            // Peq + 12.
            const std::size_t at = b + (input ? Offset::In::Peq : Offset::Out::Peq) + 6 * std::size_t(p[1]);
            image.SetWord(at, WordAt(p, 2));
            image.SetWord(at + 2, WordAt(p, 4));
            image.Bytes()[at + 4] = p[6];
            image.Bytes()[at + 5] = p[7];
            // Each channel has its own band-bypass word at BandBypass + 2 * m; p[8] sets or clears
            // the band's bit.
            SetBit(image, Offset::BandBypass + 2 * std::size_t(m), p[1], p[8] != 0);
            break;
        }
        case Code::Geq:
            image.SetWord(b + Offset::In::Geq + 2 * std::size_t(p[1]), WordAt(p, 2));
            break;
        case Code::Gain:
            image.SetWord(b + (input ? Offset::In::Gain : Offset::Out::Gain), WordAt(p, 1));
            break;
        case Code::Delay:
            image.SetWord(b + (input ? Offset::In::Delay : Offset::Out::Delay), WordAt(p, 1));
            break;
        case Code::Polarity:
            image.SetWord(b + (input ? Offset::In::Polarity : Offset::Out::Polarity), p[1]);
            break;
        case Code::Mute:
            // Mute and bypass masks hold one bit per channel, at its side index.
            SetBit(image, input ? Offset::InputMute : Offset::OutputMute, side, p[1] != 0);
            break;
        case Code::PeqBypass:
            SetBit(image, input ? Offset::InputPeqBypass : Offset::OutputPeqBypass, side, p[1] != 0);
            break;
        case Code::GeqBypass:
            SetBit(image, Offset::GeqBypass, side, p[1] != 0);
            break;
        default:
            break;
        }
    }
    return true;
}

void SimDevice::CopyChannel(int source, int destination)
{
    // A copy between an input and an output, or to or from a channel beyond the count, is ignored.
    if (source >= SimImage::Channels || destination >= SimImage::Channels ||
        SimImage::IsInput(source) != SimImage::IsInput(destination)) {
        AddLog(SimLogEntry::Kind::Note, {}, "copy between sides or channels that do not exist, ignored");
        return;
    }
    const bool input = SimImage::IsInput(source);
    const std::size_t from = input ? 8 : 16;   // gate or crossover onwards
    const std::size_t to = input ? 138 : 100;  // up to the link mask
    // Goes to every member of the destination's link group except the source itself.
    const auto group = image.LinkGroup(destination);
    const std::size_t muteMask = input ? Offset::InputMute : Offset::OutputMute;
    const std::size_t peqMask = input ? Offset::InputPeqBypass : Offset::OutputPeqBypass;
    const int sourceSide = SimImage::SideIndex(source);
    for (int d = 0; d < SimImage::Channels; ++d) {
        if (!group[std::size_t(d)] || d == source) continue;
        auto& bytes = image.Bytes();
        std::copy(bytes.begin() + SimImage::Block(source) + from, bytes.begin() + SimImage::Block(source) + to,
                  bytes.begin() + SimImage::Block(d) + from);
        // The band-bypass word, mute bit and PEQ-bypass bit follow the source as well.
        image.SetWord(Offset::BandBypass + 2 * std::size_t(d), image.Word(Offset::BandBypass + 2 * std::size_t(source)));
        const int side = SimImage::SideIndex(d);
        SetBit(image, muteMask, side, image.Word(muteMask) & (1u << sourceSide));
        SetBit(image, peqMask, side, image.Word(peqMask) & (1u << sourceSide));
    }
}

Bytes SimDevice::Chunk(const SimImage& from, std::size_t chunk) const
{
    // The chunk index, then ChunkSize bytes; any position past the image reads as zero.
    Bytes payload{static_cast<std::uint8_t>(chunk)};
    for (std::size_t i = 0; i < ChunkSize; ++i) {
        const std::size_t at = chunk * ChunkSize + i;
        payload.push_back(at < SimImage::Size ? from.Bytes()[at] : 0);
    }
    return payload;
}

Bytes SimDevice::Levels() const
{
    // Twelve levels as the three high bytes of a float (bits 16-23, 24-31, 8-15): InA..InC,
    // an unused one, Out1..Out6, two unused; then the activity word. A channel plays at
    // amplitude 0.25 (-12 dB) unless it is muted. An output's compressor (bit k) and limiter
    // (bit 8 + k) act while its level is above their threshold (code x 0.5 - 90 dB).
    Bytes payload;
    std::uint16_t activity = 0;
    for (int v = 0; v < 12; ++v) {
        // v maps to a channel: 0..2 stay 0..2, 4..9 become channels 3..8, and 3, 10 and 11 have
        // none and read as muted. Example: v = 4 gives channel 3.
        int channel = v < 3 ? v : (v >= 4 && v <= 9 ? v - 1 : -1);
        bool muted = true;
        if (channel >= 0) {
            const std::size_t mask = SimImage::IsInput(channel) ? Offset::InputMute : Offset::OutputMute;
            muted = image.Word(mask) & (1u << SimImage::SideIndex(channel));
        }
        const float level = muted ? 0.0f : 0.25f;
        if (level > 0 && SimImage::IsOutput(channel)) {
            // A level of 0.25 is about -12.04 dB. A threshold code of 155 gives -12.5 dB, so that
            // stage acts; 156 gives -12 dB, so it does not.
            const double db = 20 * std::log10(double(level));
            const std::size_t block = SimImage::Block(channel);
            const auto above = [&](std::size_t threshold) { return db > image.Word(threshold) * 0.5 - 90; };
            const int k = SimImage::SideIndex(channel);
            if (above(block + Offset::Out::Compressor + 8)) activity = std::uint16_t(activity | (1u << k));
            if (above(block + Offset::Out::Limiter + 6)) activity = std::uint16_t(activity | (1u << (8 + k)));
        }
        std::uint32_t bits = 0;
        // Copies the float's bit pattern, so that three of its bytes can be sent.
        std::memcpy(&bits, &level, sizeof bits);
        payload.push_back(static_cast<std::uint8_t>(bits >> 16));
        payload.push_back(static_cast<std::uint8_t>(bits >> 24));
        payload.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    // The activity word goes out low byte first.
    payload.push_back(static_cast<std::uint8_t>(activity & 0xFF));
    payload.push_back(static_cast<std::uint8_t>(activity >> 8));
    return payload;
}

std::string SimDevice::SlotName(int slot) const
{
    const StoredSlot& s = stored[std::size_t(slot)];
    if (!s.stored) return std::string(EmptySlotName);
    const auto& b = s.image.Bytes();
    // The stored name is returned as its raw 14 bytes, any zero bytes included.
    return std::string(b.begin() + Offset::ProgramName, b.begin() + Offset::ProgramName + 14);
}

void SimDevice::AddLog(SimLogEntry::Kind kind, Bytes frame, std::string text)
{
    SimLogEntry entry;
    // Milliseconds since started.
    entry.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    entry.kind = kind;
    entry.frame = std::move(frame);
    entry.text = std::move(text);
    // The sink sees each entry before it is stored, and runs while the caller holds the lock.
    if (logSink) logSink(entry);
    log.push_back(std::move(entry));
}

void SimDevice::SetFaults(const SimFaults& f)
{
    std::scoped_lock lock(mutex);
    faults = f;
}

SimFaults SimDevice::Faults() const
{
    std::scoped_lock lock(mutex);
    return faults;
}

bool SimDevice::TakeHangUp(const Bytes& frame)
{
    std::scoped_lock lock(mutex);
    // One-shot: the first frame after the switch is set is taken as the hang-up.
    if (!faults.hangUp) return false;
    faults.hangUp = false;
    // Logged as received, so CountReceived includes it.
    AddLog(SimLogEntry::Kind::Received, frame, {});
    AddLog(SimLogEntry::Kind::Note, {}, "hang-up");
    return true;
}

void SimDevice::SetImage(const SimImage& newImage)
{
    std::scoped_lock lock(mutex);
    image = newImage;
}

void SimDevice::SetStoredSlot(int slot, const SimImage& slotImage)
{
    std::scoped_lock lock(mutex);
    // at throws for a slot outside the table. Byte 0 is marked 0xFF, as Store does.
    StoredSlot& s = stored.at(std::size_t(slot));
    s.image = slotImage;
    s.image.Bytes()[0] = 0xFF;
    s.stored = true;
}

void SimDevice::LockPanel(const std::array<std::uint8_t, 4>& newPassword)
{
    std::scoped_lock lock(mutex);
    password = newPassword;
    locked = true;
}

void SimDevice::SetIdentity(std::string text)
{
    std::scoped_lock lock(mutex);
    identity = std::move(text);
}

void SimDevice::Note(std::string text)
{
    std::scoped_lock lock(mutex);
    AddLog(SimLogEntry::Kind::Note, {}, std::move(text));
}

void SimDevice::SetLogSink(std::function<void(const SimLogEntry&)> sink)
{
    std::scoped_lock lock(mutex);
    logSink = std::move(sink);
}

std::uint8_t SimDevice::DeviceId() const
{
    std::scoped_lock lock(mutex);
    return deviceId;
}

SimImage SimDevice::Image() const
{
    std::scoped_lock lock(mutex);
    return image;
}

SimImage SimDevice::StoredImage(int slot) const
{
    std::scoped_lock lock(mutex);
    return stored.at(std::size_t(slot)).image;
}

bool SimDevice::SlotStored(int slot) const
{
    std::scoped_lock lock(mutex);
    return stored.at(std::size_t(slot)).stored;
}

int SimDevice::CurrentPreset() const
{
    std::scoped_lock lock(mutex);
    return currentPreset;
}

bool SimDevice::Locked() const
{
    std::scoped_lock lock(mutex);
    return locked;
}

std::array<std::uint8_t, SimDevice::EepromSize> SimDevice::Eeprom() const
{
    std::scoped_lock lock(mutex);
    return eeprom;
}

std::vector<SimLogEntry> SimDevice::Log() const
{
    std::scoped_lock lock(mutex);
    return log;
}

int SimDevice::CountReceived(std::uint8_t code) const
{
    std::scoped_lock lock(mutex);
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const SimLogEntry& e) {
        // The code is at byte 5; frames of 5 bytes or fewer are not counted.
        return e.kind == SimLogEntry::Kind::Received && e.frame.size() > 5 && e.frame[5] == code;
    }));
}

int SimDevice::CountReceived() const
{
    std::scoped_lock lock(mutex);
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const SimLogEntry& e) {
        return e.kind == SimLogEntry::Kind::Received;
    }));
}

void SimDevice::ClearLog()
{
    std::scoped_lock lock(mutex);
    log.clear();
}

}  // namespace kt58::sim
