/*
 * Parses typed dynamics values into control positions and formats positions back into text, with
 * one stateless instance per rule. Position receives the text with its suffix already stripped,
 * the text as typed (used for ratios), and the sibling control's range and position. It returns
 * none for text it rejects, and also for a value equal to the sibling's present position, so an
 * unchanged entry causes no change. Decibel texts are normalised by their first decimal before
 * they are read and clamped.
 */
#include "editors/DynamicsEntry.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "editors/ControlTexts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

constexpr std::array<std::string_view, 4> DecibelSuffixes = sd::DbSuffixes;
constexpr std::array<std::string_view, 4> MillisecondSuffixes = sd::TimeSuffixes;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text passes, so callers reject empty input first.
bool OnlyOf(std::string_view text, std::string_view allowed)
{
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return IsDigit(c) || allowed.find(c) != std::string_view::npos; });
}

// Leading blanks, an optional sign, then digits only, within the signed 32-bit range.
std::optional<long long> WholeNumber(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+') ++pos;
    if (pos == text.size()) return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        // Stopping once the value passes INT_MAX + 1 keeps long digit runs from overflowing while
        // still letting "-2147483648" reach the range check. Example: "  -12" gives -12, but "12 "
        // is rejected at its trailing blank.
        if (value > 1LL + INT_MAX) return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return value;
}

// The whole number a text begins with: blanks, an optional sign, digits; saturated to the
// int range; 0 without digits.
long long LeadingWhole(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    // Each step saturates at INT_MAX, so a negative text saturates at -INT_MAX.
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) value = std::min<long long>(value * 10 + (text[pos] - '0'), INT_MAX);
    return negative ? -value : value;
}

std::optional<int> RatioIndex(std::string_view stripped, std::string_view typed)
{
    if (stripped.empty() || stripped == ":" || stripped == ".") return std::nullopt;
    if (!OnlyOf(stripped, ":.")) return std::nullopt;
    const auto count = [&](char c) { return std::count(stripped.begin(), stripped.end(), c); };
    const bool colon = count(':') == 1;
    // At most one colon and one point are allowed, and a colon form must start with "1".
    if (count('.') > 1 || count(':') > 1 || (colon && stripped.front() != '1')) return std::nullopt;
    // "1:x": the number is read from the text as typed, its first two characters taken as "1:".
    const std::string_view number = colon ? typed.substr(std::min<std::size_t>(2, typed.size())) : stripped;
    const std::size_t dot = number.find('.');
    // Without a point the number must not be empty, so "1:" is rejected; with a point, the point
    // must not end the number, so "4." is rejected.
    if (dot == std::string_view::npos ? number.empty() : dot + 1 == number.size()) return std::nullopt;
    const double x = LeadingNumber(number);
    const auto at = std::find_if(sd::RatioValues.begin(), sd::RatioValues.end(), [&](double r) { return r >= x; });
    // A number above every table ratio gives the last index.
    return at == sd::RatioValues.end() ? sd::RatioCount - 1 : int(at - sd::RatioValues.begin());
}

std::optional<int> Milliseconds(std::string_view stripped, const EntryRange& sibling)
{
    if (stripped.empty() || !IsNumericText(stripped)) return std::nullopt;
    // A point, comma or blank ends the number: "12.9" is 12 ms.
    const long long ms = std::clamp<long long>(LeadingWhole(stripped), sibling.minimum + 1LL, sibling.maximum + 1LL);
    if (ms - 1 == sibling.position) return std::nullopt;
    return int(ms - 1);
}

}  // namespace

const DynamicsEntry& DynamicsEntry::Of(Rule rule)
{
    // Function-local statics: one instance per rule, built on first use and shared by every
    // caller.
    static const DynamicsEntry threshold(Rule::Threshold);
    static const DynamicsEntry knee(Rule::Knee);
    static const DynamicsEntry ratio(Rule::Ratio);
    static const DynamicsEntry milliseconds(Rule::Milliseconds);
    switch (rule) {
    case Rule::Threshold: return threshold;
    case Rule::Knee: return knee;
    case Rule::Ratio: return ratio;
    // Milliseconds, and any value outside the enum, fall through to the milliseconds instance.
    case Rule::Milliseconds: break;
    }
    return milliseconds;
}

std::span<const std::string_view> DynamicsEntry::Suffixes() const
{
    if (rule == Rule::Milliseconds) return MillisecondSuffixes;
    return DecibelSuffixes;
}

std::optional<int> DynamicsEntry::Position(std::string_view stripped, std::string_view typed,
                                           const EntryRange& sibling) const
{
    switch (rule) {
    case Rule::Threshold:
    // Decibels takes its own copy of the text because it may rewrite it.
    case Rule::Knee: return Decibels(std::string(stripped), sibling);
    case Rule::Ratio: return RatioIndex(stripped, typed);
    case Rule::Milliseconds: break;
    }
    return Milliseconds(stripped, sibling);
}

std::optional<int> DynamicsEntry::Decibels(std::string text, const EntryRange& sibling) const
{
    if (text.empty() || text == "-" || text == ".") return std::nullopt;
    if (!OnlyOf(text, ".,-+ ")) return std::nullopt;
    if (std::count(text.begin(), text.end(), '.') > 1 || std::count(text.begin(), text.end(), '-') > 1)
        return std::nullopt;
    // The first decimal decides: 0-4 drop the decimals (the whole part must then be a plain
    // whole number), 5 keeps them, 6-9 keep that one decimal alone.
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        // A point must be followed by a digit, so "3." and "3.x" give none.
        if (dot + 1 == text.size() || !IsDigit(text[dot + 1])) return std::nullopt;
        const char d = text[dot + 1];
        if (d <= '4') {
            const std::optional<long long> whole = WholeNumber(std::string_view(text).substr(0, dot));
            if (!whole) return std::nullopt;
            // Example: "-12.3" becomes "-12", which is position -24. "-12.5" stays as typed and
            // gives -25. "-12.7" also stays and gives -25.4, truncated to -25 (-12.5 dB). "12.99"
            // is cut to "12.9", which gives 25.8, truncated to 25.
            text = std::to_string(*whole);
        } else if (d >= '6') {
            text.resize(dot + 2);
        }
    }
    const bool threshold = rule == Rule::Threshold;
    const int low = threshold ? -90 : 0;
    const int high = threshold ? 20 : 12;
    double x = LeadingNumber(text);
    // Out-of-range values are held at the range's ends: -90..20 dB for thresholds, 0..12 dB for
    // knees.
    if (x < low) x = low;
    else if (x > high) x = high;
    // Positions are half decibels for thresholds, whole decibels for knees.
    const double position = x * (threshold ? 2 : 1);
    // The comparison is made before truncation, so a value such as -25.4 never matches a sibling
    // at -25 and is still applied.
    if (double(sibling.position) == position) return std::nullopt;
    return int(std::trunc(position));
}

QString DynamicsEntry::Text(int position) const
{
    switch (rule) {
    case Rule::Threshold: return texts::Threshold(position);
    case Rule::Knee: return texts::Knee(position);
    case Rule::Ratio: return texts::Ratio(position);
    case Rule::Milliseconds: break;
    }
    // Unpadded on every page: "51ms", not the change handlers' " 51ms".
    return texts::GateTime(position);
}

}  // namespace kt58
