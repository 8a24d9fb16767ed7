#include "MainWindowFixture.h"

#include "curves/views/LProgressBar.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "editors/LevelReading.h"

#include <bit>
#include <cmath>
#include <limits>

using kt58::DecodeLevels;
using kt58::LevelSegments;
using kt58::test::MainWindowTest;

namespace {

// A level reply: nine channel levels (InA..InC, Out1..Out6) and the activity word.
kt58::BSTM LevelReply(const std::array<float, 9>& levels, std::uint16_t activity)
{
    kt58::BSTM payload;
    for (int k = 0; k < 12; ++k) {
        const float v = k <= 2 ? levels[std::size_t(k)] : (k >= 4 && k <= 9) ? levels[std::size_t(k - 1)] : 0.0f;
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        payload.push_back(std::uint8_t(bits >> 16));
        payload.push_back(std::uint8_t(bits >> 24));
        payload.push_back(std::uint8_t(bits >> 8));
    }
    payload.push_back(std::uint8_t(activity & 0xFF));
    payload.push_back(std::uint8_t(activity >> 8));
    return payload;
}

float Db(double db) { return float(std::pow(10.0, db / 20.0)); }

}  // namespace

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
    EXPECT_EQ(payload[0], 0x80);  // 1.0 travels as 80 3F 00
    EXPECT_EQ(payload[1], 0x3F);
    EXPECT_EQ(payload[2], 0x00);
    payload[9] = 0x80;  // value 3 is not shown: its bytes must not reach a channel
    payload[10] = 0x3F;
    const auto reading = DecodeLevels(payload);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->levels[0], 1.0f);
    EXPECT_EQ(reading->levels[1], 0.5f);
    EXPECT_EQ(reading->levels[3], 0.125f);  // Out1 is value 4
    EXPECT_EQ(reading->levels[8], 2.0f);    // Out6 is value 9
    EXPECT_EQ(reading->activity, 0x0301);
    payload.pop_back();
    EXPECT_FALSE(DecodeLevels(payload));
}

TEST_F(MainWindowTest, LampsFollowActivityOnlyWhereTheSettingLetsTheBlockAct)
{
    auto meter = [](const kt58::LProgressBar* bar) { return bar->Position(); };
    kt58::UpDown* ratio = P().comp.channels[3].ratio.upDown;
    kt58::TrackBar* threshold = P().limit.channels[3].threshold.bar;
    const auto reply = LevelReply({Db(-20), 0, 0, Db(-15), 0, 0, 0, 0, 0}, 0x0101);  // Out1's compressor and limiter

    window->SetUpdating(true);
    ratio->setPosition(0);
    threshold->setPosition(40);
    window->SetUpdating(false);
    window->OnLevelReply(reply);
    EXPECT_EQ(meter(P().channels[0].pbLevel), 5);
    EXPECT_EQ(meter(P().gain.strips[0].pbLevelBackup), 5);
    EXPECT_EQ(meter(P().gate.pageMeter.pbLevel), 5);  // the Gate page shows InA
    EXPECT_EQ(meter(P().channels[3].pbLevel), 6);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLevel), 6);  // the Comp page shows Out1
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 0);

    window->SetUpdating(true);
    ratio->setPosition(1);
    threshold->setPosition(39);
    window->SetUpdating(false);
    window->OnLevelReply(reply);
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 1);
    EXPECT_EQ(meter(P().gain.strips[3].pbLimitBackup), 1);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLimit), 1);

    window->ClearLevelMeters();
    for (const kt58::LProgressBar* bar : {P().channels[0].pbLevel, P().channels[3].pbLevel, P().channels[3].pbLimit,
                                          P().comp.pageMeter.pbLevel, P().gate.pageMeter.pbLevel})
        EXPECT_EQ(meter(bar), 0) << bar->objectName().toStdString();
}
