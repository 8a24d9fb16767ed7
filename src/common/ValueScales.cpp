#include "common/ValueScales.h"

#include "common/DeviceRecords.h"
#include "common/SharedDefinitions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

// Keeps a computed index or code inside the int range before it is truncated: none of the
// scales has a meaning that far out, and callers clamp to their own range anyway.
template <typename Real>
Real Bounded(Real value)
{
    constexpr Real limit = 1e9;
    if (std::isnan(value)) return 0;
    return std::clamp(value, -limit, limit);
}

// prefix + number + suffix, built by appending (an insert at the front of a temporary, as in
// "+" + text, draws a bogus -Wrestrict from GCC 12).
std::string Affixed(std::string_view prefix, const std::string& number, std::string_view suffix)
{
    std::string text;
    text.reserve(prefix.size() + number.size() + suffix.size());
    text.append(prefix).append(number).append(suffix);
    return text;
}

}  // namespace

std::string FormatFixed(long double value, int precision, int width)
{
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc{}) return {};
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
    // Formed left to right in extended precision and truncated once: rounding to a double on
    // the way lifts a distance just short of a whole sample onto it (1.603 m is 447.99... samples).
    const long double perMs = sd::SamplesPerMs;
    const long double sound = sd::SpeedOfSound;
    const long double v = value;
    long double samples = 0;
    switch (unit) {
    case 0: samples = v * perMs; break;
    case 1: samples = v * perMs * 1000 / sound; break;
    default: samples = v * perMs * 1000 / sound * 0.30480370641307L; break;
    }
    return int(std::trunc(Bounded(samples)));
}

int QToIndex(double q)
{
    if (!(q > 0)) return 0;  // no Q at or below zero occurs; the index nearest to one
    double b = Bounded(std::log(128.0 / q) / std::log(1.0596));
    // Rounding is decided on the value printed with ten decimals, as the device's scale was.
    const std::string printed = FormatFixed(b, 10);
    const auto point = printed.find('.');
    if (point != std::string::npos && point + 1 < printed.size() && printed[point + 1] > '4') b += 1;
    return 100 - int(std::trunc(b));
}

int GainToBandGainCode(double gainDb)
{
    const double tenths = gainDb * 10.0;
    return int(std::trunc(Bounded(tenths))) + 120;
}

int FreqToIndex(double frequency)
{
    if (!(frequency > 0)) return int(-Bounded(HUGE_VAL));  // below every grid frequency
    const double a = Bounded(std::log(frequency * 0.001) / std::log(sd::FrequencyStepRatio) + 170);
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
    if (position >= 0) return Affixed("+", FormatFixed(position * 0.1, 1, 3), "dB");
    const float m = float(-position);
    // The tenth is formed at full precision and then held as a 32-bit float.
    const float shown = m > 200 ? (m - 200) * 0.5f + 20 : float(static_cast<long double>(m) * 0.1L);
    return Affixed("-", FormatFixed(shown, 1, 3), "dB");
}

double QTableValue(int qIndex)
{
    return sd::QTable[std::size_t(std::clamp(qIndex, 0, sd::QIndexCount - 1))];
}

int FreqInputToIndex(double value, bool kHz)
{
    if (kHz) value *= 1000;
    const double a = std::log(value * 0.001) / std::log(sd::FrequencyStepRatio) + 170;
    if (!(a > 0)) return 0;  // also a zero, negative or unreadable value
    if (a >= MaxFrequencyIndex) return MaxFrequencyIndex;
    const int i = int(std::trunc(a));
    return std::min(a - i > 0.5 ? i + 1 : i, MaxFrequencyIndex);
}

double LeadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const std::size_t start = pos;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos, ++digits;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos, ++digits;
    }
    if (digits == 0) return 0;
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + pos, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: a non-zero digit before the point means the
        // former ("999...9"), none the latter ("0.000...01").
        const std::string_view number = text.substr(start, pos - start);
        const std::string_view whole = number.substr(0, number.find('.'));
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        value = large ? std::numeric_limits<double>::max() : 0;
    }
    return negative ? -value : value;
}

std::string FrequencyReadout(double frequency)
{
    if (frequency >= 1000) return FormatFixed(frequency * 0.001, 2, 4) + "KHz";
    return FormatFixed(frequency, 1, 4) + "Hz";
}

std::string FrequencyText(double frequency)
{
    // Built by appending: GCC 12 at -O3 warns falsely on a literal + temporary string here.
    std::string text(frequency >= 1000 ? "" : " ");
    text += FrequencyReadout(frequency);
    return text;
}

std::string BandGainText(int code)
{
    const double gain = (code - 120) * 0.1;
    if (code >= 120) return Affixed("+", FormatFixed(gain, 1, 3), "dB");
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
