#include "controls/BandEntry.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kt58 {

namespace {

constexpr int FrequencyPositionOffset = 170;  // FrequencyIndex of 1 kHz

double Bounded(double value)
{
    constexpr double limit = 1e9;
    if (std::isnan(value)) return 0;
    return std::clamp(value, -limit, limit);
}

// Each spelling found anywhere drops the last two characters, whatever they are.
void DropSuffixes(std::string& text, const std::array<std::string_view, 4>& spellings)
{
    for (const auto spelling : spellings)
        if (text.find(spelling) != std::string::npos) text.erase(text.size() >= 2 ? text.size() - 2 : 0);
}

bool OnlyCharacters(std::string_view text, std::string_view allowed)
{
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || allowed.find(c) != std::string_view::npos;
    });
}

BandEntry Refused(BandField field, int currentPosition)
{
    return {false, currentPosition, BandFieldText(field, currentPosition)};
}

BandEntry ReadFrequency(std::string text, int currentPosition)
{
    DropSuffixes(text, {"HZ", "Hz", "hZ", "hz"});
    bool kHz = false;
    for (const char k : {'k', 'K'}) {
        if (text.find(k) == std::string::npos) continue;
        if (!text.empty()) text.pop_back();
        kHz = true;
    }
    if (text.empty() || text == "." || text == "0" || !OnlyCharacters(text, ".,") ||
        std::count(text.begin(), text.end(), '.') > 1)
        return Refused(BandField::Frequency, currentPosition);
    const double value = LeadingNumber(text);
    if (value == 0) return Refused(BandField::Frequency, currentPosition);
    const int index = FreqInputToIndex(value, kHz);
    return {true, index - FrequencyPositionOffset, TableFrequencyText(IndexToFreq(index))};
}

BandEntry ReadQ(const std::string& text, int currentPosition)
{
    if (text.empty() || text == "." || text == "0" || !OnlyCharacters(text, ".,") ||
        std::count(text.begin(), text.end(), '.') > 1)
        return Refused(BandField::Q, currentPosition);
    double value = LeadingNumber(text);
    if (value > 128) value = 128;
    else if (value <= 0.4) value = 0.4;
    const int index = std::clamp(QToIndex(value), 0, SharedDefinitions::QIndexCount - 1);
    return {true, index, TableQText(index)};
}

BandEntry ReadGain(std::string text, int currentPosition)
{
    DropSuffixes(text, {"DB", "Db", "dB", "db"});
    if (text.empty() || text == "-" || text == "." || !OnlyCharacters(text, ".,-") ||
        std::count(text.begin(), text.end(), '.') > 1 || std::count(text.begin(), text.end(), '-') > 1)
        return Refused(BandField::Gain, currentPosition);
    const auto point = text.find('.');
    if (point != std::string::npos) {
        if (point + 1 == text.size()) return Refused(BandField::Gain, currentPosition);
        text.erase(point + 2);  // one decimal: -5.55 reads as -5.5
    }
    const double value = std::clamp(LeadingNumber(text), -12.0, 12.0);
    // The tenths pass through a 32-bit float, so -0.3 gives -3.
    const int position = int(std::trunc(float(value * 10)));
    return {true, position, TableGainText(position / 10.0)};
}

}  // namespace

BandEntry ReadBandEntry(BandField field, std::string_view typed, int currentPosition)
{
    switch (field) {
    case BandField::Frequency: return ReadFrequency(std::string(typed), currentPosition);
    case BandField::Q: return ReadQ(std::string(typed), currentPosition);
    case BandField::Gain: return ReadGain(std::string(typed), currentPosition);
    }
    return Refused(field, currentPosition);
}

std::string BandFieldText(BandField field, int position)
{
    switch (field) {
    case BandField::Frequency: return TableFrequencyText(PositionFrequency(position));
    case BandField::Q: return TableQText(position);
    case BandField::Gain: return TableGainText(position / 10.0);
    }
    return {};
}

std::string TableFrequencyText(double hz)
{
    if (hz >= 1000) return FormatFixed(hz * 0.001, 2, 4) + "KHz";
    return FormatFixed(hz, 1, 4) + "Hz";
}

std::string TableQText(int qIndex) { return FormatFixed(QTableValue(qIndex), 2); }

std::string TableGainText(double db) { return FormatFixed(db, 1) + "dB"; }

double PositionFrequency(int position) { return IndexToFreq(position + FrequencyPositionOffset); }

int SnapFrequencyPosition(double hz)
{
    if (!(hz > 0)) return -FrequencyPositionOffset;  // nothing below the grid's first point
    const double x = Bounded(std::log(hz * 0.001) / std::log(SharedDefinitions::FrequencyStepRatio));
    // The step is decided on the position printed with two decimals.
    std::string printed = FormatFixed(x, 2);
    const auto point = printed.find('.');
    if (point != std::string::npos && point + 1 < printed.size() && printed[point + 1] > '5') {
        const double shown = LeadingNumber(printed);
        printed = FormatFixed(shown < 0 ? shown - 1 : shown + 1, 2);
    }
    const std::string whole = printed.substr(0, printed.find('.'));
    int position = 0;
    const char* first = whole.data();
    if (!whole.empty() && whole.front() == '-') ++first;
    std::from_chars(first, whole.data() + whole.size(), position);
    return whole.front() == '-' ? -position : position;
}

int NearestGainPosition(double db)
{
    // Hundredths truncated at extended precision: 0.6 dB gives 59, which then rounds up to 6.
    long double product = static_cast<long double>(db) * 100;
    if (std::isnan(product)) product = 0;
    product = std::clamp(product, -1e11L, 1e11L);
    const auto hundredths = static_cast<long long>(std::trunc(product));
    const long long magnitude = std::llabs(hundredths);
    const long long tenths = magnitude / 10 + (magnitude % 10 > 5 ? 1 : 0);
    return int(hundredths < 0 ? -tenths : tenths);
}

int TruncatedGainPosition(double db) { return int(std::trunc(Bounded(db * 10))); }

}  // namespace kt58
