/*
 * Turns typed values into device commands: each constructor hands the address and its code to
 * LCmd, then appends the payload in wire order. Single bytes go through AppendByte and 16-bit
 * values through AppendWord. Byte arrays are copied straight into LCmd's payload vector. A few
 * commands clip, reorder, normalise or truncate their input on the way.
 */
#include "link/Commands.h"

#include <algorithm>

namespace kt58 {

// No payload: the frame carries only the address and code.
CM_MCS_CMD::CM_MCS_CMD(std::uint8_t address_, std::uint8_t code_) : LCmd(address_, code_) {}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t address_, std::uint8_t code_, std::uint8_t byte1)
    : LCmd(address_, code_)
{
    AppendByte(byte1);
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t address_, std::uint8_t code_, std::uint8_t byte1,
                       std::uint8_t byte2)
    : LCmd(address_, code_)
{
    AppendByte(byte1);
    AppendByte(byte2);
}

CM_MCS_MCU_RESET::CM_MCS_MCU_RESET(std::uint8_t address_) : LCmd(address_, Code::McuReset) {}

CM_MCS_DELAYUNIT::CM_MCS_DELAYUNIT(std::uint8_t address_, std::uint8_t unit)
    : LCmd(address_, Code::DelayUnit)
{
    AppendByte(unit);
}

CM_MCS_READ_EEPROM::CM_MCS_READ_EEPROM(std::uint8_t address_, std::uint16_t memoryAddress,
                                       std::uint8_t length)
    : LCmd(address_, Code::ReadEeprom)
{
    // The memory address word comes first, then the count of bytes to read.
    AppendWord(memoryAddress);
    AppendByte(length);
}

CM_MCS_WRITE_EEPROM::CM_MCS_WRITE_EEPROM(std::uint8_t address_, std::uint16_t memoryAddress,
                                         std::span<const std::uint8_t> data)
    : LCmd(address_, Code::WriteEeprom)
{
    // Longer data is cut at MaxLength, so the length byte always equals the bytes appended. For
    // example, 200 bytes send a length of 127 and the first 127 bytes; the remaining 73 need
    // another command at memoryAddress + 127.
    const std::size_t n = std::min(data.size(), MaxLength);
    AppendWord(memoryAddress);
    AppendByte(static_cast<std::uint8_t>(n));
    payload.insert(payload.end(), data.begin(), data.begin() + n);
}

CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(std::uint8_t address_, std::uint8_t preset, std::uint8_t block,
                                 std::span<const std::uint8_t> data)
    : LCmd(address_, Code::Download)
{
    // Block goes before preset, the reverse of the parameter order.
    AppendByte(block);
    AppendByte(preset);
    // The data is appended whole, with no length byte and no cap.
    payload.insert(payload.end(), data.begin(), data.end());
}

CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(std::uint8_t address_, const NameBytes14& name)
    : LCmd(address_, Code::PresetName)
{
    // Exactly 14 name bytes with no length byte; any padding is left to the caller.
    payload.assign(name.begin(), name.end());
}

CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(std::uint8_t address_, std::uint8_t kind,
                                       const PasswordBytes& password)
    : LCmd(address_, Code::PassSubmit)
{
    // Five payload bytes: the kind, then the 4 password bytes. FormatTraceLine's masking depends
    // on this layout.
    AppendByte(kind);
    payload.insert(payload.end(), password.begin(), password.end());
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(std::uint8_t address_, const PasswordBytes& password)
    : LCmd(address_, Code::SetLock)
{
    payload.assign(password.begin(), password.end());
}

CM_MCS_COMP::CM_MCS_COMP(std::uint8_t address_, std::uint8_t channel, const CompressorRecord& r)
    : LCmd(address_, Code::Compressor)
{
    AppendByte(channel);
    // The payload is the channel and then five words, 11 bytes in all. The limiter below uses the
    // same order without the ratio.
    AppendWord(r.ratio);
    AppendWord(r.attack);
    AppendWord(r.release);
    AppendWord(r.knee);
    AppendWord(r.threshold);
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(std::uint8_t address_, std::uint8_t channel,
                                 std::uint16_t frequency, std::uint8_t type)
    : LCmd(address_, Code::LowPass)
{
    AppendByte(channel);
    // The low-pass and high-pass payloads share one layout: channel, frequency word, type byte.
    AppendWord(frequency);
    AppendByte(type);
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(std::uint8_t address_, std::uint8_t channel,
                                   std::uint16_t frequency, std::uint8_t type)
    : LCmd(address_, Code::HighPass)
{
    AppendByte(channel);
    AppendWord(frequency);
    AppendByte(type);
}

CM_MCS_PEQ::CM_MCS_PEQ(std::uint8_t address_, std::uint8_t channel, std::uint8_t band,
                       std::uint32_t gainAndFrequency, std::uint16_t qAndType, std::uint8_t bypass)
    : LCmd(address_, Code::Peq)
{
    AppendByte(channel);
    AppendByte(band);
    // Example: gainAndFrequency 0x00120034 sends the word 0x0034 and then 0x0012.
    AppendWord(static_cast<std::uint16_t>(gainAndFrequency & 0xFFFF));
    AppendWord(static_cast<std::uint16_t>(gainAndFrequency >> 16));
    // qAndType is split into two single bytes, low byte first: 0x0205 sends 05 then 02. The whole
    // payload is 8 bytes.
    AppendByte(static_cast<std::uint8_t>(qAndType & 0xFF));
    AppendByte(static_cast<std::uint8_t>(qAndType >> 8));
    AppendByte(bypass);
}

CM_MCS_GAIN::CM_MCS_GAIN(std::uint8_t address_, std::uint8_t channel, std::uint16_t gain)
    : LCmd(address_, Code::Gain)
{
    AppendByte(channel);
    AppendWord(gain);
}

CM_MCS_MUTE::CM_MCS_MUTE(std::uint8_t address_, std::uint8_t channel, std::uint8_t on)
    : LCmd(address_, Code::Mute)
{
    AppendByte(channel);
    AppendByte(on);
}

CM_MCS_POLARITY::CM_MCS_POLARITY(std::uint8_t address_, std::uint8_t channel, std::uint8_t flag)
    : LCmd(address_, Code::Polarity)
{
    AppendByte(channel);
    // Example: a flag of 0x80 is sent as 1.
    AppendByte(flag != 0 ? 1 : 0);
}

CM_MCS_DELAY::CM_MCS_DELAY(std::uint8_t address_, std::uint8_t channel, std::uint16_t delay)
    : LCmd(address_, Code::Delay)
{
    AppendByte(channel);
    AppendWord(delay);
}

CM_MCS_WORK_MODE::CM_MCS_WORK_MODE(std::uint8_t address_, std::uint8_t mode,
                                   std::uint8_t sineIndex)
    : LCmd(address_, Code::WorkMode)
{
    AppendByte(mode);
    AppendByte(sineIndex);
}

CM_MCS_MATRIX::CM_MCS_MATRIX(std::uint8_t address_, std::uint8_t channel, std::uint16_t mask)
    : LCmd(address_, Code::Matrix)
{
    AppendByte(channel);
    // The high byte is dropped: a mask of 0x0103 sends 0x03.
    AppendByte(static_cast<std::uint8_t>(mask & 0xFF));
}

CM_MCS_CHANNEL_NAME::CM_MCS_CHANNEL_NAME(std::uint8_t address_, std::uint8_t channel,
                                         const NameBytes8& name)
    : LCmd(address_, Code::ChannelName)
{
    AppendByte(channel);
    // The channel comes first, then exactly 8 name bytes.
    payload.insert(payload.end(), name.begin(), name.end());
}

CM_MCS_GATE::CM_MCS_GATE(std::uint8_t address_, std::uint8_t channel, const GateRecord& r)
    : LCmd(address_, Code::Gate)
{
    AppendByte(channel);
    AppendWord(r.attack);
    AppendWord(r.release);
    // The gate carries hold in place of the knee that the limiter sends.
    AppendWord(r.hold);
    AppendWord(r.threshold);
}

CM_MCS_LIMIT::CM_MCS_LIMIT(std::uint8_t address_, std::uint8_t channel, const LimiterRecord& r)
    : LCmd(address_, Code::Limiter)
{
    AppendByte(channel);
    AppendWord(r.attack);
    AppendWord(r.release);
    AppendWord(r.knee);
    AppendWord(r.threshold);
}

CM_MCS_MIX::CM_MCS_MIX(std::uint8_t address_, std::uint8_t channel, std::uint8_t input,
                       std::uint16_t level)
    : LCmd(address_, Code::Mix)
{
    AppendByte(channel);
    AppendByte(input);
    // The channel and input bytes come before the level word.
    AppendWord(level);
}

CM_MCS_GEQ::CM_MCS_GEQ(std::uint8_t address_, std::uint8_t channel, std::uint8_t band,
                       std::uint16_t level)
    : LCmd(address_, Code::Geq)
{
    AppendByte(channel);
    AppendByte(band);
    // The channel and band bytes come before the level word.
    AppendWord(level);
}

}  // namespace kt58
