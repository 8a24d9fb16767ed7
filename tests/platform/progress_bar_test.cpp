#include "platform/ProgressBar.h"

#include "WidgetTestApp.h"

#include <gtest/gtest.h>

namespace {

// The position stays inside 0..maximum, also when the maximum shrinks below it.
TEST(ProgressBar, ClampsThePositionIntoItsRange)
{
    kt58::test::WidgetApp();
    kt58::ProgressBar bar;
    bar.setMaximum(22);
    struct Case {
        int set;
        int expected;
    };
    for (const Case c : {Case{5, 5}, Case{22, 22}, Case{23, 22}, Case{-1, 0}}) {
        bar.setPosition(c.set);
        EXPECT_EQ(bar.position(), c.expected) << c.set;
    }
    bar.setPosition(20);
    bar.setMaximum(3);
    EXPECT_EQ(bar.position(), 3);
    bar.setMaximum(0);  // an empty bar, not a busy indicator
    EXPECT_EQ(bar.position(), 0);
    EXPECT_EQ(bar.currentBarColor(), bar.barColor());
}

// The progress window's bar takes its level colours from 70 % and from 90 % on.
TEST(ProgressBar, TakesTheLevelColoursAtTheirPercentages)
{
    kt58::test::WidgetApp();
    kt58::ProgressBar bar;
    bar.setLevel1Percent(70);
    bar.setLevel2Percent(90);
    bar.setMaximum(380);
    struct Case {
        int position;
        QColor expected;
    };
    const Case cases[] = {{0, bar.barColor()},     {265, bar.barColor()},    {266, bar.level1Color()},
                          {341, bar.level1Color()}, {342, bar.level2Color()}, {380, bar.level2Color()}};
    for (const Case& c : cases) {
        bar.setPosition(c.position);
        EXPECT_EQ(bar.currentBarColor(), c.expected) << c.position;
    }
    bar.setLevel1Percent(0);
    bar.setLevel2Percent(0);
    EXPECT_EQ(bar.currentBarColor(), bar.barColor());
}

}  // namespace
