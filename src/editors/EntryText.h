#pragma once

#include <optional>
#include <string_view>

// Checks of typed texts that more than one kind of typed entry makes. Texts are single-byte
// characters.
namespace kt58::entrytext {

bool IsDigit(char c);
// Digits and the given characters only.
bool OnlyOf(std::string_view text, std::string_view allowed);
// Leading blanks, an optional sign, then digits only, within the signed 32-bit range; none for
// anything else (an empty text, a lone sign, a blank or point after the digits).
std::optional<long long> WholeNumber(std::string_view text);
// A signed decimal as the decibel and level edits take it: not empty and not a lone "-" or
// "."; only digits, point, comma, minus, plus and blank; at most one point and one minus
// (where the signs stand and how many plus signs there are does not matter).
bool IsSignedDecimal(std::string_view text);

}  // namespace kt58::entrytext
