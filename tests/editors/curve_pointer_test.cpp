// What a pointer position means to a marker drag, in plain numbers.
#include "editors/CurvePointer.h"

#include "common/ValueScales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kt58 {
namespace {

// A plot area 1000 x 200 pixels at (42, 7), on the channel views' axes.
CurvePointer Area()
{
    CurvePointer p;
    p.left = 42;
    p.top = 7;
    p.width = 1000;
    p.height = 200;
    return p;
}

TEST(CurvePointer, MapsColumnsToTheFrequencyAxisAndRowsToLevelsCountedDown)
{
    const CurvePointer p = Area();
    EXPECT_DOUBLE_EQ(p.AxisX(42), 966);
    EXPECT_DOUBLE_EQ(p.AxisX(1042), 3840);
    EXPECT_EQ(p.Column(42), 0);
    EXPECT_EQ(p.Column(542), 500);
    EXPECT_EQ(p.Column(30), -12);  // left of the plot area
    EXPECT_NEAR(p.Frequency(42), 12.7, 0.05);
    EXPECT_NEAR(p.Frequency(1042), 24500, 50);
    // 1 kHz stands at 4096 x log10(1000) / log10(48000) on the axis.
    const double axis1k = 4096 * 3 / std::log10(48000.0);
    EXPECT_NEAR(p.Frequency(42 + int(std::lround((axis1k - 966) / 2874 * 1000))), 1000, 3);
    EXPECT_DOUBLE_EQ(p.LevelDown(7), -18);   // the top is +18 dB
    EXPECT_DOUBLE_EQ(p.LevelDown(107), 0);
    EXPECT_DOUBLE_EQ(p.LevelDown(207), 18);
    EXPECT_NEAR(p.LevelDown(100), -1.26, 1e-12);
    EXPECT_DOUBLE_EQ(p.TruncatedLevelDown(100), -2);  // 16.74 truncated, then the axis minimum
    EXPECT_FALSE(CurvePointer{}.HasArea());
    EXPECT_TRUE(p.HasArea());
}

// The gain a drag step gives: within +-12 dB, truncated toward zero to 0.1 dB, never rounded.
// The input is the level counted down with the 1 dB offset of a band below 0 dB already added.
TEST(CurvePointer, DragGainTruncatesTowardZeroAndClamps)
{
    struct Case {
        double levelDown;
        int code;
    };
    const Case cases[] = {
        {-1.27, 132},  // +1.27 dB stores +1.2 dB
        {1.27, 108},   // -1.27 dB stores -1.2 dB
        {3.0, 90},     // a -3.0 dB band with the pointer at -2.0 dB
        {0.5, 115},    // ... at +0.5 dB: -0.5 dB
        {0.05, 120},   // ... at +0.95 dB: 0.0 dB
        {-12.0, 240}, {-30, 240}, {12.0, 0}, {30, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GainToBandGainCode(DragGain(c.levelDown)), c.code) << c.levelDown;
    // Every 0.1 dB step of the range keeps its own code, 0.04 dB further from 0 dB included.
    for (int code = 0; code <= 240; ++code) {
        const double level = (code - 120) * 0.1 + (code >= 120 ? 0.04 : -0.04);
        EXPECT_EQ(GainToBandGainCode(DragGain(-level)), code) << code;
    }
}

TEST(CurvePointer, DragFrequencySnapsToTheGridWithinItsEnds)
{
    struct Case {
        double hz;
        int index;
    };
    const Case cases[] = {{5, 0}, {12.7, 0}, {19.65, 0}, {1000, 170}, {1011.7, 171}, {20158, 300}, {24500, 300},
                          {1e9, 300}, {0, 0}};
    for (const Case& c : cases) {
        const double f = DragFrequency(c.hz);
        EXPECT_EQ(FreqToIndex(f), c.index) << c.hz;
        EXPECT_GE(f, 19.6);
        EXPECT_LE(f, 20160);
    }
    EXPECT_DOUBLE_EQ(DragFrequency(5), 19.7);
    EXPECT_DOUBLE_EQ(DragFrequency(30000), 20160);
}

}  // namespace
}  // namespace kt58
