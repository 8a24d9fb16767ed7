#pragma once

#include "common/DeviceRecords.h"
#include "link/CommandCodes.h"
#include "link/LCmd.h"

#include <array>
#include <cstdint>
#include <span>

// The command classes: each fixes its code and builds its payload (16-bit values low byte
// first) from typed values. The device address always comes first.
namespace kt58 {

using NameBytes8 = std::array<std::uint8_t, 8>;
using NameBytes14 = std::array<std::uint8_t, 14>;
using PasswordBytes = std::array<std::uint8_t, 4>;

// Any code with up to two payload bytes.
class CM_MCS_CMD : public LCmd {
public:
    CM_MCS_CMD(std::uint8_t address, std::uint8_t code);
    CM_MCS_CMD(std::uint8_t address, std::uint8_t code, std::uint8_t byte1);
    CM_MCS_CMD(std::uint8_t address, std::uint8_t code, std::uint8_t byte1, std::uint8_t byte2);
};

class CM_MCS_MCU_RESET : public LCmd {
public:
    explicit CM_MCS_MCU_RESET(std::uint8_t address);
};

class CM_MCS_DELAYUNIT : public LCmd {
public:
    CM_MCS_DELAYUNIT(std::uint8_t address, std::uint8_t unit);
};

class CM_MCS_READ_EEPROM : public LCmd {
public:
    CM_MCS_READ_EEPROM(std::uint8_t address, std::uint16_t memoryAddress, std::uint8_t length);
};

class CM_MCS_WRITE_EEPROM : public LCmd {
public:
    static constexpr std::size_t MaxLength = 127;
    // Writes at most MaxLength bytes of data.
    CM_MCS_WRITE_EEPROM(std::uint8_t address, std::uint16_t memoryAddress,
                        std::span<const std::uint8_t> data);
};

// Payload order is block, preset, data although the constructor takes the preset first.
class CM_MCS_DOWNLOAD : public LCmd {
public:
    CM_MCS_DOWNLOAD(std::uint8_t address, std::uint8_t preset, std::uint8_t block,
                    std::span<const std::uint8_t> data);
};

class CM_MCS_PRESETNAME : public LCmd {
public:
    CM_MCS_PRESETNAME(std::uint8_t address, const NameBytes14& name);
};

class CM_MCS_PASS_SUBMIT : public LCmd {
public:
    CM_MCS_PASS_SUBMIT(std::uint8_t address, std::uint8_t kind, const PasswordBytes& password);
};

class CM_MCS_SET_LOCK : public LCmd {
public:
    CM_MCS_SET_LOCK(std::uint8_t address, const PasswordBytes& password);
};

class CM_MCS_COMP : public LCmd {
public:
    CM_MCS_COMP(std::uint8_t address, std::uint8_t channel, const CompressorRecord& record);
};

class CM_MCS_LOW_PASS : public LCmd {
public:
    CM_MCS_LOW_PASS(std::uint8_t address, std::uint8_t channel, std::uint16_t frequency,
                    std::uint8_t type);
};

class CM_MCS_HIGH_PASS : public LCmd {
public:
    CM_MCS_HIGH_PASS(std::uint8_t address, std::uint8_t channel, std::uint16_t frequency,
                     std::uint8_t type);
};

// gainAndFrequency: BandGainCode in the low 16 bits, FrequencyIndex in the high 16 bits;
// qAndType: QIndex in the low byte, band type in the high byte.
class CM_MCS_PEQ : public LCmd {
public:
    CM_MCS_PEQ(std::uint8_t address, std::uint8_t channel, std::uint8_t band,
               std::uint32_t gainAndFrequency, std::uint16_t qAndType, std::uint8_t bypass);
};

class CM_MCS_GAIN : public LCmd {
public:
    CM_MCS_GAIN(std::uint8_t address, std::uint8_t channel, std::uint16_t gain);
};

// The on byte is sent unchanged.
class CM_MCS_MUTE : public LCmd {
public:
    CM_MCS_MUTE(std::uint8_t address, std::uint8_t channel, std::uint8_t on);
};

// Sends 1 for any flag other than 0.
class CM_MCS_POLARITY : public LCmd {
public:
    CM_MCS_POLARITY(std::uint8_t address, std::uint8_t channel, std::uint8_t flag);
};

class CM_MCS_DELAY : public LCmd {
public:
    CM_MCS_DELAY(std::uint8_t address, std::uint8_t channel, std::uint16_t delay);
};

class CM_MCS_WORK_MODE : public LCmd {
public:
    CM_MCS_WORK_MODE(std::uint8_t address, std::uint8_t mode, std::uint8_t sineIndex);
};

// Carries the routing mask's low byte only.
class CM_MCS_MATRIX : public LCmd {
public:
    CM_MCS_MATRIX(std::uint8_t address, std::uint8_t channel, std::uint16_t mask);
};

class CM_MCS_CHANNEL_NAME : public LCmd {
public:
    CM_MCS_CHANNEL_NAME(std::uint8_t address, std::uint8_t channel, const NameBytes8& name);
};

class CM_MCS_GATE : public LCmd {
public:
    CM_MCS_GATE(std::uint8_t address, std::uint8_t channel, const GateRecord& record);
};

class CM_MCS_LIMIT : public LCmd {
public:
    CM_MCS_LIMIT(std::uint8_t address, std::uint8_t channel, const LimiterRecord& record);
};

class CM_MCS_MIX : public LCmd {
public:
    CM_MCS_MIX(std::uint8_t address, std::uint8_t channel, std::uint8_t input, std::uint16_t level);
};

class CM_MCS_GEQ : public LCmd {
public:
    CM_MCS_GEQ(std::uint8_t address, std::uint8_t channel, std::uint8_t band, std::uint16_t level);
};

}  // namespace kt58
