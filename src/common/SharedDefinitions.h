#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Constants and fixed tables shared by every layer of the editor. One definition each.
namespace kt58::SharedDefinitions {

inline constexpr std::string_view ProgramTitle = "Brackwater Pro KT-58 DSP Processor Editor";
inline constexpr std::string_view VersionText = "V1.04";
// Chosen at build time (KT58_DEFAULT_DEVICE_ADDRESS): the product ships a private-network
// address, test and demo builds use 127.0.0.1.
extern const std::string_view DefaultDeviceAddress;

inline constexpr float SamplesPerMs = 96.0f;   // 96 kHz sample rate
inline constexpr float SpeedOfSound = 343.5f;  // metres per second
inline constexpr double FrequencyStepRatio = 1.023373891996775;  // 2^(1/30): one FrequencyIndex step
inline constexpr double GeqBandQ = 8.65;
inline constexpr double PeqQLow = 0.71;
inline constexpr double PeqQHigh = 3.0;
inline constexpr double PlotLeftMargin = 42.0;  // pixels left of a response plot's plot area
inline constexpr double PhaseHalfTurnDegrees = 180.0;
inline constexpr double PhaseHalfTurn = 18.0;   // 180 degrees in phase units of 10 degrees
// Spelled out rather than taken from <numbers>, which Qt 6.4's moc cannot parse.
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double PhaseScale = 18.0 / Pi;  // radians to phase units

// Unit spellings that typed entry strips before reading a number.
inline constexpr std::array<std::string_view, 4> DbSuffixes{"dB", "DB", "db", "Db"};
inline constexpr std::array<std::string_view, 4> TimeSuffixes{"ms", "Ms", "mS", "MS"};
inline constexpr std::array<std::string_view, 4> DelayMsSuffixes{"ms", "Ms", "mS", "MS"};
inline constexpr std::array<std::string_view, 2> MetreSuffixes{"m", "M"};
inline constexpr std::array<std::string_view, 4> FeetSuffixes{"ft", "Ft", "fT", "FT"};

// Compressor ratio by ratio index 0..15 as the state image stores it; 15 is "Limit".
inline constexpr int RatioCount = 16;
inline constexpr std::array<std::string_view, RatioCount> RatioNames{
    "1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0",
    "3.5", "4.0", "5.0", "6.0", "8.0", "10", "20", "Limit"};
inline constexpr std::array<double, RatioCount> RatioValues{
    1.0, 1.1, 1.3, 1.5, 1.7, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 8.0, 10.0, 20.0, 20.1};

// Crossover slope by slope index 0..20 (0 = off).
inline constexpr int SlopeCount = 21;
inline constexpr std::array<std::string_view, SlopeCount> SlopeNames{
    "  BYPASS   ", "BUTTER-06dB", "BESSEL-06dB", "BUTTER-12dB", "BESSEL-12dB", "LINK/R-12dB",
    "BUTTER-18dB", "BESSEL-18dB", "BUTTER-24dB", "BESSEL-24dB", "LINK/R-24dB", "BUTTER-30dB",
    "BESSEL-30dB", "BUTTER-36dB", "BESSEL-36dB", "LINK/R-36dB", "BUTTER-42dB", "BESSEL-42dB",
    "BUTTER-48dB", "BESSEL-48dB", "LINK/R-48dB"};

// Realisation row of each slope: 0 flat, 1 first order, 2..8 Butterworth order 2..8,
// 9..16 Bessel order 1..8, 17..20 Linkwitz-Riley 12/24/36/48 dB.
inline constexpr std::array<int, SlopeCount> RowOfSlope{
    0, 1, 9, 2, 10, 17, 3, 11, 4, 12, 18, 5, 13, 6, 14, 19, 7, 15, 8, 16, 20};

// Butterworth rows 2..8 (indexed by row): first-order flag, then up to four second-order
// coefficients a of s^2 + a s + 1; 0 ends the list.
inline constexpr int ButterworthFirstRow = 2;
inline constexpr std::array<std::array<float, 5>, 7> ButterworthFactors{{
    {0, 1.4142f, 0, 0, 0},
    {1, 1.0f, 0, 0, 0},
    {0, 0.7654f, 1.8478f, 0, 0},
    {1, 0.618f, 1.618f, 0, 0},
    {0, 0.5176f, 1.4142f, 1.9319f, 0},
    {1, 0.445f, 1.247f, 1.8019f, 0},
    {0, 0.3902f, 1.1111f, 1.6629f, 1.9616f},
}};

// Bessel rows 9..16: pair 0 = (a0 of a first-order factor 1 + a0 s, unused), pairs 1..4 =
// (a, b) of 1 + a s + b s^2; a zero coefficient means no factor.
inline constexpr int BesselFirstRow = 9;
using BesselRow = std::array<std::array<float, 2>, 5>;
inline constexpr std::array<BesselRow, 8> BesselFactors{{
    {{{1.0f, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 0}, {1.3617f, 0.618f}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0.756f, 0}, {0.9996f, 0.4772f}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0, 0}, {1.3397f, 0.4889f}, {0.7743f, 0.389f}, {0, 0}, {0, 0}}},
    {{{0.6656f, 0}, {1.1402f, 0.4128f}, {0.6216f, 0.3245f}, {0, 0}, {0, 0}}},
    {{{0, 0}, {1.2217f, 0.3887f}, {0.9686f, 0.3505f}, {0.5131f, 0.2756f}, {0, 0}}},
    {{{0.5937f, 0}, {1.0944f, 0.3395f}, {0.8304f, 0.3011f}, {0.4332f, 0.2381f}, {0, 0}}},
    {{{0, 0}, {1.1112f, 0.3126f}, {0.9754f, 0.2979f}, {0.7202f, 0.2621f}, {0.3728f, 0.2087f}}},
}};

// Parametric-EQ band type 0..8 ("Peak" .. "Allpass2") to filter-section type.
inline constexpr int PeqTypeCount = 9;
inline constexpr std::array<int, PeqTypeCount> PeqSectionType{1, 2, 3, 8, 5, 9, 4, 7, 17};

inline constexpr int GeqBandCount = 31;
inline constexpr std::array<float, GeqBandCount> GeqCentres{
    20, 25, 31.5f, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

// Q by QIndex 0..100 (1.0 at 16, 3.0 at 35).
inline constexpr int QIndexCount = 101;
inline constexpr std::array<float, QIndexCount> QTable{
    0.40f, 0.42f, 0.45f, 0.47f, 0.50f, 0.53f, 0.56f, 0.59f, 0.63f, 0.67f,
    0.71f, 0.75f, 0.79f, 0.84f, 0.89f, 0.94f, 1.0f, 1.06f, 1.12f, 1.19f,
    1.26f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f,
    2.2f, 2.4f, 2.5f, 2.7f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f, 3.8f,
    4.0f, 4.2f, 4.5f, 4.8f, 5.0f, 5.3f, 5.7f, 6.0f, 6.3f, 6.7f,
    7.1f, 7.6f, 8.0f, 8.5f, 9.0f, 9.5f, 10.1f, 10.7f, 11.3f, 12.0f,
    12.7f, 13.5f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 21.0f,
    23.0f, 24.0f, 25.0f, 27.0f, 29.0f, 30.0f, 32.0f, 34.0f, 36.0f, 38.0f,
    40.0f, 43.0f, 45.0f, 48.0f, 51.0f, 54.0f, 57.0f, 60.0f, 64.0f, 68.0f,
    72.0f, 76.0f, 81.0f, 85.0f, 91.0f, 96.0f, 102.0f, 108.0f, 114.0f, 121.0f,
    128.0f};

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace Colour {
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Fuchsia{255, 0, 255};
inline constexpr Rgb Aqua{0, 255, 255};
inline constexpr Rgb Lime{0, 255, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb SkyBlue{166, 202, 240};
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb Teal{0, 128, 128};
inline constexpr Rgb Maroon{128, 0, 0};
inline constexpr Rgb Cream{255, 251, 240};
inline constexpr Rgb Olive{128, 128, 0};
inline constexpr Rgb Gray{128, 128, 128};
inline constexpr Rgb Navy{0, 0, 128};
}  // namespace Colour

// Marker colours: a 14-colour cycle, four times.
inline constexpr std::array<Rgb, 56> BlockColours = [] {
    constexpr std::array<Rgb, 14> cycle{Colour::Red, Colour::Yellow, Colour::Fuchsia, Colour::Aqua,
                                        Colour::Lime, Colour::Blue, Colour::SkyBlue, Colour::Purple,
                                        Colour::Teal, Colour::Maroon, Colour::Cream, Colour::Olive,
                                        Colour::Gray, Colour::Navy};
    std::array<Rgb, 56> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = cycle[i % cycle.size()];
    return all;
}();

// Curve colours; entries 0..8 are the channel colours InA..Out6.
inline constexpr std::array<Rgb, 17> CurveColours{
    Colour::Purple, Colour::Olive, Colour::Teal, Colour::Red, Colour::Lime, Colour::Yellow,
    Colour::Blue, Colour::Fuchsia, Colour::Aqua, Colour::SkyBlue, Colour::Cream, Colour::Purple,
    Colour::Olive, Colour::Purple, Colour::Olive, Colour::Teal, Colour::Maroon};

// Level-meter zone thresholds in dB.
inline constexpr std::array<float, 9> MeterThresholdsA{-50, -30, -20, -10, -5, 0, 5, 12, 15};
inline constexpr std::array<float, 8> MeterThresholdsB{-50, -20, -10, -5, 0, 5, 12, 14};

}  // namespace kt58::SharedDefinitions
