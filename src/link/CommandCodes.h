#pragma once

#include <cstdint>

// Command and reply codes of the device protocol.
namespace kt58::Code {

inline constexpr std::uint8_t Acknowledge = 0x01;     // reply: the device accepted a command
inline constexpr std::uint8_t NotUnderstood = 0x02;   // reply: the device refused a command it does not know
inline constexpr std::uint8_t McuReset = 0x04;        // restart the device
inline constexpr std::uint8_t Connect = 0x10;         // open a session (reply 0x10)
inline constexpr std::uint8_t Disconnect = 0x11;      // end a session
inline constexpr std::uint8_t EndOfBulk = 0x12;       // idle poll, end of a bulk read
inline constexpr std::uint8_t Identify = 0x13;        // reply: identification text
inline constexpr std::uint8_t CurrentPreset = 0x14;   // reply: 0 = F00, 1..20 = U01..U20
inline constexpr std::uint8_t DelayUnit = 0x15;       // delay display unit
inline constexpr std::uint8_t ReadEeprom = 0x19;      // reply: the bytes read
inline constexpr std::uint8_t WriteEeprom = 0x1A;     // ACK
inline constexpr std::uint8_t RecallPreset = 0x20;    // 0 = F00, 1..20 = U01..U20; ACK
inline constexpr std::uint8_t StorePreset = 0x21;     // 1..20; ACK
inline constexpr std::uint8_t PresetTable = 0x22;     // reply: 20 slot flags
inline constexpr std::uint8_t FactoryReset = 0x23;    // ACK
inline constexpr std::uint8_t SelectStored = 0x24;    // select stored preset 1..20; ACK
inline constexpr std::uint8_t StateChunk = 0x24;      // reply to 0x27: [chunk, 50 bytes]
inline constexpr std::uint8_t Download = 0x25;        // reply: the block number
inline constexpr std::uint8_t PresetName = 0x26;      // ACK
inline constexpr std::uint8_t ReadState = 0x27;       // request state chunk 0..21
inline constexpr std::uint8_t ReadStored = 0x28;      // request/reply stored-preset chunk
inline constexpr std::uint8_t ReadName = 0x29;        // request/reply preset name 0..19
inline constexpr std::uint8_t CopyChannel = 0x2A;     // ACK
inline constexpr std::uint8_t LockStatus = 0x2C;      // reply: payload byte 0 != 0 = locked
inline constexpr std::uint8_t PassSubmit = 0x2D;      // reply: [kind, verdict]
inline constexpr std::uint8_t SetLock = 0x2F;
inline constexpr std::uint8_t Compressor = 0x30;
inline constexpr std::uint8_t LowPass = 0x31;
inline constexpr std::uint8_t HighPass = 0x32;
inline constexpr std::uint8_t Peq = 0x33;
inline constexpr std::uint8_t Gain = 0x34;
inline constexpr std::uint8_t Mute = 0x35;
inline constexpr std::uint8_t Polarity = 0x36;
inline constexpr std::uint8_t Delay = 0x38;
inline constexpr std::uint8_t WorkMode = 0x39;        // test signal mode and sine index
inline constexpr std::uint8_t Matrix = 0x3A;
inline constexpr std::uint8_t LinkMask = 0x3B;
inline constexpr std::uint8_t PeqBypass = 0x3C;
inline constexpr std::uint8_t ChannelName = 0x3D;
inline constexpr std::uint8_t Gate = 0x3E;
inline constexpr std::uint8_t Limiter = 0x3F;
inline constexpr std::uint8_t Levels = 0x40;          // reply: levels and activity bits
inline constexpr std::uint8_t Mix = 0x41;
inline constexpr std::uint8_t Geq = 0x48;
inline constexpr std::uint8_t GeqBypass = 0x49;

}  // namespace kt58::Code
