#pragma once

// What the stray-frame tests share: the requests without a reply of their own that a stray may
// meet in flight, and the strays themselves.
#include "SimFrame.h"
#include "link/CommandCodes.h"
#include "link/Commands.h"

#include <cstdint>

namespace kt58::test {

// A request without a reply code of its own.
enum class InFlight { Goodbye, EndOfBulk, Parameter };

inline const char* NameOf(InFlight what)
{
    const char* names[] = {"Goodbye", "EndOfBulk", "Parameter"};
    return names[int(what)];
}

inline LCmd RequestOf(InFlight what)
{
    switch (what) {
    case InFlight::Goodbye: return CM_MCS_CMD(1, Code::Disconnect);
    case InFlight::EndOfBulk: return CM_MCS_CMD(1, Code::EndOfBulk);
    case InFlight::Parameter: return CM_MCS_CMD(1, Code::Polarity, 0, 1);
    }
    return CM_MCS_CMD(1, Code::EndOfBulk);
}

// A preset table with every preset stored.
inline sim::Bytes StrayTable()
{
    return sim::Bytes(20, 0xFF);
}

// A state chunk of another state, with this index.
inline sim::Bytes StrayChunk(std::uint8_t index)
{
    sim::Bytes chunk(51, 0xA5);
    chunk[0] = index;
    return chunk;
}

}  // namespace kt58::test
