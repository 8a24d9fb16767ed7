// Decodes arbitrary bytes as a unit file.
#include "model/UnitFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kt58::FileError error;
    const auto contents = kt58::UnitFile::Decode(std::span(data, size), &error);
    if (contents && error != kt58::FileError::None) std::abort();
    // Every file of the accepted sizes that begins with the identification text is read.
    const bool wellFormed = size >= kt58::UnitFile::MinimumSize && std::memcmp(data, "****KT58V010****", 16) == 0;
    if (contents.has_value() != wellFormed) std::abort();
    if (contents) {
        for (std::size_t k = 0; k < contents->records.size(); ++k) {
            const auto first = contents->records[k][0];
            if (first != 0 && first != k + 1) std::abort();  // a record always sits in its own slot
        }
    }
    return 0;
}
