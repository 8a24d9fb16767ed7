/*
 * Tests the conversions between codes and values for frequency index, Q index, band gain code and
 * delay samples, and the display and typed-text forms around them. A parameterised fixture runs
 * each case once under the C locale and once under a comma-decimal locale, holding a ScopedLocale
 * from SetUp to TearDown. The cases check round trips over each full code range, pinned points,
 * typed frequencies snapping onto the grid, text read with a point decimal only, display strings
 * and input outside the scales.
 */
#include "common/ValueScales.h"

#include "common/SharedDefinitions.h"
#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace kt58;

// Every table below runs in the C locale and again in a comma-decimal locale: a Qt program
// takes LC_ALL from the environment, and no scale may then print or read a comma decimal.
class ValueScales : public testing::TestWithParam<const char*> {
protected:
    // The ScopedLocale is built in place so it stays in force for the whole test body; a locale
    // that is not installed stops the test instead of letting the comma case pass silently under
    // C.
    void SetUp() override
    {
        locale_.emplace(GetParam());
        ASSERT_TRUE(locale_->ok()) << GetParam() << " is not installed (scripts/setup generates it)";
        // The C run skips this check, since its printf already prints a point.
        if (std::string(GetParam()) != "C") {
            // Proves the locale is in force: the C library itself now prints a comma.
            char printed[16];
            std::snprintf(printed, sizeof printed, "%.1f", 1.5);
            ASSERT_STREQ(printed, "1,5");
        }
    }
    // Destroying the ScopedLocale here ends its scope before the next parameter's SetUp builds
    // another.
    void TearDown() override { locale_.reset(); }

private:
    std::optional<test::ScopedLocale> locale_;
};

// The name generator gives each instance the suffix C or CommaDecimal in place of a bare parameter
// index.
INSTANTIATE_TEST_SUITE_P(Locales, ValueScales, testing::Values("C", test::CommaDecimalLocale),
                         [](const auto& info) { return std::string(info.param) == "C" ? "C" : "CommaDecimal"; });

TEST_P(ValueScales, EveryCodeRoundTrips)
{
    // The frequency grid has 301 indices, 0 to 300; each must come back from its frequency given
    // as a double, as a float and as a typed Hz value.
    for (int i = 0; i <= 300; ++i) {
        EXPECT_EQ(FreqToIndex(IndexToFreq(i)), i) << "frequency index " << i;
        // The refresh and the sliders pass a grid frequency through a 32-bit float.
        EXPECT_EQ(FreqToIndex(float(IndexToFreq(i))), i) << "frequency index " << i << " via float";
        EXPECT_EQ(FreqInputToIndex(IndexToFreq(i), false), i) << "typed frequency index " << i;
    }
    // Q indices run 0 to 100; the table entry, QTableValue and the shown text must each read back
    // to the same index.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(QToIndex(SharedDefinitions::QTable[std::size_t(i)]), i) << "Q index " << i;
        EXPECT_EQ(QToIndex(QTableValue(i)), i) << "Q index " << i;
        // Typed Q: the shown text read back gives the index again.
        EXPECT_EQ(QToIndex(LeadingNumber(QText(i))), i) << "Q text " << QText(i);
    }
    // Gain codes run 0 to 240 in 0.1 dB steps around code 120 at 0 dB, so code 95 is -2.5 dB and
    // its text "-2.5dB" reads back as 95.
    for (int c = 0; c <= 240; ++c) {
        EXPECT_EQ(GainToBandGainCode(BandGainCodeToGain(c)), c) << "gain code " << c;
        // The band table keeps the gain as the displayed 0.1 dB step.
        const double shown = LeadingNumber(BandGainText(c));
        EXPECT_EQ(GainToBandGainCode(shown), c) << "gain code " << c << " shown as " << BandGainText(c);
    }
}

TEST_P(ValueScales, PinnedConversions)
{
    EXPECT_EQ(FreqToIndex(20), 1);
    // Index 170 is 1 kHz, and the switch to 171 falls near 1011.62 Hz, half a 1/30-octave step
    // above, so frequencies round to the nearest index on a log scale.
    EXPECT_EQ(FreqToIndex(1011.6), 170);
    EXPECT_EQ(FreqToIndex(1011.7), 171);
    EXPECT_EQ(FreqToIndex(20000), 300);
    // FreqToIndex does not clamp: 10 Hz is about 29.3 steps below index 0's 19.686 Hz and gives
    // -29.
    EXPECT_EQ(FreqToIndex(10), -29);
    EXPECT_NEAR(IndexToFreq(0), 19.686, 1e-3);
    EXPECT_NEAR(IndexToFreq(300), 20158.74, 1e-2);
    EXPECT_EQ(QToIndex(3.0), 35);
    EXPECT_EQ(QToIndex(0.71), 10);
    EXPECT_EQ(QToIndex(1.0), 16);
    // QToIndex does not clamp either: 0.38, below index 0's 0.40, gives -1 and 200 gives 106,
    // while 140 still rounds to 100.
    EXPECT_EQ(QToIndex(0.38), -1);
    EXPECT_EQ(QToIndex(200), 106);
    EXPECT_EQ(QToIndex(140), 100);
    EXPECT_EQ(GainToBandGainCode(-12.0), 0);
    EXPECT_EQ(GainToBandGainCode(12.0), 240);
    // The code is 120 plus ten times the gain in dB, so -0.3 dB gives 117 and 0.3 dB gives 123.
    EXPECT_EQ(GainToBandGainCode(-0.3), 117);
    EXPECT_EQ(GainToBandGainCode(0.3), 123);
    // Unit 0 reads milliseconds, 1 metres and 2 feet, as DelayText's suffixes show; at 96 samples
    // per millisecond, 1 ms is 96.
    EXPECT_EQ(DelayToSamples(1.0, 0), 96);
    EXPECT_EQ(DelayToSamples(1.0, 1), 279);
    EXPECT_EQ(DelayToSamples(1.0, 2), 85);
    EXPECT_DOUBLE_EQ(IndexToQ(100), 128.0);
    EXPECT_DOUBLE_EQ(BandGainCodeToGain(95), -2.5);
}

TEST_P(ValueScales, TypedFrequencyLandsOnTheGrid)
{
    struct Case {
        double value;
        bool kHz;
        int index;
    };
    // Unlike FreqToIndex, typed input clamps: 5 Hz, zero and negatives land on index 0, while 25
    // kHz and 1e12 Hz land on 300.
    const std::vector<Case> cases{
        {1, true, 170},   {1000, false, 170}, {1.5, true, 188}, {1500, false, 188}, {20, false, 1},
        {25, true, 300},  {5, false, 0},      {0, false, 0},    {-3, true, 0},      {1e12, false, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreqInputToIndex(c.value, c.kHz), c.index) << c.value << (c.kHz ? " kHz" : " Hz");
}

TEST_P(ValueScales, NumericText)
{
    // Empty text, a comma and a leading space all pass, while a minus sign, a unit and an exponent
    // are refused.
    for (const char* yes : {"", "1.5", "1,5", " 12"}) EXPECT_TRUE(IsNumericText(yes)) << yes;
    for (const char* no : {"-3", "5ms", "1e3"}) EXPECT_FALSE(IsNumericText(no)) << no;
}

TEST_P(ValueScales, TypedFormsReadWithAPointOnly)
{
    struct Case {
        const char* text;
        double value;
    };
    // LeadingNumber reads only a leading signed number with a point decimal and stops at the first
    // character it cannot use, so "1,5" gives 1, "1e3" gives 1, "1.2.3" gives 1.2 and "0x10" gives
    // 0.
    const std::vector<Case> cases{
        {"1,5", 1},   {"1.5", 1.5},  {" 12", 12},  {"12.5", 12.5}, {"5-", 5},   {"-5.5", -5.5},
        {"+5", 5},    {".5", 0.5},   {"-.5", -0.5}, {"5.", 5},     {"1e3", 1},  {"1.2.3", 1.2},
        {"12.9", 12.9}, {"abc", 0},  {"", 0},      {"-", 0},       {",5", 0},   {"0.0", 0},
        {"0x10", 0},  {"1 000", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';

    // Beyond a double either way: the largest double, or zero.
    const std::string nines(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(LeadingNumber(nines), std::numeric_limits<double>::max());
    EXPECT_EQ(LeadingNumber("-" + nines + ".5"), -std::numeric_limits<double>::max());
    EXPECT_EQ(LeadingNumber(tiny), 0);
    EXPECT_EQ(LeadingNumber("000" + tiny + "ms"), 0);

    // The typed forms the editors turn into codes.
    EXPECT_EQ(DelayToSamples(LeadingNumber("1,5"), 0), 96);
    // 12.5 ms at 96 samples per millisecond is 1200.
    EXPECT_EQ(DelayToSamples(LeadingNumber("12.5"), 0), 1200);
    EXPECT_EQ(FreqInputToIndex(LeadingNumber("1.5"), true), 188);
    // -5.5 dB is 55 tenths below code 120, giving 65.
    EXPECT_EQ(GainToBandGainCode(LeadingNumber("-5.5")), 65);
}

TEST_P(ValueScales, DisplayTexts)
{
    struct Case {
        std::string got, expected;
    };
    // Frequencies below 1 kHz are padded to eight characters with one decimal and a leading space,
    // while 1 kHz and above get two decimals in kHz. Band gain always carries a sign, even
    // "+0.0dB". MixGainText counts tenths of a dB down to -20 dB and half dB below that, so -201
    // is -20.5 dB and -280 is -60.0 dB. 65280 samples at 96 per millisecond is 680 ms.
    const std::vector<Case> cases{
        {FrequencyText(1000), "1.00KHz"},
        {FrequencyText(999.9), " 999.9Hz"},
        {FrequencyText(IndexToFreq(0)), " 19.7Hz"},
        {FrequencyText(IndexToFreq(300)), "20.16KHz"},
        {FrequencyText(float(IndexToFreq(188))), "1.52KHz"},
        {BandGainText(120), "+0.0dB"},
        {BandGainText(95), "-2.5dB"},
        {BandGainText(0), "-12.0dB"},
        {BandGainText(240), "+12.0dB"},
        {QText(16), "1.00"},
        {QText(100), "128.00"},
        {QText(0), "0.40"},
        {MixGainText(-280), "-60.0dB"},
        {MixGainText(-200), "-20.0dB"},
        {MixGainText(-201), "-20.5dB"},
        {MixGainText(-3), "-0.3dB"},
        {MixGainText(0), "+0.0dB"},
        {MixGainText(120), "+12.0dB"},
        {DelayText(9600, 0), "100.000ms"},
        {DelayText(9600, 1), "34.350m"},
        {DelayText(9600, 2), "112.695ft"},
        {DelayText(65280, 0), "680.000ms"},
        {DelayText(65280, 1), "233.580m"},
        {DelayText(65280, 2), "766.329ft"},
        {FormatFixed(2.5, 2, 8), "    2.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Q zero or below gives 0, and 0 Hz and -5 Hz give the same negative index. A huge gain passes 240
// unclamped, NaN gives the 0 dB code 120, and QTableValue clamps its index to the ends 0 and 100.
TEST_P(ValueScales, ValuesOutsideTheScalesStayDefined)
{
    // None of these occurs from the editors; each must still give a plain number.
    EXPECT_EQ(QToIndex(0), 0);
    EXPECT_EQ(QToIndex(-1), 0);
    EXPECT_EQ(FreqToIndex(0), FreqToIndex(-5));
    EXPECT_LT(FreqToIndex(0), 0);
    EXPECT_GT(GainToBandGainCode(1e300), 240);
    EXPECT_EQ(GainToBandGainCode(std::nan("")), 120);
    EXPECT_DOUBLE_EQ(QTableValue(-4), QTableValue(0));
    EXPECT_DOUBLE_EQ(QTableValue(101), 128.0);
}
