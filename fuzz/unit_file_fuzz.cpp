// Decodes arbitrary bytes as a unit file.
#include "model/UnitFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kt58::FileError error;
    const auto contents = kt58::UnitFile::Decode(std::span(data, size), &error);
    if (contents && error != kt58::FileError::None) std::abort();
    if (contents) {
        for (std::size_t k = 0; k < contents->records.size(); ++k) {
            const auto first = contents->records[k][0];
            if (first != 0 && first != k + 1) std::abort();  // a record always sits in its own slot
        }
    }
    return 0;
}
