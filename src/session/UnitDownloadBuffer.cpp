/*
 * Reads the held unit file contents slot by slot for the download: whether each slot is stored,
 * how many are, its preset number, and its 50-byte blocks. Out-of-range arguments give false, 0 or
 * an all-zero block.
 */
#include "session/UnitDownloadBuffer.h"

namespace kt58 {

bool UnitDownloadBuffer::IsStored(int slot) const
{
    return slot >= 0 && slot < SlotCount && contents.records[std::size_t(slot)][1] == StoredFlag;
}

int UnitDownloadBuffer::StoredCount() const
{
    int n = 0;
    for (int k = 0; k < SlotCount; ++k) n += IsStored(k) ? 1 : 0;
    return n;
}

std::uint8_t UnitDownloadBuffer::PresetNumber(int slot) const
{
    if (slot < 0 || slot >= SlotCount) return 0;
    return contents.records[std::size_t(slot)][0];
}

UnitDownloadBuffer::Block UnitDownloadBuffer::BlockOf(int slot, int block) const
{
    Block out{};
    if (slot < 0 || slot >= SlotCount || block < 0 || block >= BlockCount) return out;
    const UnitFile::Record& record = contents.records[std::size_t(slot)];
    for (std::size_t i = 0; i < BlockSize; ++i) {
        // Block 21 covers slot bytes 1051..1100; bytes 1080 and on lie past HeldBytes and are sent
        // as 0.
        const std::size_t at = 1 + BlockSize * std::size_t(block) + i;
        out[i] = at < HeldBytes ? record[at] : 0;
    }
    return out;
}

}  // namespace kt58
