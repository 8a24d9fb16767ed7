/*
 * Tests UpDown's two ways of changing position. setPosition clamps the value into the range and
 * emits changing with the new value before the position moves. It emits nothing when the clamped
 * value equals the current one, and it never emits clicked. An arrow click emits changing and
 * clicked with its button, and its announced value can lie past the range while the position stays
 * at the end.
 */
#include "platform/UpDown.h"

#include "WidgetTestApp.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using kt58::UpDown;

namespace {

TEST(UpDown, ProgramChangeAnnouncesTheNewValueFirst)
{
    kt58::test::WidgetApp();
    UpDown spin;
    spin.setRange(0, 12);
    spin.setPosition(3);

    int seenWhileChanging = -1;
    QSignalSpy changing(&spin, &UpDown::changing);
    QSignalSpy clicked(&spin, &UpDown::clicked);
    // Reads the position inside the changing handler, so the test can show that the signal comes
    // before the position is updated.
    QObject::connect(&spin, &UpDown::changing, &spin, [&] { seenWhileChanging = spin.position(); });

    spin.setPosition(6);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.takeFirst().at(0).toInt(), 6);
    EXPECT_EQ(seenWhileChanging, 3) << "announced before the position moves";
    EXPECT_EQ(spin.position(), 6);

    spin.setPosition(6);
    EXPECT_EQ(changing.count(), 0) << "the same value is no change";

    // A value past either end is announced as the end it is clamped to, and not at all when
    // the position is at that end already.
    spin.setPosition(20);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.takeFirst().at(0).toInt(), 12);
    EXPECT_EQ(spin.position(), 12);
    // The position is already 12, and 16 clamps to 12, so nothing changes and nothing is
    // announced.
    spin.setPosition(16);
    EXPECT_EQ(changing.count(), 0);
    spin.setPosition(-5);
    ASSERT_EQ(changing.count(), 1);
    EXPECT_EQ(changing.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(spin.position(), 0);
    EXPECT_EQ(clicked.count(), 0);
}

TEST(UpDown, ClicksMoveWithinTheRangeAndReportPastTheEnds)
{
    kt58::test::WidgetApp();
    UpDown spin;
    spin.setRange(-2, 2);
    spin.resize(20, 40);
    spin.show();
    // The arrows are found by object name, so renaming either button breaks this lookup.
    auto* up = spin.findChild<QToolButton*>("upArrow");
    auto* down = spin.findChild<QToolButton*>("downArrow");
    ASSERT_TRUE(up && down);

    struct Case {
        QToolButton* arrow;
        int announced, position;
        UpDown::Button button;
    };
    // The third case starts at the maximum 2: up announces 3 yet the position stays 2, unlike
    // setPosition, which announces the clamped value. The fourth case moves down from 2 to 1.
    const Case cases[]{
        {up, 1, 1, UpDown::Button::Up},     {up, 2, 2, UpDown::Button::Up},
        {up, 3, 2, UpDown::Button::Up},     {down, 1, 1, UpDown::Button::Down},
    };
    for (const auto& c : cases) {
        // New spies for each click keep each click's counts apart.
        QSignalSpy changing(&spin, &UpDown::changing);
        QSignalSpy clicked(&spin, &UpDown::clicked);
        QTest::mouseClick(c.arrow, Qt::LeftButton);
        ASSERT_EQ(changing.count(), 1);
        EXPECT_EQ(changing.at(0).at(0).toInt(), c.announced);
        EXPECT_EQ(spin.position(), c.position);
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.at(0).at(0).value<UpDown::Button>(), c.button);
    }
}

}  // namespace
