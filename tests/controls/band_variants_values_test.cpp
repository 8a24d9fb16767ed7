/*
 * Checks how each band-table variant turns values given to its setters into a stored position and
 * a shown text, and that values from the model read back to the same code. It also checks how the
 * row count, type lists and bypass controls behave and notify. Most tests loop over
 * kt58::test::Variants and build one VariantBench per variant. The bench offers the table as
 * BandTableCore, its BandTablePanel where there is one, each row's edit, type list and bypass
 * control, and a changes recorder that is cleared before the calls whose notifications are
 * counted. Expected values sit in arrays indexed by std::size_t(v), so their order must follow the
 * order of the Variant values.
 */
#include "BandVariants.h"

#include "common/ValueScales.h"

#include <cmath>
#include <functional>

namespace {

using kt58::BandField;
using kt58::BandTableCore;
using kt58::BandTablePanel;
using kt58::test::Variant;
using kt58::test::VariantBench;

// One field's expected result: the position the table stores and the text its edit shows.
struct Shown {
    int position;
    const char* text;
};

TEST(BandVariantsValues, SettersSnapAndShowByEachTablesRules)
{
    struct Case {
        const char* name;
        std::function<void(BandTableCore&)> set;
        BandField field;
        std::array<Shown, 4> shown;  // TMyPEQType8, TMyPEQGain, TMyPEQHpLp, TMyPEQ
    };
    // Positions run 30 to an octave, with position 0 at 1 kHz, so this frequency lies 2.596
    // positions up; in the same way 800 Hz gives 30 * log2(0.8) = -9.66, rounded to -10 and shown
    // as 1000 * 2^(-10/30) = 793.7 Hz.
    const double stepsAway = 1000 * std::pow(2.0, 2.596 / 30);  // 2.596 positions above 1 kHz
    const Case cases[]{
        // 127.55 positions: two decimals and fifteen digits fall back, three digits round up first.
        {"19050 Hz", [](BandTableCore& t) { t.SetFreqValue(0, 19050); }, BandField::Frequency,
         {{{127, "18.81KHz"}, {128, "19.25KHz"}, {128, "19.25KHz"}, {127, "18.81KHz"}}}},
        {"20.3 Hz", [](BandTableCore& t) { t.SetFreqValue(0, 20.3); }, BandField::Frequency,
         {{{-169, "20.1Hz"}, {-169, "20.1Hz"}, {-169, "20.1Hz"}, {-169, "20.1Hz"}}}},
        {"800 Hz", [](BandTableCore& t) { t.SetFreqValue(0, 800); }, BandField::Frequency,
         {{{-10, "793.7Hz"}, {-10, "793.7Hz"}, {-10, "793.7Hz"}, {-10, "793.7Hz"}}}},
        // 2.596 reads as 2.60 to two decimals and three digits, as 2.59... to fifteen.
        {"2.596 steps", [&](BandTableCore& t) { t.SetFreqValue(0, stepsAway); }, BandField::Frequency,
         {{{3, "1.07KHz"}, {3, "1.07KHz"}, {3, "1.07KHz"}, {2, "1.05KHz"}}}},
        {"Q index 16", [](BandTableCore& t) { t.SetQValue(0, 16); }, BandField::Q,
         {{{16, "1.00"}, {16, "1.00"}, {16, "1.00"}, {16, "1.00"}}}},
        {"Q index 99.9", [](BandTableCore& t) { t.SetQValue(0, 99.9); }, BandField::Q,
         {{{99, "121.00"}, {99, "121.00"}, {99, "121.00"}, {99, "121.00"}}}},
        // The gain setter truncates to the table's step and shows the step it holds.
        {"gain 3.75", [](BandTableCore& t) { t.SetGainValue(0, 3.75); }, BandField::Gain,
         {{{37, "3.7dB"}, {37, "3.7dB"}, {7, "3.5dB"}, {7, "3.5dB"}}}},
        {"gain 1.1", [](BandTableCore& t) { t.SetGainValue(0, 1.1); }, BandField::Gain,
         {{{11, "1.1dB"}, {11, "1.1dB"}, {2, "1dB"}, {2, "1dB"}}}},
        {"gain -0.3", [](BandTableCore& t) { t.SetGainValue(0, -0.3); }, BandField::Gain,
         {{{-3, "-0.3dB"}, {-3, "-0.3dB"}, {0, "0dB"}, {0, "0dB"}}}},
        {"gain -3.75", [](BandTableCore& t) { t.SetGainValue(0, -3.75); }, BandField::Gain,
         {{{-37, "-3.7dB"}, {-37, "-3.7dB"}, {-7, "-3.5dB"}, {-7, "-3.5dB"}}}},
    };
    // Every case sets only row 0; the gain cases show Type8 and Gain cutting toward zero to 0.1 dB
    // and HpLp and Peq to 0.5 dB, so -3.75 / 0.5 = -7.5 is kept as -7 and shown as -3.5 dB, and a
    // Q index of 99.9 is likewise kept as 99.
    for (const Variant v : kt58::test::Variants) {
        VariantBench bench(v);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Name(v)) + ": " + c.name);
            const Shown& expected = c.shown[std::size_t(v)];
            // Clearing first makes the count belong to this one setter call, which must notify
            // exactly once.
            bench.changes->clear();
            c.set(*bench.table);
            EXPECT_EQ(bench.table->GetPosition(0, c.field), expected.position);
            EXPECT_EQ(bench.Edit(c.field, 0)->text(), expected.text);
            EXPECT_EQ(bench.changes->count(), 1);
        }
        // halves marks the variants whose gain step is 0.5 dB; row 3 shows that the cut holds
        // beyond row 0 and reads back through GetGainValue.
        const bool halves = v == Variant::HpLp || v == Variant::Peq;
        bench.table->SetGainValue(3, 3.75);
        EXPECT_DOUBLE_EQ(bench.table->GetGainValue(3), halves ? 3.5 : 3.7) << Name(v);
    }
}

TEST(BandVariantsValues, WholeBandSetterRoundsOrTruncatesTheGain)
{
    struct Case {
        double gain;
        std::array<Shown, 3> shown;  // TMyPEQType8, TMyPEQGain, TMyPEQHpLp
    };
    const Case cases[]{
        {-0.3, {{{-3, "-0.3dB"}, {-3, "-0.3dB"}, {0, "0dB"}}}},
        {1.25, {{{12, "1.2dB"}, {12, "1.2dB"}, {2, "1dB"}}}},
        {1.26, {{{13, "1.3dB"}, {13, "1.3dB"}, {2, "1dB"}}}},
        {-3.75, {{{-37, "-3.7dB"}, {-37, "-3.7dB"}, {-7, "-3.5dB"}}}},
    };
    // Only these three variants are driven through Panel(), and their order matches the three
    // columns of shown.
    for (const Variant v : {Variant::Type8, Variant::Gain, Variant::HpLp}) {
        VariantBench bench(v);
        BandTablePanel* table = bench.Panel();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Name(v)) + ": gain " + std::to_string(c.gain));
            bench.changes->clear();
            // Row 0 gets 19050 Hz, Q index 16, type 2 and bypass on; Q index 16 shows "1.00", as
            // in the setter cases.
            table->SetEqParamValue(0, 19050, 16, c.gain, 2, true);
            const Shown& expected = c.shown[std::size_t(v)];
            EXPECT_EQ(table->GetPosition(0, BandField::Gain), expected.position);
            EXPECT_EQ(bench.Edit(BandField::Gain, 0)->text(), expected.text);
            EXPECT_EQ(bench.Edit(BandField::Q, 0)->text(), "1.00");
            EXPECT_EQ(table->GetTypeValue(0), 2);
            EXPECT_TRUE(table->GetBypassValue(0));
            EXPECT_EQ(bench.changes->count(), 1);
        }
        // 19050 Hz lies 127.55 positions up, and the whole-band setter places it as SetFreqValue
        // does: at 127 on Type8 and at 128 on Gain and HpLp.
        EXPECT_EQ(table->GetPosition(0, BandField::Frequency), v == Variant::Type8 ? 127 : 128);
    }
}

TEST(BandVariantsValues, ModelValuesComeBackExactly)
{
    // What the model holds goes in through a 32-bit float where the table takes floats, and
    // must read back to the same code.
    for (const Variant v : kt58::test::Variants) {
        SCOPED_TRACE(Name(v));
        VariantBench bench(v);
        BandTableCore& table = *bench.table;
        // Frequency index i must land on position i - 170, so index 170 is position 0, which is 1
        // kHz; row 0 takes the value through a float and row 1 takes the double, and both must map
        // back to i.
        for (int i = 0; i <= 300; ++i) {
            table.SetFreqValue(0, float(kt58::IndexToFreq(i)));
            ASSERT_EQ(table.GetPosition(0, BandField::Frequency), i - 170) << "index " << i;
            table.SetFreqValue(1, kt58::IndexToFreq(i));
            ASSERT_EQ(kt58::FreqToIndex(table.GetFreqValue(1)), i);
        }
        for (int q = 0; q <= 100; ++q) {
            table.SetQValue(0, q);
            ASSERT_EQ(kt58::QToIndex(table.GetQValue(0)), q);
        }
        const bool halves = v == Variant::HpLp || v == Variant::Peq;
        // halves is part of the loop condition, so on the 0.1 dB variants this loop runs zero
        // times and the next loop runs instead; steps -24 to 24 cover -12 to +12 dB.
        for (int step = -24; step <= 24 && halves; ++step) {
            table.SetGainValue(0, step * 0.5);
            ASSERT_EQ(table.GetPosition(0, BandField::Gain), step);
            ASSERT_DOUBLE_EQ(table.GetGainValue(0), step * 0.5);
        }
        for (int code = 0; code <= 240 && !halves; ++code) {
            // Band gain codes 0 to 240 go through the whole-band setter, which rounds on these
            // tables, where SetGainValue cuts.
            bench.Panel()->SetEqParamValue(0, 1000, 35, kt58::BandGainCodeToGain(code), 0, false);
            ASSERT_EQ(kt58::GainToBandGainCode(table.GetGainValue(0)), code);
        }
    }
}

// A row count is compared as asked, before the cap: asking a full table for more rows stores the
// cap and, on the table that announces row counts, raises OnChange.
TEST(BandVariantsValues, RowCountChanges)
{
    // full is the most rows the variant holds and tooMany a count above it; notifications is the
    // number of OnChange raised for each counted change, and only Gain announces row counts.
    struct Case {
        Variant v;
        int full, tooMany;
        int notifications;  // for each of the changes below
    };
    for (const Case c : {Case{Variant::Type8, 50, 60, 0}, Case{Variant::Gain, 50, 60, 1},
                         Case{Variant::HpLp, 15, 20, 0}, Case{Variant::Peq, 15, 20, 0}}) {
        SCOPED_TRACE(Name(c.v));
        VariantBench bench(c.v);
        bench.table->SetChannelNumber(c.full);
        bench.changes->clear();
        bench.table->SetChannelNumber(c.tooMany);
        EXPECT_EQ(bench.table->GetChannelNumber(), c.full);
        // Gain notifies here although the stored count stays 50, because the asked 60 is compared
        // with 50 before the cap is applied.
        EXPECT_EQ(bench.changes->count(), c.notifications) << "more rows than the table holds";
        bench.table->SetChannelNumber(c.full);
        // Asking for the count the table already holds raises nothing on any variant.
        EXPECT_EQ(bench.changes->count(), c.notifications) << "the count it holds already";
        bench.table->SetChannelNumber(5);
        EXPECT_EQ(bench.table->GetChannelNumber(), 5);
        EXPECT_EQ(bench.changes->count(), 2 * c.notifications);
        bench.table->SetChannelNumber(0);
        // Zero is stored as one row.
        EXPECT_EQ(bench.table->GetChannelNumber(), 1) << "the layout divides by the row count";
    }
}

TEST(BandVariantsValues, TypeListsOfferTheTablesOwnTypes)
{
    // Gain and HpLp list five names padded with spaces to one width, and Peq lists three plain
    // names; Type8 is not checked.
    const QStringList shelvesAndCuts{" Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ", " High Cut   "};
    const QStringList three{"Peak", "Low Shelf", "High Shelf"};
    for (const Variant v : {Variant::Gain, Variant::HpLp, Variant::Peq}) {
        SCOPED_TRACE(Name(v));
        VariantBench bench(v);
        const QStringList& names = v == Variant::Peq ? three : shelvesAndCuts;
        auto* list = bench.TypeList(4);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        EXPECT_EQ(items, names);
        EXPECT_EQ(bench.table->GetTypeValue(4), 1) << "a new table opens on Low Shelf";

        bench.table->SetTypeValue(4, names.size() - 1);
        // Index names.size() is one past the last item, so row 5 keeps its opening type 1.
        bench.table->SetTypeValue(5, names.size());  // past the list: the type stays
        EXPECT_EQ(bench.table->GetTypeValue(4), names.size() - 1);
        EXPECT_EQ(bench.table->GetTypeValue(5), 1);
        // ChangeLanguage runs only where the variant has a panel; the resize that follows lays the
        // table out again and must keep every type without notifying.
        if (auto* panel = bench.Panel()) panel->ChangeLanguage();
        bench.changes->clear();
        bench.table->resize(bench.table->width() + 10, bench.table->height());
        EXPECT_EQ(bench.table->GetTypeValue(4), names.size() - 1) << "a layout keeps every band's type";
        EXPECT_EQ(list->currentText(), names.last());
        EXPECT_EQ(bench.changes->count(), 0);

        // A choice of the user makes the row current and notifies once.
        list->setFocus();
        // With row 4 on its last item, Key_Up on the focused list selects the item before it.
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(bench.table->GetTypeValue(4), names.size() - 2);
        EXPECT_EQ(bench.changes->count(), 1);
    }
}

TEST(BandVariantsValues, BypassCheckBoxClicksItselfWhenSet)
{
    VariantBench bench(Variant::Peq);
    auto* check = bench.Bypass(2);
    EXPECT_EQ(check->text(), "ByPass");
    // From unchecked, the setter clicks the box, which notifies, and then notifies itself, which
    // makes two changes.
    bench.table->SetBypassValue(2, true);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(bench.table->GetBypassValue(2));
    EXPECT_EQ(bench.changes->count(), 2) << "the box's own click, then the setter";
    bench.changes->clear();
    // When the box is already checked it is not clicked again, so only the setter's own
    // notification remains.
    bench.table->SetBypassValue(2, true);
    EXPECT_EQ(bench.changes->count(), 1);

    bench.changes->clear();
    // A left click six pixels in from the left, at mid-height, toggles the box off with one
    // change.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(bench.table->GetBypassValue(2));
    EXPECT_EQ(bench.changes->count(), 1);
}

TEST(BandVariantsValues, BypassButtonsOfTheFifteenRowTable)
{
    VariantBench bench(Variant::HpLp);
    BandTablePanel* table = bench.Panel();
    // After a click clears the bypass the button face takes this colour; while the row is bypassed
    // the face shows BypassedColor.
    table->SetBypassBackColor(QColor(192, 192, 192));
    table->SetNowIndex(7);
    // The current row 7 does not redirect the setter: row 2 is set and row 7 stays clear.
    table->SetBypassValue(2, true);
    EXPECT_TRUE(table->GetBypassValue(2)) << "the row asked for, whatever the current row";
    EXPECT_FALSE(table->GetBypassValue(7));
    auto* button = qobject_cast<kt58::ColourButton*>(bench.Bypass(2));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->faceColour(), BandTablePanel::BypassedColor);
    // One click turns row 2's bypass off and makes row 2 the current row.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(table->GetBypassValue(2));
    EXPECT_EQ(button->faceColour(), QColor(192, 192, 192));
    EXPECT_EQ(table->GetNowIndex(), 2);
}

}  // namespace
