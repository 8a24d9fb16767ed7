#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace kt58 {

enum class FileError {
    None,
    CannotOpen,            // missing or unreadable
    WrongSize,
    WrongIdentification,   // the first 16 bytes are not the identification text
    CannotWrite,
};

// The save-name rule of preset and unit files, applied to the file name only: the name is cut
// after the first ".<ext>" written all lower or all upper case; without one, ".<ext>" is
// appended. "live.PRS" stays, "live.Prs" becomes "live.Prs.prs", "x.prsold" becomes "x.prs".
QString SavePathWithExtension(const QString& chosen, const QString& lowerExtension);

// Writes the whole file or nothing: an existing file is replaced only after every byte of
// the new one reached the disk.
bool WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes, QString* errorText);

// Reads at most maxBytes of a regular file; false when it cannot be opened or read, or is not a
// regular file (a FIFO, a device or a folder is refused at once, never waited on).
bool ReadFilePrefix(const QString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                    std::int64_t& fileSize);

}  // namespace kt58
