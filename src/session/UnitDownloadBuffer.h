#pragma once

#include "model/UnitFile.h"

#include <array>
#include <cstdint>

namespace kt58 {

// A unit file's contents as the whole-unit download sends them: the unit information block and
// one slot per stored-preset record, each cut into 22 blocks of 50 bytes.
//
// Block b of a slot carries slot bytes 1 + 50b .. 50 + 50b, so slot byte j + 1 lands on the
// device's image byte j. A record holds image bytes 0..1078 only (slot bytes 1..1079); every
// block byte past them is sent as 0, so the record's line end and the next record's number
// never reach image bytes 1079 and on (the graphic-EQ bypass mask among them).
class UnitDownloadBuffer {
public:
    static constexpr int SlotCount = int(UnitFile::RecordCount);
    static constexpr int BlockCount = 22;
    static constexpr std::size_t BlockSize = 50;
    static constexpr std::size_t HeldBytes = 1080;  // slot bytes 0..1079: number and image 0..1078
    static constexpr std::uint8_t StoredFlag = 0xFF;

    using Block = std::array<std::uint8_t, BlockSize>;

    UnitDownloadBuffer() = default;
    explicit UnitDownloadBuffer(const UnitFile::Contents& contents) : contents(contents) {}

    const std::array<std::uint8_t, UnitFile::InfoSize>& Header() const { return contents.unitInfo; }
    // Slot byte 1 is the device's stored flag; only such slots are sent. False outside 0..19.
    bool IsStored(int slot) const;
    int StoredCount() const;
    // The slot's own preset number (byte 0, 1..20).
    std::uint8_t PresetNumber(int slot) const;
    Block BlockOf(int slot, int block) const;

private:
    UnitFile::Contents contents;
};

}  // namespace kt58
