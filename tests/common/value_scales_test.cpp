#include "common/ValueScales.h"

#include "common/SharedDefinitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kt58;

TEST(ValueScales, EveryCodeRoundTrips)
{
    for (int i = 0; i <= 300; ++i) EXPECT_EQ(FreqToIndex(IndexToFreq(i)), i) << "frequency index " << i;
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(QToIndex(SharedDefinitions::QTable[std::size_t(i)]), i) << "Q index " << i;
    for (int c = 0; c <= 240; ++c) {
        // The band table keeps the gain as the displayed 0.1 dB step.
        const double shown = std::stod(BandGainText(c));
        EXPECT_EQ(GainToBandGainCode(shown), c) << "gain code " << c;
    }
}

TEST(ValueScales, PinnedConversions)
{
    EXPECT_EQ(FreqToIndex(20), 1);
    EXPECT_EQ(FreqToIndex(1011.6), 170);
    EXPECT_EQ(FreqToIndex(1011.7), 171);
    EXPECT_EQ(FreqToIndex(20000), 300);
    EXPECT_EQ(FreqToIndex(10), -29);
    EXPECT_NEAR(IndexToFreq(0), 19.686, 1e-3);
    EXPECT_NEAR(IndexToFreq(300), 20158.74, 1e-2);
    EXPECT_EQ(QToIndex(3.0), 35);
    EXPECT_EQ(QToIndex(0.71), 10);
    EXPECT_EQ(QToIndex(1.0), 16);
    EXPECT_EQ(QToIndex(0.38), -1);
    EXPECT_EQ(QToIndex(200), 106);
    EXPECT_EQ(QToIndex(140), 100);
    EXPECT_EQ(GainToBandGainCode(-12.0), 0);
    EXPECT_EQ(GainToBandGainCode(12.0), 240);
    EXPECT_EQ(GainToBandGainCode(-0.3), 117);
    EXPECT_EQ(GainToBandGainCode(0.3), 123);
    EXPECT_EQ(DelayToSamples(1.0, 0), 96);
    EXPECT_EQ(DelayToSamples(1.0, 1), 279);
    EXPECT_EQ(DelayToSamples(1.0, 2), 85);
    EXPECT_DOUBLE_EQ(IndexToQ(100), 128.0);
    EXPECT_DOUBLE_EQ(BandGainCodeToGain(95), -2.5);
}

TEST(ValueScales, NumericText)
{
    for (const char* yes : {"", "1.5", "1,5", " 12"}) EXPECT_TRUE(IsNumericText(yes)) << yes;
    for (const char* no : {"-3", "5ms", "1e3"}) EXPECT_FALSE(IsNumericText(no)) << no;
}

TEST(ValueScales, DisplayTexts)
{
    struct Case {
        std::string got, expected;
    };
    const std::vector<Case> cases{
        {FrequencyText(1000), "1.00KHz"},
        {FrequencyText(999.9), " 999.9Hz"},
        {FrequencyText(IndexToFreq(0)), " 19.7Hz"},
        {FrequencyText(IndexToFreq(300)), "20.16KHz"},
        {BandGainText(120), "+0.0dB"},
        {BandGainText(95), "-2.5dB"},
        {BandGainText(0), "-12.0dB"},
        {BandGainText(240), "+12.0dB"},
        {QText(16), "1.00"},
        {QText(100), "128.00"},
        {MixGainText(-280), "-60.0dB"},
        {MixGainText(-200), "-20.0dB"},
        {MixGainText(-201), "-20.5dB"},
        {MixGainText(0), "+0.0dB"},
        {MixGainText(120), "+12.0dB"},
        {DelayText(9600, 0), "100.000ms"},
        {DelayText(9600, 1), "34.350m"},
        {DelayText(9600, 2), "112.695ft"},
        {DelayText(65280, 0), "680.000ms"},
        {DelayText(65280, 1), "233.580m"},
        {DelayText(65280, 2), "766.329ft"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}
