/*
 * Drives the fixture's TMyPEQType8 through setters, mouse clicks, keys, wheel events and spin
 * buttons, checking the stored band value, the shown text and colours, the current and previous
 * row, and the count in the fixture's changes recorder. GetPosition gives the integer step the
 * table stores: frequency as an index offset by 170, Q as a table index, gain in 0.1 dB steps.
 * Each setter notifies exactly once and leaves the current row alone, even for an unchanged band,
 * a hidden row or out-of-range input; a user click, key or spin instead makes its row current. The
 * highlight only moves when the owner calls SetNowIndex.
 */
#include "BandTableFixture.h"

#include "common/ValueScales.h"

#include <QWheelEvent>

#include <functional>

namespace {

using kt58::BandField;
using kt58::TMyPEQType8;
using kt58::test::BandTableTest;

// The face colour of an unbypassed button in the fixture's table, also set as the lone table's
// bypass back colour.
const QColor Silver(192, 192, 192);

TEST_F(BandTableTest, EverySetterNotifiesOnceAndKeepsTheCurrentRow)
{
    table->SetNowIndex(4);
    struct Case {
        const char* name;
        std::function<void(TMyPEQType8&)> set;
    };
    // Applied in order to row 1, so later checks see the effects: type 2 from "whole band"
    // survives "type out of range".
    const Case cases[]{
        {"frequency", [](TMyPEQType8& t) { t.SetFreqValue(1, 2000); }},
        {"Q", [](TMyPEQType8& t) { t.SetQValue(1, 40); }},
        {"gain", [](TMyPEQType8& t) { t.SetGainValue(1, -3.5); }},
        {"type", [](TMyPEQType8& t) { t.SetTypeValue(1, 6); }},
        {"bypass", [](TMyPEQType8& t) { t.SetBypassValue(1, true); }},
        {"whole band", [](TMyPEQType8& t) { t.SetEqParamValue(1, 500, 10, 6.0, 2, false); }},
        {"unchanged band", [](TMyPEQType8& t) { t.SetEqParamValue(1, 500, 10, 6.0, 2, false); }},
        {"hidden row", [](TMyPEQType8& t) { t.SetGainValue(15, 1.0); }},
        {"row past the table", [](TMyPEQType8& t) { t.SetEqParamValue(50, 500, 10, 6.0, 2, true); }},
        {"negative row", [](TMyPEQType8& t) { t.SetFreqValue(-1, 500); }},
        {"type out of range", [](TMyPEQType8& t) { t.SetTypeValue(1, 9); }},
    };
    // Each case is counted on its own: the recorder is cleared before it and must hold exactly one
    // notification after.
    for (const auto& c : cases) {
        changes->clear();
        c.set(*table);
        EXPECT_EQ(changes->count(), 1) << c.name;
        EXPECT_EQ(table->GetNowIndex(), 4) << c.name;
    }
    EXPECT_EQ(table->GetTypeValue(1), 2) << "an unknown type leaves the band's type";
    EXPECT_DOUBLE_EQ(table->GetGainValue(15), 1.0) << "hidden rows hold values too";
    // Row 50 is past the table: nothing is stored, so it reads back the 1000 Hz default and no
    // bypass.
    EXPECT_DOUBLE_EQ(table->GetFreqValue(50), 1000.0);
    EXPECT_FALSE(table->GetBypassValue(50));
}

TEST_F(BandTableTest, SettersShowWhatTheyStore)
{
    // IndexToFreq(188) lands on frequency position 188 - 170 = 18; Q index 20 shows as 1.26; -0.3
    // dB is -3 tenths.
    table->SetEqParamValue(3, kt58::IndexToFreq(188), 20, -0.3, 4, true);
    EXPECT_EQ(table->GetPosition(3, BandField::Frequency), 18);
    EXPECT_EQ(Edit(BandField::Frequency, 3)->text(), "1.52KHz");
    EXPECT_EQ(table->GetPosition(3, BandField::Gain), -3);
    EXPECT_DOUBLE_EQ(table->GetGainValue(3), -3 * 0.1);
    EXPECT_EQ(Edit(BandField::Gain, 3)->text(), "-0.3dB");
    EXPECT_EQ(Edit(BandField::Q, 3)->text(), "1.26");
    EXPECT_DOUBLE_EQ(table->GetQValue(3), kt58::QTableValue(20));
    EXPECT_EQ(table->GetTypeValue(3), 4);
    EXPECT_EQ(TypeList(3)->currentIndex(), 4);
    EXPECT_TRUE(table->GetBypassValue(3));

    // The gain setter truncates to the step it stores and shows that step.
    table->SetGainValue(3, 1.27);
    EXPECT_EQ(table->GetPosition(3, BandField::Gain), 12);
    EXPECT_EQ(Edit(BandField::Gain, 3)->text(), "1.2dB");
    // A Q index beyond the table is held at its end.
    table->SetQValue(3, 140);
    EXPECT_EQ(Edit(BandField::Q, 3)->text(), "128.00");
    EXPECT_DOUBLE_EQ(table->GetQValue(3), 128.0);
}

TEST_F(BandTableTest, GridFrequenciesComeBackExactly)
{
    // The refresh passes each band's frequency through a 32-bit float; the owner reads the
    // band back through FreqToIndex and must get the index it stored.
    for (int i = 0; i <= 300; ++i) {
        // The float cast passes the value through the same 32-bit rounding as the refresh; indices
        // 0..300 map to positions -170..130.
        table->SetFreqValue(0, float(kt58::IndexToFreq(i)));
        ASSERT_EQ(table->GetPosition(0, BandField::Frequency), i - 170) << "index " << i;
        ASSERT_EQ(kt58::FreqToIndex(table->GetFreqValue(0)), i);
        table->SetEqParamValue(1, kt58::IndexToFreq(i), 35, 0, 0, false);
        ASSERT_EQ(table->GetPosition(1, BandField::Frequency), i - 170) << "index " << i;
    }
    for (int code = 0; code <= 240; ++code) {
        // Gain codes 0..240 pass through BandGainCodeToGain and must come back as the same code.
        table->SetEqParamValue(0, 1000, 35, kt58::BandGainCodeToGain(code), 0, false);
        ASSERT_EQ(kt58::GainToBandGainCode(table->GetGainValue(0)), code);
    }
    for (int q = 0; q <= 100; ++q) {
        table->SetQValue(0, q);
        ASSERT_EQ(kt58::QToIndex(table->GetQValue(0)), q);
        // The Q rule compares the row's Q with a table entry: one table, one precision.
        ASSERT_EQ(table->GetQValue(0), kt58::QTableValue(q));
    }
}

TEST_F(BandTableTest, BypassButtonsFollowTheirBands)
{
    table->SetBypassValue(2, true);
    EXPECT_EQ(BypassButton(2)->faceColour(), TMyPEQType8::BypassedColor);
    EXPECT_EQ(BypassButton(1)->faceColour(), Silver);

    // Also with no receiver connected, the button never contradicts its band.
    TMyPEQType8 lone;
    // This table has no receiver connected, unlike the fixture's.
    lone.SetChannelNumber(9);
    lone.SetBypassBackColor(Silver);
    lone.SetBypassValue(6, true);
    EXPECT_EQ(lone.findChild<kt58::ColourButton*>("BypassButton6")->faceColour(), TMyPEQType8::BypassedColor);

    // A click toggles the band, makes its row current and notifies once.
    table->SetNowIndex(0);
    changes->clear();
    QTest::mouseClick(BypassButton(5), Qt::LeftButton);
    EXPECT_TRUE(table->GetBypassValue(5));
    EXPECT_EQ(BypassButton(5)->faceColour(), TMyPEQType8::BypassedColor);
    EXPECT_EQ(table->GetNowIndex(), 5);
    // The click records the row that was current before it as the previous row.
    EXPECT_EQ(table->GetPrevIndex(), 0);
    EXPECT_EQ(changes->count(), 1);
    QTest::mouseClick(BypassButton(5), Qt::LeftButton);
    EXPECT_FALSE(table->GetBypassValue(5));
    EXPECT_EQ(BypassButton(5)->faceColour(), Silver);
    EXPECT_EQ(changes->count(), 2);

    // Recolouring the buttons keeps a bypassed band red.
    table->SetBypassBackColor(Qt::white);
    EXPECT_EQ(BypassButton(2)->faceColour(), TMyPEQType8::BypassedColor);
    EXPECT_EQ(BypassButton(1)->faceColour(), QColor(Qt::white));
}

TEST_F(BandTableTest, TypeListChoicesAndTheWheel)
{
    table->SetTypeValue(3, 2);
    // Setting the list's index from the setter adds no second notification.
    EXPECT_EQ(changes->count(), 1) << "the setter's own notification only";
    EXPECT_EQ(TypeList(3)->currentIndex(), 2);

    changes->clear();
    TypeList(3)->setFocus();
    // Key Down moves the focused list to the next type, makes its row current and notifies once.
    QTest::keyClick(TypeList(3), Qt::Key_Down);
    EXPECT_EQ(table->GetTypeValue(3), 3);
    EXPECT_EQ(table->GetNowIndex(), 3);
    EXPECT_EQ(changes->count(), 1);

    // Sends one downward wheel step (delta -120) at (10, 10) straight to the list of the given
    // row.
    const auto wheel = [&](int row) {
        const QPointF at(10, 10);
        QWheelEvent event(at, TypeList(row)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(TypeList(row), &event);
    };
    // A list without the focus leaves the wheel to the window around it.
    TypeList(3)->setFocus();
    table->SetNowIndex(0);
    changes->clear();
    // The focus is on row 3's list, so row 6's list ignores the wheel.
    wheel(6);
    EXPECT_EQ(table->GetTypeValue(6), 0);
    EXPECT_EQ(changes->count(), 0);

    // The main window keeps the wheel from changing a band's type.
    TypeList(6)->setFocus();
    int wheelRow = -1;
    // The handler marks the wheel handled, so the table neither changes the type nor moves the
    // current row.
    auto keep = QObject::connect(table, &TMyPEQType8::OnPeqTypeMouseWheel, table,
                                 [&](int row, int delta, Qt::KeyboardModifiers, QPoint, bool* handled) {
                                     wheelRow = row;
                                     EXPECT_EQ(delta, -120);
                                     *handled = true;
                                 });
    table->SetNowIndex(0);
    changes->clear();
    wheel(6);
    EXPECT_EQ(wheelRow, 6);
    EXPECT_EQ(table->GetTypeValue(6), 0);
    EXPECT_EQ(table->GetNowIndex(), 0);
    EXPECT_EQ(changes->count(), 0);

    QObject::disconnect(keep);
    // With no handler, the focused list takes the wheel and steps from type 0 to 1.
    wheel(6);
    EXPECT_EQ(table->GetTypeValue(6), 1) << "an unhandled wheel picks the next type";
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(BandTableTest, HighlightFollowsTheCurrentRow)
{
    const QColor normal = table->GetNormalEditColor();
    table->SetNowIndex(1);
    EXPECT_EQ(TextColour(1), TMyPEQType8::HighlightColor);
    EXPECT_EQ(TextColour(0), normal);

    QSignalSpy pressed(table, &TMyPEQType8::OnEditMouseDown);
    // The click emits OnEditMouseDown with row 3 and the button and moves the current row, but the
    // highlight stays on row 1 until the owner calls SetNowIndex.
    QTest::mouseClick(Edit(BandField::Q, 3), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(pressed.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(table->GetNowIndex(), 3);
    EXPECT_EQ(table->GetPrevIndex(), 1);
    EXPECT_EQ(changes->count(), 0) << "a click alone changes no band";

    // The owner's answer to the click: the highlight moves from row 1 to row 3.
    table->SetNowIndex(table->GetNowIndex());
    EXPECT_EQ(TextColour(1), normal);
    EXPECT_EQ(TextColour(3), TMyPEQType8::HighlightColor);
    // SetNowIndex stores the row that was current before the call as the previous row, here 3
    // itself.
    EXPECT_EQ(table->GetPrevIndex(), 3);

    // Deselecting: no row stays highlighted and the current row is one no band shows.
    table->SetNowIndex(15);
    // A negative index leaves the current row at 15, a row no shown band uses, so no row stays
    // highlighted.
    table->SetNowIndex(-1);
    EXPECT_EQ(table->GetNowIndex(), 15);
    for (int row = 0; row < 8; ++row) EXPECT_EQ(TextColour(row), normal) << "row " << row;

    // Row 8 is past the eight shown bands, so SetColor has no visible effect.
    table->SetColor(8, Qt::red);
    EXPECT_EQ(TextColour(8), normal) << "rows past the band count are not coloured";
}

TEST_F(BandTableTest, SpinButtonsStepAField)
{
    table->SetUpdownVisable(true);
    table->resize(536, 271);
    table->RePaint();
    // Q index 99 and 11.9 dB put both fields one step from their limits.
    table->SetEqParamValue(2, 1000, 99, 11.9, 0, false);
    table->SetNowIndex(0);
    changes->clear();
    auto* qSpin = Child<kt58::UpDown>("QSpin", 2);
    auto* gainSpin = Child<kt58::UpDown>("GainSpin", 2);
    ASSERT_TRUE(qSpin->isVisible());

    QTest::mouseClick(qSpin->findChild<QWidget*>("upArrow"), Qt::LeftButton);
    EXPECT_EQ(table->GetPosition(2, BandField::Q), 100);
    EXPECT_EQ(Edit(BandField::Q, 2)->text(), "128.00");
    // The second up click is clamped at index 100 but still notifies: three clicks give three
    // notifications.
    QTest::mouseClick(qSpin->findChild<QWidget*>("upArrow"), Qt::LeftButton);
    EXPECT_EQ(table->GetPosition(2, BandField::Q), 100) << "the spin keeps its range";
    QTest::mouseClick(gainSpin->findChild<QWidget*>("downArrow"), Qt::LeftButton);
    EXPECT_EQ(Edit(BandField::Gain, 2)->text(), "11.8dB");
    EXPECT_EQ(changes->count(), 3);
    EXPECT_EQ(table->GetNowIndex(), 2);
    // A spin click moves the focus to the spin and makes its row current.
    EXPECT_TRUE(gainSpin->hasFocus());
}

}  // namespace
