/*
 * Reads and writes the fixed-size preset file. Encode appends CR LF to the model's preset text,
 * and Save hands those bytes to WriteFileAtomically. Read loads the file and rejects any length
 * other than Size. Decode then checks the length and the identification text, and copies out the
 * body.
 */
#include "model/PresetFile.h"

#include "model/LUnitControl.h"

#include <algorithm>

namespace kt58::PresetFile {

bool StartsWithIdent(std::span<const std::uint8_t> bytes)
{
    // The length test comes first, so std::equal never reads past a span shorter than 16 bytes.
    return bytes.size() >= IdentSize && std::equal(FileIdentText, FileIdentText + IdentSize, bytes.begin());
}

QString SavePath(const QString& chosen) { return SavePathWithExtension(chosen, QStringLiteral("prs")); }

std::vector<std::uint8_t> Encode(const LUnitControl& model)
{
    std::vector<std::uint8_t> bytes = model.ToPresetText();
    bytes.push_back(0x0D);
    bytes.push_back(0x0A);
    return bytes;
}

std::optional<Body> Decode(std::span<const std::uint8_t> file, FileError* error)
{
    // Each refusal fills the optional error out-parameter and returns an empty optional.
    auto fail = [error](FileError e) {
        if (error) *error = e;
        return std::nullopt;
    };
    // Size is checked before the identification, so a short file reports WrongSize, not
    // WrongIdentification.
    if (file.size() != Size) return fail(FileError::WrongSize);
    if (!StartsWithIdent(file)) return fail(FileError::WrongIdentification);
    Body body;
    // Copies file bytes 16..1083 (16 + 1068 = 1084 is one past the end); the final CR LF is not
    // kept.
    std::copy_n(file.begin() + IdentSize, BodySize, body.begin());
    // The error is set to None on success, so a reused variable does not keep an earlier failure.
    if (error) *error = FileError::None;
    return body;
}

std::optional<Body> Read(const QString& path, FileError* error)
{
    std::vector<std::uint8_t> bytes;
    std::int64_t fileSize = 0;
    // One byte more than a preset file so an oversized file is told apart.
    if (!ReadFilePrefix(path, Size + 1, bytes, fileSize)) {
        if (error) *error = FileError::CannotOpen;
        return std::nullopt;
    }
    // Any reported size other than 1086 is refused before Decode is reached.
    if (fileSize != std::int64_t(Size)) {
        if (error) *error = FileError::WrongSize;
        return std::nullopt;
    }
    return Decode(bytes, error);
}

bool Save(const QString& path, const LUnitControl& model, QString* errorText)
{
    const std::vector<std::uint8_t> bytes = Encode(model);
    return WriteFileAtomically(path, bytes, errorText);
}

}  // namespace kt58::PresetFile
