#pragma once

#include "model/FileIo.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kt58 {

class LUnitControl;

// Unit file (.unt), 21674 bytes: identification text, the 18-byte unit information block and
// 20 records of 1082 bytes. A stored preset's record is its number (1..20) and its image bytes
// 0..1078; an empty slot is 1080 bytes 0x64. Every record ends in CR LF.
namespace UnitFile {
inline constexpr std::size_t InfoSize = 18;
inline constexpr std::size_t HeaderSize = 16 + InfoSize;
inline constexpr std::size_t RecordSize = 1082;
inline constexpr std::size_t RecordCount = 20;
inline constexpr std::size_t Size = HeaderSize + RecordSize * RecordCount;  // 21674
inline constexpr std::size_t MinimumSize = Size - 40;  // shorter files are refused
inline constexpr std::uint8_t EmptyFill = 0x64;

using Record = std::array<std::uint8_t, RecordSize>;

// Bytes of a record the download needs: its number and image bytes 0..1078. The line end
// after them is not sent, so a file that lacks only that is complete.
inline constexpr std::size_t RecordHeldSize = RecordSize - 2;

// A unit file as read, ready for download.
struct Contents {
    std::array<std::uint8_t, InfoSize> unitInfo{};
    // Record k (preset U01 + k). Records the file does not hold in full, or whose first byte is
    // not k + 1, are all zero: the download sends only records whose byte 1 is 0xFF.
    std::array<Record, RecordCount> records{};
    // The k of records that hold a preset (their number k + 1 or the stored flag 0xFF) but will
    // not be restored: cut short, a wrong number, or no stored flag. Ascending.
    std::vector<int> notRestored;
};

QString SavePath(const QString& chosen);
std::vector<std::uint8_t> Encode(const LUnitControl& model);
std::optional<Contents> Decode(std::span<const std::uint8_t> file, FileError* error);
std::optional<Contents> Read(const QString& path, FileError* error);
bool Save(const QString& path, const LUnitControl& model, QString* errorText);
}  // namespace UnitFile

}  // namespace kt58
