#pragma once

#include <cstdint>

// The fixed records of the device state image. Fields hold the raw device codes: the model
// neither converts nor clamps them.
namespace kt58 {

// The device's top codes of the fields below; a code above its top is clamped where it is shown
// or computed with.
inline constexpr int MaxFrequencyIndex = 300;  // 20.16 kHz
inline constexpr int MaxBandGainCode = 240;    // +12 dB

struct PeqBandRecord {
    std::uint16_t gain = 0;       // BandGainCode, 120 = 0 dB
    std::uint16_t frequency = 0;  // FrequencyIndex
    std::uint8_t q = 0;           // QIndex
    std::uint8_t type = 0;        // band type 0..8
    friend bool operator==(const PeqBandRecord&, const PeqBandRecord&) = default;
};

// A dynamics threshold code counts half decibels from -90 dB: the code of 0 dB, and the top.
inline constexpr int ThresholdCodeOfZeroDb = 180;
inline constexpr int MaxThresholdCode = 220;  // +20 dB; a limiter set there never acts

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
