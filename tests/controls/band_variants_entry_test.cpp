/*
 * Types text into row 2's frequency, Q and gain edits in each of the four table variants, commits
 * it with Return, keypad Enter or focus loss, and checks the stored position, the shown text, a
 * single notification, the move of the current row and whether an End key press followed. Each
 * case holds one Outcome per variant, indexed by the variant's numeric value. TMyPEQType8 and
 * TMyPEQGain store gain in 0.1 dB steps; TMyPEQHpLp and TMyPEQ store it in 0.5 dB steps. A refused
 * entry restores the row's previous value. The second test checks that gain spin buttons step in
 * each variant's own unit.
 */
#include "BandVariants.h"
#include "TypedEntry.h"

#include "common/ValueScales.h"

namespace {

using kt58::BandField;
using kt58::ValueEdit;
using kt58::test::Trigger;
using kt58::test::Variant;
using kt58::test::VariantBench;

// Refused marks text the table rejected: the edit shows the old value again and an End key press
// is seen.
struct Outcome {
    int position;
    const char* shown;
    bool refused = false;
};

// Row 2 starts at 2 kHz (position 30), Q 3.00 (index 35) and -2.5 dB, which is position -25
// in 0.1 dB steps and -5 in 0.5 dB steps.
constexpr Outcome Freq0{30, "2.00KHz", true};
// Q index 35 is what the reset before each case writes.
constexpr Outcome Q0{35, "3.00", true};
constexpr Outcome TenthsGain0{-25, "-2.5dB", true};
constexpr Outcome HalvesGain0{-5, "-2.5dB", true};

// The outcome array follows the Variant order listed after it.
struct Case {
    BandField field;
    const char* typed;
    Trigger trigger;
    std::array<Outcome, 4> outcome;  // TMyPEQType8, TMyPEQGain, TMyPEQHpLp, TMyPEQ
};

TEST(BandVariantsEntry, TypedEntryAcrossTheFourTables)
{
    using enum Trigger;
    constexpr auto F = BandField::Frequency;
    constexpr auto Q = BandField::Q;
    constexpr auto G = BandField::Gain;
    // Gain examples: "3.78" truncates to 37 tenths or 7 halves (3.5 dB), and "-13" is held at -120
    // tenths or -24 halves.
    const Case cases[]{
        {F, "1.5k", Return, {{{18, "1.52KHz"}, {18, "1.52KHz"}, {18, "1.52KHz"}, {18, "1.52KHz"}}}},
        {F, "25k", FocusOut, {{{130, "20.16KHz"}, {130, "20.16KHz"}, {130, "20.16KHz"}, {130, "20.16KHz"}}}},
        // Only the smallest table refuses a comma; the others read up to it.
        {F, "1,5k", Return, {{{0, "1.00KHz"}, {0, "1.00KHz"}, {0, "1.00KHz"}, Freq0}}},
        {F, "0.0", KeypadEnter, {{Freq0, Freq0, Freq0, Freq0}}},
        {Q, "200", Return, {{{100, "128.00"}, {100, "128.00"}, {100, "128.00"}, {100, "128.00"}}}},
        {Q, "500", Return, {{{100, "128.00"}, {100, "128.00"}, {100, "128.00"}, {100, "128.00"}}}},
        {Q, "0.1", FocusOut, {{{0, "0.40"}, {0, "0.40"}, {0, "0.40"}, {0, "0.40"}}}},
        // A Q of zero: the large tables hold it to 0.4 first; TMyPEQ, which holds only the
        // index, refuses it as it refuses "0".
        {Q, "0.0", Return, {{{0, "0.40"}, {0, "0.40"}, {0, "0.40"}, Q0}}},
        {Q, "00", FocusOut, {{{0, "0.40"}, {0, "0.40"}, {0, "0.40"}, Q0}}},
        {Q, "1,5", Return, {{{16, "1.00"}, {16, "1.00"}, {16, "1.00"}, Q0}}},
        {G, "-13", Return, {{{-120, "-12.0dB"}, {-120, "-12dB"}, {-24, "-12dB"}, {-24, "-12dB"}}}},
        {G, "12.7", FocusOut, {{{120, "12.0dB"}, {120, "12dB"}, {24, "12dB"}, {24, "12dB"}}}},
        {G, "3.78", Return, {{{37, "3.7dB"}, {37, "3.7dB"}, {7, "3.5dB"}, {7, "3.5dB"}}}},
        {G, "3.47", FocusOut, {{{34, "3.4dB"}, {34, "3.4dB"}, {6, "3dB"}, {6, "3dB"}}}},
        {G, "-3.7", Return, {{{-37, "-3.7dB"}, {-37, "-3.7dB"}, {-7, "-3.5dB"}, {-7, "-3.5dB"}}}},
        {G, "-0.3", Return, {{{-3, "-0.3dB"}, {-3, "-0.3dB"}, {0, "0dB"}, {0, "0dB"}}}},
        {G, ".3", KeypadEnter, {{{3, "0.3dB"}, {3, "0.3dB"}, {0, "0dB"}, {0, "0dB"}}}},
        {G, "5", Return, {{{50, "5.0dB"}, {50, "5dB"}, {10, "5dB"}, {10, "5dB"}}}},
        {G, "-5.55dB", FocusOut, {{{-55, "-5.5dB"}, {-55, "-5.5dB"}, {-11, "-5.5dB"}, {-11, "-5.5dB"}}}},
        {G, "1,5", Return, {{{10, "1.0dB"}, {10, "1dB"}, {2, "1dB"}, HalvesGain0}}},
        {G, "5.", Return, {{TenthsGain0, TenthsGain0, HalvesGain0, HalvesGain0}}},
        {G, "--", FocusOut, {{TenthsGain0, TenthsGain0, HalvesGain0, HalvesGain0}}},
    };
    for (const Variant v : kt58::test::Variants) {
        VariantBench bench(v);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Name(v)) + ": " + c.typed + " then " + kt58::test::Name(c.trigger));
            const Outcome& expected = c.outcome[std::size_t(v)];
            bench.outside->setFocus();
            // Frequency index 200 is position 200 - 170 = 30, the 2 kHz of Freq0; each case starts
            // from this same row 2.
            bench.table->SetFreqValue(2, kt58::IndexToFreq(200));
            bench.table->SetQValue(2, 35);
            bench.table->SetGainValue(2, -2.5);
            // Row 5 is made current so the entry can be seen to move the current row to 2 with 5
            // as the previous row.
            if (auto* panel = bench.Panel()) panel->SetNowIndex(5);
            bench.changes->clear();

            ValueEdit* edit = bench.Edit(c.field, 2);
            kt58::test::Type(edit, QString::fromLatin1(c.typed));
            // The spy is made after typing, so only key presses sent while committing are counted.
            QSignalSpy keys(edit, &ValueEdit::keyPressed);
            kt58::test::Commit(edit, c.trigger, bench.outside);

            EXPECT_EQ(bench.table->GetPosition(2, c.field), expected.position);
            EXPECT_EQ(edit->text(), expected.shown);
            EXPECT_EQ(bench.changes->count(), 1) << "every entry notifies once, refused or not";
            if (auto* panel = bench.Panel()) {
                EXPECT_EQ(panel->GetNowIndex(), 2);
                EXPECT_EQ(panel->GetPrevIndex(), 5);
            }
            bool endKey = false;
            for (const auto& k : keys) endKey = endKey || k.at(0).toInt() == Qt::Key_End;
            EXPECT_EQ(endKey, expected.refused) << "End key sent only when the text was refused";
        }
    }
}

TEST(BandVariantsEntry, SpinButtonsStepInTheTablesOwnUnits)
{
    // TMyPEQ always shows its spins; the others once asked to.
    for (const Variant v : kt58::test::Variants) {
        SCOPED_TRACE(Name(v));
        VariantBench bench(v);
        if (auto* panel = bench.Panel()) {
            panel->SetUpdownVisable(true);
            // A one-pixel height change makes the table lay out again so the newly enabled spins
            // appear.
            bench.table->resize(bench.table->width(), bench.table->height() + 1);
        }
        bench.table->SetGainValue(1, 11.5);
        bench.changes->clear();
        auto* spin = bench.Child<kt58::UpDown>("GainSpin", 1);
        ASSERT_TRUE(spin->isVisible());
        QTest::mouseClick(spin->findChild<QWidget*>("upArrow"), Qt::LeftButton);
        QTest::mouseClick(spin->findChild<QWidget*>("upArrow"), Qt::LeftButton);
        // From 11.5 dB two up clicks reach 11.7 in tenths; in halves the first reaches 12.0 and
        // the second stays there, yet both clicks notify.
        const bool halves = v == Variant::HpLp || v == Variant::Peq;
        EXPECT_DOUBLE_EQ(bench.table->GetGainValue(1), halves ? 12.0 : 11.7);
        const char* shown[]{"11.7dB", "11.7dB", "12dB", "12dB"};
        EXPECT_EQ(bench.Edit(BandField::Gain, 1)->text(), shown[std::size_t(v)]);
        EXPECT_EQ(bench.changes->count(), 2);
        EXPECT_TRUE(spin->hasFocus());
    }
}

}  // namespace
