/*
 * Turns the text typed into a band table's frequency, Q or gain cell into an integer position and
 * the text the cell should then show, and formats positions back into those texts. ReadBandEntry
 * hands each field to its reader. Each reader strips unit spellings, refuses malformed input by
 * keeping the current position and its text, and otherwise converts through ValueScales. A
 * frequency position is a FrequencyIndex minus 170, a Q position is a QIndex, and a gain position
 * is dB times rules.gainStepsPerDb. SnapFrequencyPosition, NearestGainPosition and
 * TruncatedGainPosition map plotted values onto the same positions, and BandRules selects comma
 * handling, the Q range and the gain text form.
 */
#include "controls/BandEntry.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "platform/FloatFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kt58 {

namespace {

// Subtracted from a FrequencyIndex to give a frequency position, so position 0 is 1 kHz and index
// 0 is position -170.
constexpr int FrequencyPositionOffset = 170;  // FrequencyIndex of 1 kHz

// Holds a log-scale result within plus or minus 1e9 and maps NaN to 0, so the later truncation to
// an integer stays defined.
double Bounded(double value)
{
    constexpr double limit = 1e9;
    if (std::isnan(value)) return 0;
    return std::clamp(value, -limit, limit);
}

// Each spelling found anywhere drops the last two characters, whatever they are.
void DropSuffixes(std::string& text, const std::array<std::string_view, 4>& spellings)
{
    // Spellings are tested one after another on the already shortened text, so a text holding two
    // of them loses up to four characters.
    for (const auto spelling : spellings)
        if (text.find(spelling) != std::string::npos) text.erase(text.size() >= 2 ? text.size() - 2 : 0);
}

// An empty text passes, so every caller tests for emptiness itself.
bool OnlyCharacters(std::string_view text, std::string_view allowed)
{
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || allowed.find(c) != std::string_view::npos;
    });
}

// Digits and a point, with or without the comma that ends a number.
std::string_view NumberCharacters(const BandRules& rules) { return rules.commaEndsNumber ? ".," : "."; }

// Only the lone "0" is caught here; "0.0" or "00" passes and each reader deals with the zero it
// reads.
bool MalformedNumber(const std::string& text, const BandRules& rules)
{
    return text.empty() || text == "." || text == "0" || !OnlyCharacters(text, NumberCharacters(rules)) ||
           std::count(text.begin(), text.end(), '.') > 1;
}

// The cell keeps currentPosition and shows that position re-formatted, so it returns to the value
// it had before the typing.
BandEntry Refused(BandField field, int currentPosition, const BandRules& rules)
{
    return {false, currentPosition, BandFieldText(field, currentPosition, rules)};
}

// Example: "1.5kHz" loses "Hz", then the k and one more character, and reads 1.5 in kHz. That
// gives index 188 (187.55 rounded up), position 18, and the text "1.52KHz" of the snapped index.
BandEntry ReadFrequency(std::string text, int currentPosition, const BandRules& rules)
{
    DropSuffixes(text, {"HZ", "Hz", "hZ", "hz"});
    bool kHz = false;
    // Both cases are tested, so a text holding both k and K loses two characters.
    for (const char k : {'k', 'K'}) {
        if (text.find(k) == std::string::npos) continue;
        if (!text.empty()) text.pop_back();
        kHz = true;
    }
    if (MalformedNumber(text, rules)) return Refused(BandField::Frequency, currentPosition, rules);
    const double value = LeadingNumber(text);
    // LeadingNumber reads "0.0" or "00" as 0, which has no place on the logarithmic grid.
    if (value == 0) return Refused(BandField::Frequency, currentPosition, rules);
    const int index = FreqInputToIndex(value, kHz);
    return {true, index - FrequencyPositionOffset, TableFrequencyText(IndexToFreq(index))};
}

BandEntry ReadQ(const std::string& text, int currentPosition, const BandRules& rules)
{
    if (MalformedNumber(text, rules)) return Refused(BandField::Q, currentPosition, rules);
    double value = LeadingNumber(text);
    // Held to 0.4..128, the ends of the Q table, so here a zero becomes 0.4 instead of a refusal.
    if (rules.qHeldToTableRange) {
        if (value > 128) value = 128;
        else if (value <= 0.4) value = 0.4;
    } else if (value == 0) {
        // "0.0" or "00" is no Q, as "0" is not: the Q scale divides by it.
        return Refused(BandField::Q, currentPosition, rules);
    }
    // The clamp keeps the index in 0..100 for any value the table does not hold exactly.
    const int index = std::clamp(QToIndex(value), 0, SharedDefinitions::QIndexCount - 1);
    return {true, index, TableQText(index)};
}

BandEntry ReadGain(std::string text, int currentPosition, const BandRules& rules)
{
    DropSuffixes(text, {"DB", "Db", "dB", "db"});
    // One minus is allowed anywhere, but LeadingNumber only honours it in front, so "5-" reads 5.
    const std::string_view allowed = rules.commaEndsNumber ? ".,-" : ".-";
    if (text.empty() || text == "-" || text == "." || !OnlyCharacters(text, allowed) ||
        std::count(text.begin(), text.end(), '.') > 1 || std::count(text.begin(), text.end(), '-') > 1)
        return Refused(BandField::Gain, currentPosition, rules);
    const auto point = text.find('.');
    if (point != std::string::npos) {
        // A trailing point, as in "3.", is refused.
        if (point + 1 == text.size()) return Refused(BandField::Gain, currentPosition, rules);
        text.erase(point + 2);  // one decimal: -5.55 reads as -5.5
    }
    // Example: "-5.55" is cut to "-5.5", and with 10 steps per dB it becomes position -55.
    const double value = std::clamp(LeadingNumber(text), -12.0, 12.0);
    // The steps pass through a 32-bit float, so -0.3 gives -3 tenths.
    const int position = int(std::trunc(float(value * rules.gainStepsPerDb)));
    return {true, position, BandFieldText(BandField::Gain, position, rules)};
}

// The rounded magnitude split at the point. SnapFrequencyPosition adds one to whole only when
// firstDecimal exceeds 5.
struct RoundedPosition {
    long long whole = 0;  // magnitude
    int firstDecimal = 0;
};

// |x| rounded to the given decimals, as its whole part and first decimal.
RoundedPosition Rounded(double magnitude, int decimals, bool halvesAwayFromZero)
{
    std::string printed;
    // Rounds halves away from zero before printing; otherwise FormatFixed's own rounding decides.
    if (halvesAwayFromZero) {
        const double scale = std::pow(10.0, decimals);
        printed = FormatFixed(std::round(magnitude * scale) / scale, decimals);
    } else {
        printed = FormatFixed(magnitude, decimals);
    }
    RoundedPosition r;
    const auto point = printed.find('.');
    // Parses the digits before the point, or the whole text when there is none; a failed parse
    // leaves whole at 0.
    std::from_chars(printed.data(), printed.data() + std::min(point, printed.size()), r.whole);
    if (point != std::string::npos && point + 1 < printed.size()) r.firstDecimal = printed[point + 1] - '0';
    return r;
}

// For example, 0 for magnitudes below 1 and 3 for 170.2, so FifteenSignificant keeps 15
// significant digits.
int DigitsBeforePoint(double magnitude)
{
    int digits = 0;
    for (double m = std::trunc(magnitude); m >= 1; m /= 10) ++digits;
    return digits;
}

}  // namespace

BandEntry ReadBandEntry(BandField field, std::string_view typed, int currentPosition, const BandRules& rules)
{
    switch (field) {
    case BandField::Frequency: return ReadFrequency(std::string(typed), currentPosition, rules);
    case BandField::Q: return ReadQ(std::string(typed), currentPosition, rules);
    case BandField::Gain: return ReadGain(std::string(typed), currentPosition, rules);
    }
    // A field value outside the enum falls through to a refusal.
    return Refused(field, currentPosition, rules);
}

std::string BandFieldText(BandField field, int position, const BandRules& rules)
{
    switch (field) {
    case BandField::Frequency: return TableFrequencyText(PositionFrequency(position));
    case BandField::Q: return TableQText(position);
    // Example: gain position -55 with 10 steps per dB is -5.5 dB and shows as "-5.5dB" in the
    // OneDecimal form.
    case BandField::Gain: return GainText(position / double(rules.gainStepsPerDb), rules.gainForm);
    }
    return {};
}

std::string TableFrequencyText(double hz)
{
    if (hz >= 1000) return FormatFixed(hz * 0.001, 2, 4) + "KHz";
    return FormatFixed(hz, 1, 4) + "Hz";
}

// Uses the clamped table value, so an index outside 0..100 shows the nearest end.
std::string TableQText(int qIndex) { return FormatFixed(QTableValue(qIndex), 2); }

std::string TableGainText(double db) { return FormatFixed(db, 1) + "dB"; }

std::string GainText(double db, GainForm form)
{
    if (form == GainForm::OneDecimal) return TableGainText(db);
    return FloatToStrF(db, TStringFloatFormat::sffGeneral, 15, 0).toStdString() + "dB";
}

double PositionFrequency(int position) { return IndexToFreq(position + FrequencyPositionOffset); }

// Rounds the magnitude of the exact position x by the snap mode, then the sign is put back.
// Example: 1500 Hz gives x = 17.549; TwoDecimals prints "17.55", whose first decimal 5 does not
// exceed 5, so the position is 17.
int SnapFrequencyPosition(double hz, FrequencySnap snap)
{
    if (!(hz > 0)) return -FrequencyPositionOffset;  // nothing below the grid's first point
    const double x = Bounded(std::log(hz * 0.001) / std::log(SharedDefinitions::FrequencyStepRatio));
    const double magnitude = std::fabs(x);
    RoundedPosition r;
    switch (snap) {
    case FrequencySnap::TwoDecimals: r = Rounded(magnitude, 2, false); break;
    case FrequencySnap::ThreeSignificant:
        r = Rounded(magnitude, magnitude >= 100 ? 0 : magnitude >= 10 ? 1 : 2, true);
        break;
    case FrequencySnap::FifteenSignificant:
        r = Rounded(magnitude, std::max(0, 15 - DigitsBeforePoint(magnitude)), false);
        break;
    }
    const long long whole = r.whole + (r.firstDecimal > 5 ? 1 : 0);
    return int(x < 0 ? -whole : whole);
}

int NearestGainPosition(double db)
{
    // Hundredths truncated at extended precision: 0.6 dB gives 59, which then rounds up to 6.
    long double product = static_cast<long double>(db) * 100;
    if (std::isnan(product)) product = 0;
    // Keeps the conversion to long long defined.
    product = std::clamp(product, -1e11L, 1e11L);
    const auto hundredths = static_cast<long long>(std::trunc(product));
    const long long magnitude = std::llabs(hundredths);
    // Tenths round up only when the hundredths digit exceeds 5: 0.65 dB gives 65 hundredths and 6
    // tenths, 0.66 gives 7.
    const long long tenths = magnitude / 10 + (magnitude % 10 > 5 ? 1 : 0);
    return int(hundredths < 0 ? -tenths : tenths);
}

// Truncates toward zero: -0.35 dB at 10 steps per dB gives -3.
int TruncatedGainPosition(double db, int stepsPerDb) { return int(std::trunc(Bounded(db * stepsPerDb))); }

}  // namespace kt58
