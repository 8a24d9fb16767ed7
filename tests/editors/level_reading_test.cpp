// The level reply's decoding and the segments a level lights.
#include "editors/LevelReading.h"

#include "editors/LevelReplyFixture.h"

#include <gtest/gtest.h>

#include <limits>

using kt58::DecodeLevels;
using kt58::LevelSegments;
using kt58::test::Db;
using kt58::test::LevelReply;

// Silence, negative and NaN levels light nothing; full scale lights 9 input segments but 8 output
// ones, and the first segment lights between -68.5 and -67.5 dB on an input but between -74.5 and
// -73.5 dB on an output.
TEST(LevelMeters, SegmentsLitByLevel)
{
    struct Case {
        float level;
        bool input;
        int lit;
    };
    const Case cases[] = {
        {0.0f, true, 0},        {0.0f, false, 0},       {Db(-20), true, 5},     {Db(-15), true, 6},
        {Db(-20), false, 5},    {Db(-15), false, 6},    {1.0f, true, 9},        {1.0f, false, 8},
        {Db(-68.5), true, 0},   {Db(-67.5), true, 1},   {Db(-74.5), false, 0},  {Db(-73.5), false, 1},
        {-1.0f, true, 0},       {std::numeric_limits<float>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelSegments(c.level, c.input), c.lit) << c.level << (c.input ? " in" : " out");
}

TEST(LevelMeters, DecodesThreeHighBytesPerValueAndSkipsTheUnshownOnes)
{
    auto payload = LevelReply({1.0f, 0.5f, 0.25f, 0.125f, 0, 0, 0, 0, 2.0f}, 0x0301);
    // Values sit three bytes apart, so value 3 occupies bytes 9 to 11.
    EXPECT_EQ(payload[0], 0x80);  // 1.0 travels as 80 3F 00
    EXPECT_EQ(payload[1], 0x3F);
    EXPECT_EQ(payload[2], 0x00);
    payload[9] = 0x80;  // value 3 is not shown: its bytes must not reach a channel
    payload[10] = 0x3F;
    // Levels are indexed by channel: once value 3 is skipped, each later value lands one index
    // lower, as levels[3] and levels[8] show below.
    const auto reading = DecodeLevels(payload);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->levels[0], 1.0f);
    EXPECT_EQ(reading->levels[1], 0.5f);
    EXPECT_EQ(reading->levels[3], 0.125f);  // Out1 is value 4
    EXPECT_EQ(reading->levels[8], 2.0f);    // Out6 is value 9
    EXPECT_EQ(reading->activity, 0x0301);
    // One byte short of a full reply makes decoding fail.
    payload.pop_back();
    EXPECT_FALSE(DecodeLevels(payload));
}
