#include "platform/Label.h"

#include "WidgetTestApp.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The block labels of the matrix diagram are clicked and the delay lines dragged through their
// labels: a click is a left press and release inside, and positions are the label's own.
TEST(Label, ReportsClicksAndThePointerInItsOwnCoordinates)
{
    kt58::test::WidgetApp();
    kt58::Label line(QStringLiteral("-----"), nullptr);
    line.resize(475, 49);
    QSignalSpy clicks(&line, &kt58::Label::clicked);
    QSignalSpy presses(&line, &kt58::Label::mousePressed);
    QSignalSpy releases(&line, &kt58::Label::mouseReleased);

    QTest::mouseClick(&line, Qt::LeftButton, Qt::NoModifier, QPoint(40, 24));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses.at(0).at(2).toPoint(), QPoint(40, 24));

    QTest::mousePress(&line, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&line, Qt::LeftButton, Qt::NoModifier, QPoint(600, 10));  // dragged off
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(releases.count(), 2);
    EXPECT_EQ(releases.at(1).at(2).toPoint(), QPoint(600, 10));

    QTest::mouseClick(&line, Qt::RightButton, Qt::NoModifier, QPoint(40, 24));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(presses.at(2).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

// A caption wider than the label is drawn condensed; once the caption fits again the label
// draws in its full font, so a name condensed in one language is not left squeezed in the other.
// A font the program gives while the caption is condensed becomes the full font.
TEST(Label, GivesTheFullFontBackWhenTheCaptionFitsAgain)
{
    kt58::test::WidgetApp();
    kt58::Label label(QStringLiteral("Gain"), nullptr);
    label.resize(60, 20);
    const QFont full = label.font();
    const auto shown = [&](const QString& caption) {
        label.setText(caption);
        label.grab();  // a paint, as the screen would ask for
        return label.font();
    };

    const QFont condensed = shown(QStringLiteral("Threshold threshold"));
    EXPECT_NE(condensed, full);
    EXPECT_LT(condensed.stretch(), 100);
    EXPECT_GE(condensed.stretch(), kt58::Label::MinStretch);
    EXPECT_EQ(shown(QStringLiteral("Gain")).toString().toStdString(), full.toString().toStdString());

    shown(QStringLiteral("Threshold threshold"));
    QFont larger = full;
    larger.setPointSizeF(full.pointSizeF() + 1);
    label.setFont(larger);
    EXPECT_EQ(shown(QStringLiteral("Gain")).toString().toStdString(), larger.toString().toStdString());
    EXPECT_LT(shown(QStringLiteral("Threshold threshold")).stretch(), 100);
    EXPECT_EQ(shown(QStringLiteral("Gain")).toString().toStdString(), larger.toString().toStdString());
}

}  // namespace
