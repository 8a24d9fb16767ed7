/*
 * Text checks on single-byte strings that typed entries share: a digit test, a whole-number parse
 * bounded to the signed 32-bit range, and a loose signed-decimal check.
 */
#include "editors/EntryText.h"

#include <algorithm>
#include <climits>

namespace kt58::entrytext {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool OnlyOf(std::string_view text, std::string_view allowed)
{
    return std::all_of(text.begin(), text.end(),
                       [&](char c) { return IsDigit(c) || allowed.find(c) != std::string_view::npos; });
}

std::optional<long long> WholeNumber(std::string_view text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    const bool negative = text[pos] == '-';
    // Only one sign is skipped, so a second sign such as "+-5" fails in the digit loop below.
    if (text[pos] == '-' || text[pos] == '+') ++pos;
    if (pos == text.size()) return std::nullopt;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        // Accumulation stops once past INT_MAX + 1, the magnitude of INT_MIN, so the long long
        // cannot overflow on long digit runs; for example "9999999999" returns none at its tenth
        // digit.
        if (value > 1LL + INT_MAX) return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return value;
}

bool IsSignedDecimal(std::string_view text)
{
    if (text.empty() || text == "-" || text == ".") return false;
    if (!OnlyOf(text, ".,-+ ")) return false;
    return std::count(text.begin(), text.end(), '.') <= 1 && std::count(text.begin(), text.end(), '-') <= 1;
}

}  // namespace kt58::entrytext
