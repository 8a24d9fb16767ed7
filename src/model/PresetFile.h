#pragma once

#include "model/FileIo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kt58 {

class LUnitControl;

// Preset file (.prs), 1086 bytes: identification text, state image bytes 2..1069, CR LF.
namespace PresetFile {
inline constexpr std::size_t IdentSize = 16;
// The identification text, also the first bytes of a unit file; the terminating NUL is not
// written. Kept in one array that every use reads: a string_view of a literal may be folded
// into a separate copy of the literal at each use, and a begin() and an end() taken from two
// copies make a range that runs off the first one.
inline constexpr char FileIdentText[] = "****KT58V010****";
static_assert(sizeof FileIdentText == IdentSize + 1);
inline constexpr std::size_t BodyFirst = 2;     // first image byte in the body
inline constexpr std::size_t BodyEnd = 1070;    // one past the last
inline constexpr std::size_t BodySize = BodyEnd - BodyFirst;  // 1068
inline constexpr std::size_t Size = IdentSize + BodySize + 2;  // 1086

using Body = std::array<std::uint8_t, BodySize>;

// Whether the bytes begin with the identification text.
bool StartsWithIdent(std::span<const std::uint8_t> bytes);

QString SavePath(const QString& chosen);
// The whole file for the model's current state.
std::vector<std::uint8_t> Encode(const LUnitControl& model);
// Checks size and identification; the last two bytes are not examined.
std::optional<Body> Decode(std::span<const std::uint8_t> file, FileError* error);
std::optional<Body> Read(const QString& path, FileError* error);
bool Save(const QString& path, const LUnitControl& model, QString* errorText);
}  // namespace PresetFile

}  // namespace kt58
