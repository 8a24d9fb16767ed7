#include "session/UnitDownloadBuffer.h"

#include <gtest/gtest.h>

using namespace kt58;

namespace {

// A file of two stored records (U02 in slot 1, U05 in slot 4); record bytes j carry j % 251 + 1
// so that every byte is told apart, then the CR LF every record ends with.
UnitFile::Contents TwoRecords()
{
    UnitFile::Contents c;
    for (std::size_t k = 0; k < UnitFile::RecordCount; ++k) c.records[k].fill(UnitFile::EmptyFill);
    for (int slot : {1, 4}) {
        UnitFile::Record& r = c.records[std::size_t(slot)];
        for (std::size_t j = 0; j < UnitFile::RecordSize; ++j) r[j] = std::uint8_t(j % 251 + 1);
        r[0] = std::uint8_t(slot + 1);
        r[1] = 0xFF;
        r[1080] = 0x0D;
        r[1081] = 0x0A;
    }
    for (std::size_t i = 0; i < UnitFile::InfoSize; ++i) c.unitInfo[i] = std::uint8_t(0xA0 + i);
    return c;
}

TEST(UnitDownloadBuffer, OnlyStoredRecordsCount)
{
    const UnitDownloadBuffer buffer(TwoRecords());
    EXPECT_EQ(buffer.StoredCount(), 2);
    for (int k = -1; k <= 21; ++k) EXPECT_EQ(buffer.IsStored(k), k == 1 || k == 4) << k;
    EXPECT_EQ(buffer.PresetNumber(4), 5);
    EXPECT_EQ(buffer.Header()[17], 0xA0 + 17);
}

TEST(UnitDownloadBuffer, BlocksCarryTheImageBytesAndNothingPastThem)
{
    const UnitFile::Contents contents = TwoRecords();
    const UnitDownloadBuffer buffer(contents);
    const UnitFile::Record& record = contents.records[4];
    for (int b = 0; b < UnitDownloadBuffer::BlockCount; ++b) {
        const auto block = buffer.BlockOf(4, b);
        for (std::size_t i = 0; i < UnitDownloadBuffer::BlockSize; ++i) {
            const std::size_t imageByte = 50 * std::size_t(b) + i;  // where the device puts it
            const std::uint8_t expected = imageByte <= 1078 ? record[imageByte + 1] : 0;
            ASSERT_EQ(block[i], expected) << "block " << b << " byte " << i;
        }
    }
    // Block 21: image bytes 1050..1078 from the file, then 21 zero bytes where the record's
    // CR LF and the next record's number used to go (image byte 1080 is the graphic-EQ bypass).
    const auto last = buffer.BlockOf(4, 21);
    EXPECT_EQ(last[28], record[1079]);
    EXPECT_EQ(last[29], 0);
    EXPECT_EQ(last[30], 0);
    EXPECT_EQ(last[49], 0);
}

}  // namespace
