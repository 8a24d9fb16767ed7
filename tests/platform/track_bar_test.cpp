/*
 * Checks TrackBar's position rules. setPosition clamps the value into the range and raises changed
 * with the new position only when the stored value moves. A user page step raises changed as code
 * does. mousePressed reports the button and the modifiers before the bar moves. The position rules
 * run as a parameterised suite over PositionCase rows.
 */
#include "platform/TrackBar.h"

#include "WidgetTestApp.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each row gives the range min..max, the position held before the spy is created, the value set,
// the position expected and whether changed fires.
struct PositionCase {
    int min, max, start, set, expected;
    bool raises;
};

// Handlers rely on: a position set from code is clamped, and raises changed() exactly when
// the stored position moves.
class TrackBarPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(TrackBarPosition, SetFromCodeClampsAndRaisesOnChangeOnly)
{
    kt58::test::WidgetApp();
    const PositionCase c = GetParam();
    kt58::TrackBar bar(Qt::Vertical);
    bar.setRange(c.min, c.max);
    // The start position is set before the spy exists, so that first move is left out of the
    // count.
    bar.setPosition(c.start);
    QSignalSpy spy(&bar, &kt58::TrackBar::changed);
    bar.setPosition(c.set);
    EXPECT_EQ(bar.position(), c.expected);
    ASSERT_EQ(spy.count(), c.raises ? 1 : 0);
    if (c.raises) {
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.expected);
    }
}

// In {-280,120,0,500,120,true}, 500 clamps to 120, a move from 0, so changed fires with 120. From
// a start of 120 the same set moves nothing and fires nothing. Likewise -400 clamps to -180, which
// is already held.
INSTANTIATE_TEST_SUITE_P(Cases, TrackBarPosition,
                         ::testing::Values(PositionCase{-280, 120, 0, -201, -201, true},
                                           PositionCase{-280, 120, 0, 0, 0, false},
                                           PositionCase{-280, 120, 0, 500, 120, true},
                                           PositionCase{-280, 120, 120, 500, 120, false},
                                           PositionCase{-180, 0, -180, -400, -180, false},
                                           PositionCase{9, 2999, 499, 0, 9, true},
                                           PositionCase{0, 65280, 0, 65280, 65280, true}));

TEST(TrackBar, UserStepRaisesChangeLikeCode)
{
    kt58::test::WidgetApp();
    kt58::TrackBar bar(Qt::Vertical);
    bar.setRange(0, 240);
    bar.setPageStep(6);
    bar.setPosition(120);
    QSignalSpy spy(&bar, &kt58::TrackBar::changed);
    // A page step of 6 from 120 gives 126.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.position(), 126);
    EXPECT_EQ(spy.count(), 1);
}

// The dynamics pages pick their chart's channel on a press of a bar: any button, before the
// bar moves.
TEST(TrackBar, APressIsReportedBeforeTheBarActs)
{
    kt58::test::WidgetApp();
    kt58::TrackBar bar(Qt::Vertical);
    bar.setRange(-180, 40);
    bar.setPosition(40);
    bar.resize(28, 180);
    bar.show();
    int positionAtPress = 0;
    QSignalSpy pressed(&bar, &kt58::TrackBar::mousePressed);
    // The lambda reads the position while mousePressed is being emitted. The value 40 shows that a
    // press at y=170, near the bottom, has not yet moved the bar.
    QObject::connect(&bar, &kt58::TrackBar::mousePressed, &bar, [&] { positionAtPress = bar.position(); });
    QTest::mousePress(&bar, Qt::RightButton, Qt::ShiftModifier, QPoint(14, 170));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(positionAtPress, 40);
    QTest::mouseRelease(&bar, Qt::RightButton, Qt::ShiftModifier, QPoint(14, 170));
}

}  // namespace
