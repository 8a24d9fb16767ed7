#include "common/ValueScales.h"

#include "common/SharedDefinitions.h"

#include <charconv>
#include <cmath>

namespace kt58 {

namespace sd = SharedDefinitions;

std::string FormatFixed(long double value, int precision, int width)
{
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text(buffer, result.ptr);
    if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

bool IsNumericText(std::string_view text)
{
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

int DelayToSamples(double value, int unit)
{
    const long double v = value;
    switch (unit) {
    case 0: return int(std::trunc(v * 96));
    case 1: return int(std::trunc(v * 96 * 1000 / 343.5L));
    default: return int(std::trunc(v * 96 * 1000 / 343.5L * 0.30480370641307L));
    }
}

int QToIndex(double q)
{
    double b = std::log(128.0 / q) / std::log(1.0596);
    // Rounding is decided on the value printed with ten decimals, as the original scale was.
    const std::string printed = FormatFixed(b, 10);
    const auto point = printed.find('.');
    if (point != std::string::npos && point + 1 < printed.size() && printed[point + 1] > '4') b += 1;
    return 100 - int(std::trunc(b));
}

int GainToBandGainCode(double gainDb)
{
    const double tenths = gainDb * 10.0;
    return int(std::trunc(tenths)) + 120;
}

int FreqToIndex(double frequency)
{
    const double a = std::log(frequency * 0.001) / std::log(sd::FrequencyStepRatio) + 170;
    const int i = int(std::trunc(a));
    return a - i > 0.5 ? i + 1 : i;
}

double IndexToFreq(int index) { return 1000.0 * std::pow(sd::FrequencyStepRatio, index - 170); }

double BandGainCodeToGain(int code) { return (code - 120) * 0.1; }

double IndexToQ(std::uint8_t index)
{
    const double q = 128.0 / std::pow(1.0594, 100 - int(index));
    const std::string printed = FormatFixed(q, 2);
    double rounded = 0;
    std::from_chars(printed.data(), printed.data() + printed.size(), rounded);
    return rounded;
}

std::string MixGainText(int position)
{
    if (position >= 0) return "+" + FormatFixed(position * 0.1, 1, 3) + "dB";
    const float m = float(-position);
    const float shown = m > 200 ? (m - 200) * 0.5f + 20 : m * 0.1f;
    return "-" + FormatFixed(shown, 1, 3) + "dB";
}

std::string FrequencyText(double frequency)
{
    if (frequency >= 1000) return FormatFixed(frequency * 0.001, 2, 4) + "KHz";
    return " " + FormatFixed(frequency, 1, 4) + "Hz";
}

std::string BandGainText(int code)
{
    const double gain = (code - 120) * 0.1;
    if (code >= 120) return "+" + FormatFixed(gain, 1, 3) + "dB";
    return FormatFixed(gain, 1, 4) + "dB";
}

std::string QText(int qIndex)
{
    if (qIndex < 0 || qIndex >= sd::QIndexCount) return {};
    return FormatFixed(sd::QTable[std::size_t(qIndex)], 2, 3);
}

std::string DelayText(int samples, int unit)
{
    const long double perMs = sd::SamplesPerMs;
    const long double sound = sd::SpeedOfSound;
    const long double s = samples;
    switch (unit) {
    case 0: return FormatFixed(s / perMs, 3, 4) + "ms";
    case 1: return FormatFixed(s * sound / perMs * 0.001L, 3, 4) + "m";
    default: return FormatFixed(s * sound / perMs * 3.2808L * 0.001L, 3, 4) + "ft";
    }
}

}  // namespace kt58
