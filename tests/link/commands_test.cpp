/*
 * Checks every command class against the exact frame it must produce: each case builds a command,
 * serialises it with ToBytes(1) and compares the result with test::Frame for device address 1, the
 * expected code and the expected payload. Multi-byte values are expected low byte first. Two
 * further tests check that the device address comes from the constructor and that an EEPROM write
 * is cut to what its length field can hold.
 */
#include "link/Commands.h"

#include "FrameBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kt58;
using Bytes = std::vector<std::uint8_t>;

TEST(Commands, EachClassSerialisesToItsWireFrame)
{
    // Filled with 0..49 so that every block byte differs and any shift or reordering of the block
    // inside the payload breaks the comparison.
    const std::array<std::uint8_t, 50> block = [] {
        std::array<std::uint8_t, 50> b{};
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(i);
        return b;
    }();
    // The download payload starts with 21 and then 4, the reverse of the argument order (4, 21),
    // followed by the 50 block bytes.
    Bytes blockPayload{21, 4};
    blockPayload.insert(blockPayload.end(), block.begin(), block.end());
    const NameBytes14 programName{'D', 'e', 'f', 'a', 'u', 'l', 't', ' ', 'P', 'r', 'e', 's', 'e', 't'};
    const NameBytes8 channelName{'K', 'i', 'c', 'k', 0, 0, 0, 0};
    const std::array<std::uint8_t, 17> info{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // The second argument goes out as two bytes, low first (1, 0), then the length 17, then the 17
    // data bytes.
    Bytes eepromPayload{1, 0, 17};
    eepromPayload.insert(eepromPayload.end(), info.begin(), info.end());

    struct Case {
        const char* what;
        std::function<LCmd()> build;
        std::uint8_t code;
        Bytes payload;
    };
    // Values of 16 bits go out low byte first: in the compressor case 499 = 0x01F3 gives 243, 1,
    // and in the PEQ case 130 | (170 << 16) gives 130, 0, 170, 0.
    const std::vector<Case> cases{
        {"CMD without bytes", [] { return CM_MCS_CMD(1, 0x12); }, 0x12, {}},
        {"CMD with one byte", [] { return CM_MCS_CMD(1, 0x20, 3); }, 0x20, {3}},
        {"CMD with two bytes", [] { return CM_MCS_CMD(1, 0x2A, 3, 5); }, 0x2A, {3, 5}},
        {"MCU reset", [] { return CM_MCS_MCU_RESET(1); }, 0x04, {}},
        {"delay unit", [] { return CM_MCS_DELAYUNIT(1, 2); }, 0x15, {2}},
        {"read eeprom", [] { return CM_MCS_READ_EEPROM(1, 0, 18); }, 0x19, {0, 0, 0x12}},
        {"write eeprom", [&] { return CM_MCS_WRITE_EEPROM(1, 1, info); }, 0x1A, eepromPayload},
        {"download puts block before preset", [&] { return CM_MCS_DOWNLOAD(1, 4, 21, block); }, 0x25, blockPayload},
        {"preset name", [&] { return CM_MCS_PRESETNAME(1, programName); }, 0x26,
         Bytes(programName.begin(), programName.end())},
        {"password submit", [] { return CM_MCS_PASS_SUBMIT(1, 0, {'1', '2', '3', '4'}); }, 0x2D, {0, '1', '2', '3', '4'}},
        {"set lock", [] { return CM_MCS_SET_LOCK(1, {'9', '8', '7', '6'}); }, 0x2F, {'9', '8', '7', '6'}},
        {"compressor, factory record of Out1", [] { return CM_MCS_COMP(1, 3, {0, 49, 499, 0, 220}); }, 0x30,
         {3, 0, 0, 49, 0, 243, 1, 0, 0, 220, 0}},
        {"low pass", [] { return CM_MCS_LOW_PASS(1, 4, 300, 8); }, 0x31, {4, 0x2C, 0x01, 8}},
        {"high pass", [] { return CM_MCS_HIGH_PASS(1, 0, 0x0102, 20); }, 0x32, {0, 2, 1, 20}},
        {"peq", [] { return CM_MCS_PEQ(1, 4, 2, 130u | (170u << 16), 10 | (1 << 8), 0); }, 0x33,
         {4, 2, 130, 0, 170, 0, 10, 1, 0}},
        {"gain", [] { return CM_MCS_GAIN(1, 8, 400); }, 0x34, {8, 0x90, 0x01}},
        {"mute sends the on byte unchanged", [] { return CM_MCS_MUTE(1, 2, 7); }, 0x35, {2, 7}},
        {"polarity sends 1 for any flag", [] { return CM_MCS_POLARITY(1, 2, 7); }, 0x36, {2, 1}},
        {"polarity 0", [] { return CM_MCS_POLARITY(1, 2, 0); }, 0x36, {2, 0}},
        {"delay", [] { return CM_MCS_DELAY(1, 5, 65280); }, 0x38, {5, 0x00, 0xFF}},
        {"work mode", [] { return CM_MCS_WORK_MODE(1, 3, 17); }, 0x39, {3, 17}},
        {"matrix carries only the low byte", [] { return CM_MCS_MATRIX(1, 4, 0x0105); }, 0x3A, {4, 0x05}},
        {"channel name", [&] { return CM_MCS_CHANNEL_NAME(1, 6, channelName); }, 0x3D,
         {6, 'K', 'i', 'c', 'k', 0, 0, 0, 0}},
        {"gate", [] { return CM_MCS_GATE(1, 1, {0, 99, 99, 0}); }, 0x3E, {1, 0, 0, 99, 0, 99, 0, 0, 0}},
        {"limiter", [] { return CM_MCS_LIMIT(1, 8, {49, 499, 0, 220}); }, 0x3F, {8, 49, 0, 243, 1, 0, 0, 220, 0}},
        {"mix", [] { return CM_MCS_MIX(1, 3, 2, 280); }, 0x41, {3, 2, 0x18, 0x01}},
        {"geq", [] { return CM_MCS_GEQ(1, 2, 30, 240); }, 0x48, {2, 30, 240, 0}},
    };
    for (const auto& c : cases) {
        const LCmd command = c.build();
        EXPECT_EQ(command.ToBytes(1), test::Frame(1, c.code, c.payload)) << c.what;
    }
}

TEST(Commands, TheAddressComesFromTheConstructor)
{
    // Address 250 reaches byte 2 of the frame only through the constructor, since ToBytes(1) picks
    // the framed form and not the address; 280 = 0x0118 gives 0x18, 0x01.
    EXPECT_EQ(CM_MCS_GAIN(250, 0, 280).ToBytes(1), test::Frame(250, 0x34, {0, 0x18, 0x01}));
}

TEST(Commands, EepromWriteNeverExceedsItsLengthField)
{
    const std::vector<std::uint8_t> tooLong(200, 0xAB);
    const CM_MCS_WRITE_EEPROM command(1, 0, tooLong);
    // Three header bytes, two for the second argument and one for the length, plus at most
    // MaxLength data bytes, so the 200 bytes are cut.
    ASSERT_EQ(command.GetPayload().size(), 3 + CM_MCS_WRITE_EEPROM::MaxLength);
    EXPECT_EQ(command.GetPayload()[2], CM_MCS_WRITE_EEPROM::MaxLength);
}
