/*
 * Tests for the Hid Data trace window. Lines appended while it is hidden are dropped, and lines
 * appended while it is shown are kept in order. Showing emits collectingChanged with true and
 * closing emits it with false. Clear empties the list, so the next line lands at index 0. A line
 * limit keeps only the newest lines.
 */
#include "ui/dialogs/TfmHidData.h"

#include "DialogFixture.h"

#include <QSignalSpy>

using namespace kt58;

namespace {

using FrameTraceTest = kt58::test::DialogTest;

TEST_F(FrameTraceTest, CollectsOnlyWhileVisible)
{
    TfmHidData trace(parent.get());
    EXPECT_EQ(trace.windowTitle(), QStringLiteral("Hid Data"));
    QSignalSpy collecting(&trace, &TfmHidData::collectingChanged);
    trace.AppendLine(QStringLiteral("COM W 10 02 00 01 01 10 10 03 03"));
    // The window has not been shown yet, so it is not collecting: this line is dropped and the
    // count stays 0.
    EXPECT_EQ(trace.LineCount(), 0);

    trace.show();
    trace.AppendLine(QStringLiteral("COM W 10 02 00 01 01 10 10 03 03"));
    trace.AppendLine(QStringLiteral("COM R 10 02 01 00 01 10 10 03 03"));
    EXPECT_EQ(trace.LineCount(), 2);
    EXPECT_EQ(trace.LineAt(1), QStringLiteral("COM R 10 02 01 00 01 10 10 03 03"));

    trace.close();  // only hides
    trace.AppendLine(QStringLiteral("NET W 10 02"));
    EXPECT_EQ(trace.LineCount(), 2);
    // Exactly two signals are expected, true from show and false from close; the append before
    // show emitted nothing.
    ASSERT_EQ(collecting.count(), 2);
    EXPECT_TRUE(collecting.at(0).at(0).toBool());
    EXPECT_FALSE(collecting.at(1).at(0).toBool());
}

TEST_F(FrameTraceTest, ClearEmptiesAndNewLinesFollowAtOnce)
{
    TfmHidData trace(parent.get());
    trace.show();
    for (int i = 0; i < 5; ++i) trace.AppendLine(QStringLiteral("USB R %1").arg(i));
    trace.bnClearClick();
    EXPECT_EQ(trace.LineCount(), 0);
    trace.AppendLine(QStringLiteral("USB W 00  10 02"));
    ASSERT_EQ(trace.LineCount(), 1);
    EXPECT_EQ(trace.LineAt(0), QStringLiteral("USB W 00  10 02"));
}

// A long session keeps only the newest lines.
TEST_F(FrameTraceTest, KeepsTheNewestLinesUpToItsLimit)
{
    // The constructor without a limit argument is expected to use DefaultLineLimit.
    EXPECT_EQ(TfmHidData(parent.get()).LineLimit(), TfmHidData::DefaultLineLimit);
    TfmHidData trace(parent.get(), 100);
    trace.show();
    for (int i = 0; i < 1000; ++i) trace.AppendLine(QStringLiteral("NET R %1").arg(i));
    ASSERT_EQ(trace.LineCount(), 100);
    EXPECT_EQ(trace.LineAt(0), QStringLiteral("NET R 900"));
    EXPECT_EQ(trace.LineAt(99), QStringLiteral("NET R 999"));
}

}  // namespace
