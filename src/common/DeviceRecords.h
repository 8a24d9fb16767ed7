#pragma once

#include <cstdint>

// The fixed records of the device state image. Fields hold the raw device codes: the model
// neither converts nor clamps them.
namespace kt58 {

struct PeqBandRecord {
    std::uint16_t gain = 0;       // BandGainCode, 120 = 0 dB
    std::uint16_t frequency = 0;  // FrequencyIndex
    std::uint8_t q = 0;           // QIndex
    std::uint8_t type = 0;        // band type 0..8
    friend bool operator==(const PeqBandRecord&, const PeqBandRecord&) = default;
};

struct GateRecord {
    std::uint16_t attack = 0, release = 0, hold = 0, threshold = 0;
    friend bool operator==(const GateRecord&, const GateRecord&) = default;
};

struct CompressorRecord {
    std::uint16_t ratio = 0, attack = 0, release = 0, knee = 0, threshold = 0;
    friend bool operator==(const CompressorRecord&, const CompressorRecord&) = default;
};

struct LimiterRecord {
    std::uint16_t attack = 0, release = 0, knee = 0, threshold = 0;
    friend bool operator==(const LimiterRecord&, const LimiterRecord&) = default;
};

struct CrossoverRecord {
    std::uint16_t highPassFrequency = 0;  // FrequencyIndex of the low cut
    std::uint16_t lowPassFrequency = 0;   // FrequencyIndex of the high cut
    std::uint8_t highPassType = 0;        // slope index 0..20, 0 = off
    std::uint8_t lowPassType = 0;
    friend bool operator==(const CrossoverRecord&, const CrossoverRecord&) = default;
};

}  // namespace kt58
