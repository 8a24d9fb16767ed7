#pragma once

#include "common/DeviceRecords.h"
#include "link/Commands.h"
#include "model/DeviceStateImage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kt58 {

class ModelHost;

// The editor's model of the device parameters: the state image, the stored-preset flags and
// names, the unit information block and the stored presets read from the device. Every edit
// goes through a setter, which stores the value for the channel's link group and sends one
// command for the edited channel unless the host is filling its controls.
//
// GUI thread only. Values are raw device codes; the model neither converts nor clamps them.
// Channel and band arguments outside their range are ignored (nothing is written or sent).
class LUnitControl {
public:
    static constexpr int PresetCount = 20;
    static constexpr std::size_t UnitInfoSize = 18;
    static constexpr std::size_t ChunkSize = 50;
    static constexpr int ChunkCount = 22;
    static constexpr std::size_t StoredRecordSize = 1081;  // preset number + image bytes 0..1079

    using StoredPresetRecord = std::array<std::uint8_t, StoredRecordSize>;
    using UnitInfoBlock = std::array<std::uint8_t, UnitInfoSize>;

    explicit LUnitControl(ModelHost& host);

    void LoadDefaults();

    // Getters.
    std::uint16_t GetGain(int channel) const;
    std::uint16_t GetDelay(int channel) const;
    bool IsPeqBandBypassed(int channel, int band) const;
    PeqBandRecord GetDefaultPeqBand(int channel, int band) const;
    std::uint16_t GetDefaultGeqBand(int input, int band) const;
    PeqBandRecord GetPeqBand(int channel, int band) const;
    std::uint16_t GetGeqBand(int input, int band) const;
    CompressorRecord GetCompressor(int output) const;
    LimiterRecord GetLimiter(int output) const;
    GateRecord GetGate(int input) const;
    CrossoverRecord GetCrossover(int channel) const;
    bool GetPolarity(int channel) const;
    bool IsMuted(int channel) const;
    std::uint16_t GetLinkGroup(int channel) const;
    std::uint16_t GetLinkMask(int channel) const;
    NameBytes14 GetProgramName() const;
    NameBytes8 GetChannelName(int channel) const;
    std::uint16_t GetDelayUnit() const;
    std::uint16_t GetPeqBypassMask(int channel) const;
    std::uint16_t GetGeqBypassMask() const;
    std::uint16_t GetMatrixMask(int output) const;
    std::uint16_t GetMixLevel(int output, int input) const;
    std::uint16_t GetTestMode() const;
    std::uint16_t GetSineFreqIndex() const;
    bool IsPresetStored(int preset) const;
    void MarkPresetStored(int preset);

    // Setters that follow the link group and send.
    void SetCompressor(int output, CompressorRecord record);
    void SetLimiter(int output, LimiterRecord record);
    void SetGate(int input, GateRecord record);
    void SetPolarity(int channel, std::uint8_t value);
    void SetPeqBand(int channel, int band, std::uint32_t gainAndFrequency, std::uint16_t qAndType,
                    std::uint8_t bypass);
    void SetGeqBand(int input, int band, std::uint16_t level);
    void SetHighPass(int channel, CrossoverRecord record);
    void SetLowPass(int channel, CrossoverRecord record);
    void SetGain(int channel, std::uint16_t gain);
    void SetDelay(int channel, std::uint16_t delay);
    void SetMute(int channel, std::uint8_t on);

    // Setters for one channel only.
    void SetDelayUnit(std::uint16_t unit);
    void SetMatrix(int output, int input, int on);
    void SetMixLevel(int output, int input, std::uint16_t level);
    void SetLinkMask(int channel, std::uint16_t mask);
    void SetChannelName(int channel, const NameBytes8& name);

    // Store only; never send.
    void SetProgramName(const NameBytes14& name);
    void SetPeqBypassMask(int channel, std::uint16_t mask);
    void SetGeqBypassMask(std::uint16_t mask);
    void CopyChannel(int source, int destination);

    // Decoding of device replies. Each returns false, and changes nothing, for a payload that
    // is too short or carries an index out of range.
    bool SetPresetFlags(std::span<const std::uint8_t> payload);
    void ResetPresetNames();
    bool SetPresetName(std::span<const std::uint8_t> payload);
    bool OnStateChunk(std::span<const std::uint8_t> payload);
    bool OnPresetChunk(int preset, std::span<const std::uint8_t> payload);
    bool SetUnitInfo(std::span<const std::uint8_t> payload);
    const std::string& GetPresetName(int preset) const;

    // Preset file body: identification text and image bytes 2..1069.
    std::vector<std::uint8_t> ToPresetText() const;
    // Stores a preset file body (at least 1068 bytes) and sends every parameter, appended.
    void LoadAndSendAll(std::span<const std::uint8_t> body);

    const UnitInfoBlock& GetUnitInfo() const { return unitInfo; }
    const StoredPresetRecord& GetStoredPreset(int preset) const;  // preset 1..20

    const DeviceStateImage& Image() const { return image; }
    DeviceStateImage& Image() { return image; }

private:
    template <typename Store>
    void ForGroup(int channel, Store&& store);
    void Send(const LCmd& command, bool append);
    std::uint8_t Address() const;

    ModelHost& host;
    DeviceStateImage image;
    std::array<std::uint8_t, PresetCount> presetStored{};
    UnitInfoBlock unitInfo{};
    std::array<std::uint8_t, ChunkSize * ChunkCount> chunkBuffer{};
    std::array<StoredPresetRecord, PresetCount> storedPresets{};
    std::array<std::string, PresetCount> presetNames;
};

}  // namespace kt58
