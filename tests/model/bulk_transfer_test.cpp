/*
 * Checks how LUnitControl takes in bulk replies: preset flags, preset names, state dump chunks,
 * stored preset chunks and unit info. Each test feeds well-formed input, then input that is too
 * short or out of range. It checks that refused input returns false and leaves the earlier state
 * as it was.
 */
#include "model/LUnitControl.h"

#include "model/FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kt58;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A 1100-byte dump whose byte i is (i * 7 + 3) mod 251, so every position is recognisable.
Bytes Dump()
{
    Bytes d(1100);
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = std::uint8_t((i * 7 + 3) % 251);
    return d;
}

// Chunk n is index byte n followed by dump bytes 50n to 50n+49. Chunk 21, the last, carries bytes
// 1050 to 1099.
Bytes Chunk(const Bytes& dump, int n)
{
    Bytes p(51);
    p[0] = std::uint8_t(n);
    std::copy_n(dump.begin() + 50 * n, 50, p.begin() + 1);
    return p;
}

}  // namespace

TEST(BulkTransfer, PresetFlagsCountOnlyFF)
{
    test::FakeHost host;
    LUnitControl model(host);
    Bytes flags(20, 0);
    flags[0] = 0xFF;
    flags[2] = 0xFF;
    // Only exactly 0xFF marks a preset as stored; the 0xFE at index 5 does not.
    flags[5] = 0xFE;
    ASSERT_TRUE(model.SetPresetFlags(flags));
    for (int k = 0; k < 20; ++k) EXPECT_EQ(model.IsPresetStored(k), k == 0 || k == 2) << k;
    EXPECT_FALSE(model.SetPresetFlags(Bytes(19, 0xFF)));
    EXPECT_TRUE(model.IsPresetStored(0));  // a short reply changed nothing
    EXPECT_FALSE(model.IsPresetStored(1));
}

TEST(BulkTransfer, NamesReplaceNulByBlankAndRefuseBadIndexes)
{
    test::FakeHost host;
    LUnitControl model(host);
    Bytes reply{3, 'L', 'i', 'v', 'e'};
    // Index byte 3, then a 14-byte name field. Its 10 NULs after Live come back as blanks.
    reply.resize(15, 0);
    ASSERT_TRUE(model.SetPresetName(reply));
    EXPECT_EQ(model.GetPresetName(3), "Live          ");
    EXPECT_EQ(host.nameChanges, std::vector<int>{3});

    Bytes outOfRange = reply;
    outOfRange[0] = 20;
    EXPECT_FALSE(model.SetPresetName(outOfRange));
    // A reply too short for the name field is refused, and preset 4 keeps its default name.
    EXPECT_FALSE(model.SetPresetName(Bytes{4, 'S', 'h', 'o', 'r', 't'}));
    EXPECT_EQ(model.GetPresetName(4), "Default Preset");

    model.ResetPresetNames();
    EXPECT_EQ(model.GetPresetName(3), "Default Preset");
}

TEST(BulkTransfer, StateDumpReplacesBytes2To1081AtTheLastChunkOnly)
{
    test::FakeHost host;
    LUnitControl model(host);
    model.Image().SetWord(0, 0xBEEF);
    const DeviceStateImage before = model.Image();
    const Bytes dump = Dump();
    // Chunks 0 to 20 are only buffered: the image stays exactly as before until the last one
    // arrives.
    for (int n = 0; n < 21; ++n) ASSERT_TRUE(model.OnStateChunk(Chunk(dump, n)));
    EXPECT_EQ(model.Image(), before);

    // The last chunk commits the dump by absolute position, dump byte i to image byte i for i from
    // 2 to 1081.
    ASSERT_TRUE(model.OnStateChunk(Chunk(dump, 21)));
    const auto& image = model.Image().Raw();
    EXPECT_EQ(model.Image().Word(0), 0xBEEF);  // header word is not part of the dump
    for (std::size_t i = 2; i < 1082; ++i) ASSERT_EQ(image[i], dump[i]) << i;
    EXPECT_TRUE(host.sent.empty());
}

TEST(BulkTransfer, MalformedChunksAreRefusedWithoutWriting)
{
    test::FakeHost host;
    LUnitControl model(host);
    const Bytes dump = Dump();
    // Chunks 0 to 20 are fed first, so wrongly accepting a bad last chunk would commit it and show
    // in the image.
    for (int n = 0; n < 21; ++n) model.OnStateChunk(Chunk(dump, n));
    Bytes last = Chunk(dump, 21);

    Bytes beyond = last;
    beyond[0] = 22;
    EXPECT_FALSE(model.OnStateChunk(beyond));
    beyond[0] = 255;
    EXPECT_FALSE(model.OnStateChunk(beyond));
    EXPECT_FALSE(model.OnStateChunk(Bytes(last.begin(), last.end() - 1)));
    EXPECT_FALSE(model.OnStateChunk(Bytes{}));
    EXPECT_EQ(model.Image(), FactoryTemplate());

    Bytes longer = last;
    longer.push_back(0x77);  // extra bytes beyond the 50 are ignored
    EXPECT_TRUE(model.OnStateChunk(longer));
    EXPECT_EQ(model.Image().Byte(1081), dump[1081]);
}

TEST(BulkTransfer, StoredPresetFillsItsRecordOnly)
{
    test::FakeHost host;
    LUnitControl model(host);
    const auto otherBefore = model.GetStoredPreset(8);
    const Bytes dump = Dump();
    // Preset 7 takes 22 chunks. Unlike the state dump, its record starts with the preset number,
    // and dump byte i lands at record byte 1+i.
    for (int n = 0; n < 22; ++n) ASSERT_TRUE(model.OnPresetChunk(7, Chunk(dump, n)));
    const auto& record = model.GetStoredPreset(7);
    EXPECT_EQ(record[0], 7);
    for (std::size_t i = 0; i < 1080; ++i) ASSERT_EQ(record[1 + i], dump[i]) << i;
    EXPECT_EQ(model.GetStoredPreset(8), otherBefore);
    EXPECT_EQ(model.Image(), FactoryTemplate());  // a stored preset never touches the current state

    EXPECT_FALSE(model.OnPresetChunk(0, Chunk(dump, 0)));
    EXPECT_FALSE(model.OnPresetChunk(21, Chunk(dump, 0)));
}

TEST(BulkTransfer, UnitInfoTakesEighteenBytes)
{
    test::FakeHost host;
    LUnitControl model(host);
    Bytes info(25);
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = std::uint8_t(i + 1);
    ASSERT_TRUE(model.SetUnitInfo(info));
    // Only the first 18 of the 25 bytes are kept. The 17-byte reply below is refused without
    // touching them.
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(model.GetUnitInfo()[i], i + 1);
    EXPECT_FALSE(model.SetUnitInfo(Bytes(17, 0)));
    EXPECT_EQ(model.GetUnitInfo()[0], 1);
}
