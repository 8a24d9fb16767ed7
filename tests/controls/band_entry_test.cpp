/*
 * Tests the band-field rules without widgets. BandFieldText writes a position as the text a field
 * shows, and ReadBandEntry turns typed text into a validity flag, a position and the text to show,
 * keeping the position it was given when the text is refused. The snap functions turn setter
 * values into positions. Frequency positions are grid indices less 170, so 0 is 1 kHz, gain
 * positions are gain codes less 120, and Q positions equal Q indices 0 to 100.
 */
#include "controls/BandEntry.h"

#include "common/ValueScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kt58;

namespace {

// Each position range is a full code range shifted to its centre point; the before-position 5
// never matters here because every text is valid.
TEST(BandEntry, LeavingAShownValueUnchangedKeepsIt)
{
    // Every text a field can show reads back to its own position, the 8-character
    // "20.16KHz" included.
    for (int p = -170; p <= 130; ++p) {
        const BandEntry e = ReadBandEntry(BandField::Frequency, BandFieldText(BandField::Frequency, p), 5);
        EXPECT_TRUE(e.valid);
        EXPECT_EQ(e.position, p) << BandFieldText(BandField::Frequency, p);
    }
    for (int p = 0; p <= 100; ++p) {
        const BandEntry e = ReadBandEntry(BandField::Q, BandFieldText(BandField::Q, p), 5);
        EXPECT_TRUE(e.valid);
        EXPECT_EQ(e.position, p) << BandFieldText(BandField::Q, p);
    }
    for (int p = -120; p <= 120; ++p) {
        const BandEntry e = ReadBandEntry(BandField::Gain, BandFieldText(BandField::Gain, p), 5);
        EXPECT_TRUE(e.valid);
        EXPECT_EQ(e.position, p) << BandFieldText(BandField::Gain, p);
    }
}

TEST(BandEntry, FieldTexts)
{
    // These texts carry no padding and no plus sign, unlike FrequencyText's " 19.7Hz" and
    // BandGainText's "+0.0dB"; position -1 is one step below 1 kHz, 977.2 Hz.
    EXPECT_EQ(BandFieldText(BandField::Frequency, 0), "1.00KHz");
    EXPECT_EQ(BandFieldText(BandField::Frequency, -170), "19.7Hz");
    EXPECT_EQ(BandFieldText(BandField::Frequency, -1), "977.2Hz");
    EXPECT_EQ(BandFieldText(BandField::Frequency, 130), "20.16KHz");
    EXPECT_EQ(BandFieldText(BandField::Q, 20), "1.26");
    EXPECT_EQ(BandFieldText(BandField::Q, 100), "128.00");
    EXPECT_EQ(BandFieldText(BandField::Gain, 0), "0.0dB");
    EXPECT_EQ(BandFieldText(BandField::Gain, -25), "-2.5dB");
    EXPECT_EQ(BandFieldText(BandField::Gain, 120), "12.0dB");
}

TEST(BandEntry, SettersSnapGridValuesOntoTheirOwnPoint)
{
    // Grid index i is position i - 170, and gain code c is position c - 120.
    for (int i = 0; i <= 300; ++i) {
        EXPECT_EQ(SnapFrequencyPosition(IndexToFreq(i)), i - 170) << "index " << i;
        EXPECT_EQ(SnapFrequencyPosition(float(IndexToFreq(i))), i - 170) << "index " << i << " via float";
    }
    for (int c = 0; c <= 240; ++c) {
        EXPECT_EQ(NearestGainPosition(BandGainCodeToGain(c)), c - 120) << "code " << c;
        EXPECT_EQ(TruncatedGainPosition(BandGainCodeToGain(c)), c - 120) << "code " << c;
    }
}

TEST(BandEntry, SnappingAndRoundingOffTheGrid)
{
    // Frequency: a position about 0.6 or more past a whole position moves away from 1 kHz.
    struct Snap {
        double steps;
        int position;
    };
    // Values are given as steps from 1 kHz at 30 steps per octave, so 0.59 steps stays at 0 and
    // 0.6 moves to 1, and the same holds below, where -0.6 gives -1.
    for (const Snap s : std::vector<Snap>{{0.55, 0}, {0.59, 0}, {0.6, 1}, {0.9, 1}, {-0.55, 0}, {-0.6, -1},
                                          {-0.3, 0}, {2.7, 3}, {-2.7, -3}, {129.9, 130}}) {
        const double hz = 1000 * std::pow(2.0, s.steps / 30);
        EXPECT_EQ(SnapFrequencyPosition(hz), s.position) << s.steps << " steps";
    }
    // Zero and negative frequencies clamp to the lowest position, -170.
    EXPECT_EQ(SnapFrequencyPosition(0), -170);
    EXPECT_EQ(SnapFrequencyPosition(-10), -170);

    struct Gain {
        double db;
        int nearest, truncated;
    };
    // Nearest rounds to the closest tenth of a dB and Truncated drops toward zero, so 1.27 dB
    // gives 13 and 12, and -1.27 dB gives -13 and -12.
    for (const Gain g : std::vector<Gain>{{-0.3, -3, -3}, {0.3, 3, 3}, {1.27, 13, 12}, {-1.27, -13, -12},
                                          {1.25, 12, 12}, {0.6, 6, 6}, {-12.0, -120, -120}, {0.04, 0, 0}}) {
        EXPECT_EQ(NearestGainPosition(g.db), g.nearest) << g.db;
        EXPECT_EQ(TruncatedGainPosition(g.db), g.truncated) << g.db;
    }
}

TEST(BandEntry, ThreeWaysToRoundASettersFrequency)
{
    // Two decimals, three significant digits (halves away from zero), fifteen significant
    // digits; a first decimal of 6 to 9 then moves one position away from 1 kHz.
    struct Case {
        double steps;
        int twoDecimals, threeDigits, fifteenDigits;
    };
    // At 12.56 steps the frequency is about 1336.7 Hz; three significant digits make it 1340 Hz,
    // about 12.67 steps, whose first decimal of 6 moves it to 13, while the other two roundings
    // leave a first decimal of 5 and give 12.
    for (const Case c : std::vector<Case>{{12.66, 13, 13, 13},
                                          {12.56, 12, 13, 12},
                                          {-12.56, -12, -13, -12},
                                          {125.51, 125, 126, 125},
                                          {-125.4, -125, -125, -125},
                                          {9.596, 10, 10, 9},
                                          {-9.596, -10, -10, -9},
                                          {0.55, 0, 0, 0},
                                          {99.96, 100, 100, 100}}) {
        const double hz = 1000 * std::pow(2.0, c.steps / 30);
        EXPECT_EQ(SnapFrequencyPosition(hz, FrequencySnap::TwoDecimals), c.twoDecimals) << c.steps;
        EXPECT_EQ(SnapFrequencyPosition(hz, FrequencySnap::ThreeSignificant), c.threeDigits) << c.steps;
        EXPECT_EQ(SnapFrequencyPosition(hz, FrequencySnap::FifteenSignificant), c.fifteenDigits) << c.steps;
    }
    // Both of these roundings still map each grid frequency, even after a float round trip, onto
    // its own position, and map 0 Hz to -170.
    for (const auto snap : {FrequencySnap::ThreeSignificant, FrequencySnap::FifteenSignificant}) {
        EXPECT_EQ(SnapFrequencyPosition(0, snap), -170);
        for (int i = 0; i <= 300; ++i)
            EXPECT_EQ(SnapFrequencyPosition(float(IndexToFreq(i)), snap), i - 170) << "index " << i << " via float";
    }
}

TEST(BandEntry, ShortestGainForm)
{
    // Shortest drops a zero decimal, giving "0dB" and "-3dB", while OneDecimal always keeps one
    // decimal, giving "-12.0dB".
    EXPECT_EQ(GainText(0, GainForm::Shortest), "0dB");
    EXPECT_EQ(GainText(-3 / 10.0, GainForm::Shortest), "-0.3dB");
    EXPECT_EQ(GainText(-3, GainForm::Shortest), "-3dB");
    EXPECT_EQ(GainText(11.5, GainForm::Shortest), "11.5dB");
    EXPECT_EQ(GainText(-12, GainForm::OneDecimal), "-12.0dB");
    // Every 0.1 dB and 0.5 dB step reads back to itself from its short form.
    const BandRules tenths{.gainForm = GainForm::Shortest};
    // With 2 steps per dB, positions -24 to 24 span the same ±12 dB as the default tenths' -120 to
    // 120.
    const BandRules halves{.gainStepsPerDb = 2, .gainForm = GainForm::Shortest};
    for (int p = -120; p <= 120; ++p)
        EXPECT_EQ(ReadBandEntry(BandField::Gain, BandFieldText(BandField::Gain, p, tenths), 5, tenths).position, p);
    for (int p = -24; p <= 24; ++p)
        EXPECT_EQ(ReadBandEntry(BandField::Gain, BandFieldText(BandField::Gain, p, halves), 5, halves).position, p);
}

TEST(BandEntry, TypedTextRules)
{
    struct Case {
        BandField field;
        const char* typed;
        bool valid;
        int position;
        const char* text;
    };
    constexpr int f0 = 30, q0 = 35, g0 = -25;  // 2 kHz, Q 3.00, -2.5 dB before the entry
    // A refused entry keeps the before-position and shows its text. The comma ends the number, so
    // "1,5k" is 1 kHz. Typed 1500 Hz is about 17.55 steps yet lands on 18, unlike the setters' 0.6
    // rule. Frequency zero is refused in every spelling, while Q takes "0.0" and "00" as 0.40 and
    // refuses a bare "0". Gain truncates -5.59 to -5.5, accepts "," as 0 and refuses "5." and
    // "+3".
    const std::vector<Case> cases{
        {BandField::Frequency, "1.5k", true, 18, "1.52KHz"},
        {BandField::Frequency, "1.5kHz", true, 18, "1.52KHz"},
        {BandField::Frequency, "1.5K", true, 18, "1.52KHz"},
        {BandField::Frequency, "1500", true, 18, "1.52KHz"},
        {BandField::Frequency, "1500HZ", true, 18, "1.52KHz"},
        {BandField::Frequency, "25k", true, 130, "20.16KHz"},
        {BandField::Frequency, "5", true, -170, "19.7Hz"},
        {BandField::Frequency, "20", true, -169, "20.1Hz"},
        {BandField::Frequency, "999.9", true, 0, "1.00KHz"},
        {BandField::Frequency, "1,5k", true, 0, "1.00KHz"},
        {BandField::Frequency, ".5k", true, -30, "500.0Hz"},
        {BandField::Frequency, "0", false, f0, "2.00KHz"},
        {BandField::Frequency, "0.0", false, f0, "2.00KHz"},
        {BandField::Frequency, "00", false, f0, "2.00KHz"},
        {BandField::Frequency, ",5", false, f0, "2.00KHz"},
        {BandField::Frequency, "", false, f0, "2.00KHz"},
        {BandField::Frequency, ".", false, f0, "2.00KHz"},
        {BandField::Frequency, "Hz", false, f0, "2.00KHz"},
        {BandField::Frequency, "k", false, f0, "2.00KHz"},
        {BandField::Frequency, "1.2.3", false, f0, "2.00KHz"},
        {BandField::Frequency, "-5", false, f0, "2.00KHz"},
        {BandField::Frequency, "1 k", false, f0, "2.00KHz"},
        {BandField::Frequency, "1e3", false, f0, "2.00KHz"},
        {BandField::Q, "200", true, 100, "128.00"},
        {BandField::Q, "128", true, 100, "128.00"},
        {BandField::Q, "0.1", true, 0, "0.40"},
        {BandField::Q, "0.0", true, 0, "0.40"},
        {BandField::Q, "00", true, 0, "0.40"},
        {BandField::Q, "5", true, 44, "5.00"},
        {BandField::Q, "0.71", true, 10, "0.71"},
        {BandField::Q, "1,5", true, 16, "1.00"},
        {BandField::Q, "0", false, q0, "3.00"},
        {BandField::Q, ".", false, q0, "3.00"},
        {BandField::Q, "1..5", false, q0, "3.00"},
        {BandField::Q, "-1", false, q0, "3.00"},
        {BandField::Q, "x", false, q0, "3.00"},
        {BandField::Gain, "-13", true, -120, "-12.0dB"},
        {BandField::Gain, "13", true, 120, "12.0dB"},
        {BandField::Gain, "-5.55dB", true, -55, "-5.5dB"},
        {BandField::Gain, "-5.59", true, -55, "-5.5dB"},
        {BandField::Gain, "1,5", true, 10, "1.0dB"},
        {BandField::Gain, "-0.3", true, -3, "-0.3dB"},
        {BandField::Gain, "5-", true, 50, "5.0dB"},
        {BandField::Gain, ".5", true, 5, "0.5dB"},
        {BandField::Gain, "3dB", true, 30, "3.0dB"},
        {BandField::Gain, "3DB", true, 30, "3.0dB"},
        {BandField::Gain, ",", true, 0, "0.0dB"},
        {BandField::Gain, "5.", false, g0, "-2.5dB"},
        {BandField::Gain, "--", false, g0, "-2.5dB"},
        {BandField::Gain, "-", false, g0, "-2.5dB"},
        {BandField::Gain, ".", false, g0, "-2.5dB"},
        {BandField::Gain, "", false, g0, "-2.5dB"},
        {BandField::Gain, "dB", false, g0, "-2.5dB"},
        {BandField::Gain, "+3", false, g0, "-2.5dB"},
        {BandField::Gain, "3 dB", false, g0, "-2.5dB"},
        {BandField::Gain, "1.2.3", false, g0, "-2.5dB"},
    };
    for (const auto& c : cases) {
        // Each case starts from the before-position of its own field.
        const int before = c.field == BandField::Frequency ? f0 : c.field == BandField::Q ? q0 : g0;
        const BandEntry e = ReadBandEntry(c.field, c.typed, before);
        EXPECT_EQ(e.valid, c.valid) << '"' << c.typed << '"';
        EXPECT_EQ(e.position, c.position) << '"' << c.typed << '"';
        EXPECT_EQ(e.text, c.text) << '"' << c.typed << '"';
    }
}

}  // namespace
