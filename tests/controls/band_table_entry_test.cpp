/*
 * Drives a TMyPEQType8 row through the keyboard: text is typed key by key into a field of row 2,
 * then committed with Return, keypad Enter or a focus move outside the table. Each case checks the
 * stored position, the rewritten text, a single OnChange notification, row 2 as current with 5 as
 * previous, and the cursor at the end of the text. A last test reports which decimal-point locale
 * the run is under.
 */
#include "BandTableFixture.h"
#include "TypedEntry.h"

#include "common/ValueScales.h"

#include <clocale>
#include <cstring>

namespace {

using kt58::BandField;
using kt58::ValueEdit;
using kt58::test::BandTableTest;
using kt58::test::Trigger;

class BandTableEntryTest : public BandTableTest {
protected:
    // Row 2 at 2 kHz, Q 3.00, -2.5 dB; the focus outside the table.
    void StartFrom()
    {
        outside->setFocus();
        // Grid index 200 is position 30, 2 kHz, and Q index 35 is 3.00, matching the before-values
        // the cases expect for refused text.
        table->SetEqParamValue(2, kt58::IndexToFreq(200), 35, -2.5, 0, false);
        // Making row 5 current first lets GetPrevIndex show that the commit moved the current row
        // to 2.
        table->SetNowIndex(5);
        // Clearing the spy leaves only the commit's notifications to count.
        changes->clear();
    }

    void Type(ValueEdit* edit, const QString& text) { kt58::test::Type(edit, text); }
    void Commit(ValueEdit* edit, Trigger trigger) { kt58::test::Commit(edit, trigger, outside); }
};

TEST_F(BandTableEntryTest, TypedEntryTable)
{
    struct Case {
        BandField field;
        QString typed;
        Trigger trigger;
        int position;
        const char* shown;
        bool refused;
    };
    using enum Trigger;
    // "12345678" is cut to 1234567 while typing, which is above the grid and lands on 130; the
    // full-width 5 has no key code and is sent as text alone, and it is refused.
    const Case cases[]{
        {BandField::Frequency, "1.5k", Return, 18, "1.52KHz", false},
        {BandField::Frequency, "1.5kHz", FocusOut, 18, "1.52KHz", false},
        {BandField::Frequency, "1500", KeypadEnter, 18, "1.52KHz", false},
        {BandField::Frequency, "25k", Return, 130, "20.16KHz", false},
        {BandField::Frequency, "5", FocusOut, -170, "19.7Hz", false},
        {BandField::Frequency, "1,5k", Return, 0, "1.00KHz", false},
        {BandField::Frequency, "0", Return, 30, "2.00KHz", true},
        {BandField::Frequency, "0.0", FocusOut, 30, "2.00KHz", true},
        {BandField::Frequency, "Hz", KeypadEnter, 30, "2.00KHz", true},
        {BandField::Frequency, "1.2.3", Return, 30, "2.00KHz", true},
        {BandField::Frequency, "12345678", Return, 130, "20.16KHz", false},  // typing stops at 1234567
        {BandField::Q, "200", FocusOut, 100, "128.00", false},
        {BandField::Q, "0.1", Return, 0, "0.40", false},
        {BandField::Q, "0.0", Return, 0, "0.40", false},
        {BandField::Q, "5", KeypadEnter, 44, "5.00", false},
        {BandField::Q, "1,5", FocusOut, 16, "1.00", false},
        {BandField::Q, "0", Return, 35, "3.00", true},
        {BandField::Q, "abc", FocusOut, 35, "3.00", true},
        {BandField::Gain, "-13", Return, -120, "-12.0dB", false},
        {BandField::Gain, "-5.55dB", FocusOut, -55, "-5.5dB", false},
        {BandField::Gain, "1,5", KeypadEnter, 10, "1.0dB", false},
        {BandField::Gain, "-0.3", Return, -3, "-0.3dB", false},
        {BandField::Gain, "5-", FocusOut, 50, "5.0dB", false},
        {BandField::Gain, "5.", Return, -25, "-2.5dB", true},
        {BandField::Gain, "--", FocusOut, -25, "-2.5dB", true},
        {BandField::Gain, "", Return, -25, "-2.5dB", true},
        {BandField::Gain, QString::fromUtf8("\xef\xbc\x95"), Return, -25, "-2.5dB", true},  // full-width 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " then " + kt58::test::Name(c.trigger));
        StartFrom();
        ValueEdit* edit = Edit(c.field, 2);
        Type(edit, c.typed);
        // The spy starts after typing, so it sees only the keys sent while committing.
        QSignalSpy keys(edit, &ValueEdit::keyPressed);
        Commit(edit, c.trigger);

        EXPECT_EQ(table->GetPosition(2, c.field), c.position);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(changes->count(), 1);
        EXPECT_EQ(table->GetNowIndex(), 2);
        EXPECT_EQ(table->GetPrevIndex(), 5);
        bool endKey = false;
        // The first signal argument is the key code; an End key there marks a refused entry.
        for (const auto& k : keys) endKey = endKey || k.at(0).toInt() == Qt::Key_End;
        EXPECT_EQ(endKey, c.refused) << "End key sent only when the text was refused";
        // After every commit, refused or not, the cursor sits at the end of the shown text.
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    }
}

TEST_F(BandTableEntryTest, EnterAndThenLeavingNotifiesTwice)
{
    StartFrom();
    ValueEdit* edit = Edit(BandField::Gain, 2);
    Type(edit, "3");
    // Return commits and rewrites the field as "3.0dB" while the focus stays in it.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(changes->count(), 1);
    EXPECT_EQ(edit->text(), "3.0dB");
    // The focus-out reads "3.0dB" again, giving a second notification with the same position of
    // 30.
    outside->setFocus();
    EXPECT_EQ(changes->count(), 2) << "leaving runs the same steps on the rewritten text";
    EXPECT_EQ(table->GetPosition(2, BandField::Gain), 30);
    EXPECT_EQ(edit->text(), "3.0dB");
}

TEST_F(BandTableEntryTest, NoMoreThanSevenCharactersAreTyped)
{
    StartFrom();
    ValueEdit* edit = Edit(BandField::Frequency, 2);
    Type(edit, "12345678");
    // The eighth key is not taken.
    EXPECT_EQ(edit->text(), "1234567");
    // A value the table shows may be longer, and survives leaving the field.
    table->SetFreqValue(2, kt58::IndexToFreq(300));
    EXPECT_EQ(edit->text(), "20.16KHz");
    edit->setFocus();
    outside->setFocus();
    // Passing through the field without typing leaves the eight-character value at its position.
    EXPECT_EQ(table->GetPosition(2, BandField::Frequency), 130);
}

TEST(BandTableLocale, TheEnvironmentsLocaleIsInForce)
{
    // The suite runs once with LC_ALL=C.UTF-8 and once with a comma-decimal locale; this shows
    // which of the two the typed-entry checks above ran under.
    kt58::test::WidgetApp();
    // The environment variable tells which separator to expect, and both the C library's and Qt's
    // system locale must agree with it.
    const bool comma = qEnvironmentVariableIsSet("KT58_EXPECT_COMMA_DECIMAL");
    EXPECT_STREQ(std::localeconv()->decimal_point, comma ? "," : ".");
    EXPECT_EQ(QLocale::system().decimalPoint(), comma ? "," : ".");
}

}  // namespace
