/*
 * Builds and parses the unit file, which bundles the unit information block with 20 stored-preset
 * slots. Encode writes the identification text shared with preset files, the model's unit
 * information, then each slot followed by CR LF. A slot is either the stored preset's leading
 * bytes or RecordSize - 2 bytes of EmptyFill. Decode accepts files down to MinimumSize and copies
 * the information block. It keeps only records that both name their slot and carry the stored
 * flag, and lists records carrying just one of these marks in notRestored.
 */
#include "model/UnitFile.h"

#include "model/LUnitControl.h"
#include "model/PresetFile.h"

#include <algorithm>

namespace kt58::UnitFile {

QString SavePath(const QString& chosen) { return SavePathWithExtension(chosen, QStringLiteral("unt")); }

std::vector<std::uint8_t> Encode(const LUnitControl& model)
{
    std::vector<std::uint8_t> bytes;
    // Reserving the full file size up front lets the loop append without reallocating.
    bytes.reserve(Size);
    bytes.insert(bytes.end(), PresetFile::FileIdentText, PresetFile::FileIdentText + PresetFile::IdentSize);
    const auto& info = model.GetUnitInfo();
    bytes.insert(bytes.end(), info.begin(), info.end());
    for (std::size_t k = 0; k < RecordCount; ++k) {
        if (model.IsPresetStored(int(k))) {
            const auto& stored = model.GetStoredPreset(int(k) + 1);
            // Only the first RecordSize - 2 bytes of the stored image are taken; the line end is
            // added after the branch.
            bytes.insert(bytes.end(), stored.begin(), stored.begin() + (RecordSize - 2));
        } else {
            // An empty slot is the same length as a stored one, so every record keeps its
            // 1082-byte stride.
            bytes.insert(bytes.end(), RecordSize - 2, EmptyFill);
        }
        bytes.push_back(0x0D);
        bytes.push_back(0x0A);
    }
    return bytes;
}

std::optional<Contents> Decode(std::span<const std::uint8_t> file, FileError* error)
{
    auto fail = [error](FileError e) {
        if (error) *error = e;
        return std::nullopt;
    };
    if (file.size() < MinimumSize) return fail(FileError::WrongSize);
    if (!PresetFile::StartsWithIdent(file)) return fail(FileError::WrongIdentification);

    Contents contents;
    std::copy_n(file.begin() + 16, InfoSize, contents.unitInfo.begin());
    constexpr std::uint8_t StoredFlag = 0xFF;
    for (std::size_t k = 0; k < RecordCount; ++k) {
        // Record k starts at 34 + 1082 × k; for k = 19 that is 20592.
        const std::size_t at = HeaderSize + RecordSize * k;
        // The minimum size guarantees a start and two bytes for every record; the last one may
        // be short.
        const std::size_t n = std::min(RecordSize, file.size() - at);
        const bool numbered = file[at] == k + 1;
        const bool flagged = file[at + 1] == StoredFlag;
        // A stored record names its own slot and carries the stored flag; it is sent only whole,
        // never with zeros for missing bytes. Empty slots and damaged records stay zero.
        if (numbered && flagged && n >= RecordHeldSize) {
            std::copy_n(file.begin() + at, n, contents.records[k].begin());
        } else if (numbered || flagged) {
            contents.notRestored.push_back(int(k));
        }
    }
    if (error) *error = FileError::None;
    return contents;
}

std::optional<Contents> Read(const QString& path, FileError* error)
{
    std::vector<std::uint8_t> bytes;
    std::int64_t fileSize = 0;
    // Unlike PresetFile::Read there is no exact-size check here; Decode judges the length.
    if (!ReadFilePrefix(path, Size, bytes, fileSize)) {
        if (error) *error = FileError::CannotOpen;
        return std::nullopt;
    }
    return Decode(bytes, error);
}

bool Save(const QString& path, const LUnitControl& model, QString* errorText)
{
    const std::vector<std::uint8_t> bytes = Encode(model);
    return WriteFileAtomically(path, bytes, errorText);
}

}  // namespace kt58::UnitFile
