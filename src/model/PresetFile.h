#pragma once

#include "model/FileIo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kt58 {

class LUnitControl;

// Preset file (.prs), 1086 bytes: identification text, state image bytes 2..1069, CR LF.
namespace PresetFile {
inline constexpr std::string_view FileIdentText = "****KT58V010****";
inline constexpr std::size_t IdentSize = 16;
inline constexpr std::size_t BodyFirst = 2;     // first image byte in the body
inline constexpr std::size_t BodyEnd = 1070;    // one past the last
inline constexpr std::size_t BodySize = BodyEnd - BodyFirst;  // 1068
inline constexpr std::size_t Size = IdentSize + BodySize + 2;  // 1086

using Body = std::array<std::uint8_t, BodySize>;

QString SavePath(const QString& chosen);
// The whole file for the model's current state.
std::vector<std::uint8_t> Encode(const LUnitControl& model);
// Checks size and identification; the last two bytes are not examined.
std::optional<Body> Decode(std::span<const std::uint8_t> file, FileError* error);
std::optional<Body> Read(const QString& path, FileError* error);
bool Save(const QString& path, const LUnitControl& model, QString* errorText);
}  // namespace PresetFile

}  // namespace kt58
