#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt58 {

// A dotted IPv4 address as the editor keeps it: one 32-bit value, first octet in the top byte.
// Only four decimal octets of 0..255 separated by points are accepted (no wrapping, no blanks).
std::optional<std::uint32_t> ParseIpv4(std::string_view text);
std::string FormatIpv4(std::uint32_t address);

}  // namespace kt58
