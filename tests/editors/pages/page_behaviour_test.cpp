#include "PageControlList.h"
#include "PageHost.h"

#include "WidgetTestApp.h"

#include "editors/pages/PageBuilders.h"

#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/TransferChart.h"
#include "platform/ValueEdit.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using kt58::test::ChannelSuffix;

class PageBehaviour : public ::testing::Test {
protected:
    void SetUp() override
    {
        kt58::test::WidgetApp();
        hostOwner_ = std::make_unique<kt58::test::PageHost>();
    }

    kt58::BitmapButton* button(const QString& name)
    {
        auto* b = host().get<kt58::BitmapButton>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    kt58::test::PageHost& host() { return *hostOwner_; }

private:
    std::unique_ptr<kt58::test::PageHost> hostOwner_;
};

// Mute, polarity and the two crossover bypasses are independent toggles: pressing one must
// never release another, on its own page, on the Gain page, or on another channel.
TEST_F(PageBehaviour, ToggleButtonsOfAChannelDoNotReleaseEachOther)
{
    QStringList names;
    for (int c = 0; c <= 8; ++c)
        for (const char* stem : {"rzbMute", "rzbPhase", "rzbLowCutBypass", "rzbHighCutBypass",
                                 "rzbMuteBackup", "rzbPhaseBackup"})
            names << QLatin1String(stem) + ChannelSuffix(c);
    for (const QString& name : names) button(name)->userClick();
    for (const QString& name : names) EXPECT_TRUE(button(name)->isDown()) << name.toStdString();
    button(QStringLiteral("rzbPhaseOut3"))->userClick();  // a second click releases only itself
    EXPECT_FALSE(button(QStringLiteral("rzbPhaseOut3"))->isDown());
    EXPECT_TRUE(button(QStringLiteral("rzbMuteOut3"))->isDown());
    EXPECT_TRUE(button(QStringLiteral("rzbLowCutBypassOut3"))->isDown());
}

// One band per channel is selected; channels select independently.
TEST_F(PageBehaviour, BandButtonsSelectOneBandPerChannel)
{
    button(QStringLiteral("rzbEq1InA"))->setDown(true);
    button(QStringLiteral("rzbEq1Out6"))->setDown(true);
    button(QStringLiteral("rzbEq3InA"))->userClick();
    EXPECT_TRUE(button(QStringLiteral("rzbEq3InA"))->isDown());
    EXPECT_FALSE(button(QStringLiteral("rzbEq1InA"))->isDown());
    EXPECT_TRUE(button(QStringLiteral("rzbEq1Out6"))->isDown());
    button(QStringLiteral("rzbEq9Out6"))->userClick();
    EXPECT_FALSE(button(QStringLiteral("rzbEq1Out6"))->isDown());
    EXPECT_TRUE(button(QStringLiteral("rzbEq3InA"))->isDown());
}

// The three routing buttons of an output toggle by themselves: any of them may be down.
TEST_F(PageBehaviour, RoutingButtonsOfAnOutputToggleIndependently)
{
    for (const char* x : {"A", "B", "C"}) button(QStringLiteral("rzb%1MatrixOut4").arg(x))->userClick();
    for (const char* x : {"A", "B", "C"})
        EXPECT_TRUE(button(QStringLiteral("rzb%1MatrixOut4").arg(x))->isDown()) << x;
    button(QStringLiteral("rzbBMatrixOut4"))->userClick();
    EXPECT_FALSE(button(QStringLiteral("rzbBMatrixOut4"))->isDown());
    EXPECT_TRUE(button(QStringLiteral("rzbAMatrixOut4"))->isDown());
    EXPECT_FALSE(button(QStringLiteral("rzbAMatrixOut5"))->isDown());
}

// Delay units and graphic-EQ inputs are radio groups: exactly one is down.
TEST_F(PageBehaviour, UnitAndInputSelectorsKeepExactlyOneDown)
{
    for (const QString& prefix : {QStringLiteral("rzbUnit"), QStringLiteral("rzbGeqSelIn")}) {
        const QStringList names = prefix == QLatin1String("rzbUnit")
                                      ? QStringList{"rzbUnit0", "rzbUnit1", "rzbUnit2"}
                                      : QStringList{"rzbGeqSelInA", "rzbGeqSelInB", "rzbGeqSelInC"};
        for (const QString& pressed : {names[2], names[1], names[1]}) {
            button(pressed)->userClick();
            int down = 0;
            for (const QString& name : names) down += button(name)->isDown() ? 1 : 0;
            EXPECT_EQ(down, 1) << pressed.toStdString();
            EXPECT_TRUE(button(pressed)->isDown());
        }
    }
}

// At start the graphic-EQ page shows InA: its curve box and slider box are the ones in front.
TEST_F(PageBehaviour, GraphicEqPageShowsInAInFront)
{
    host().show(QStringLiteral("Geq"));
    QWidget* fft = host().fftBox(QStringLiteral("Geq"));
    QWidget* param = host().paramBox(QStringLiteral("Geq"));
    QWidget* curveA = host().find(QStringLiteral("rzgFftGeqInA"));
    QWidget* slidersA = host().find(QStringLiteral("rzgGeqInA"));
    ASSERT_TRUE(curveA && slidersA);
    QWidget* atCurve = fft->childAt(QPoint(500, 150));
    QWidget* atSliders = param->childAt(slidersA->geometry().center());
    EXPECT_TRUE(atCurve == curveA || curveA->isAncestorOf(atCurve));
    EXPECT_TRUE(atSliders == slidersA || slidersA->isAncestorOf(atSliders));
}

struct ChartCase {
    const char* name;
    QList<QPointF> curve;
    QPointF marker;
};

// Before any channel is drawn the charts hold the start-up shapes, with the point counts the
// dynamics editors' redraws replace (four, three, four curve points and one marker).
TEST_F(PageBehaviour, TransferChartsHoldTheirStartUpShapes)
{
    const ChartCase cases[] = {
        {"ipComp", {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}}, {19.8, 20.4}},
        {"ipGate", {{20, 20}, {-90, -90}, {-90, -100}}, {-89.8, -90.4}},
        {"ipLimit", {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}}, {19.8, 20.4}},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* chart = host().get<kt58::TransferChart>(QLatin1String(c.name));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->points(0), c.curve);
        EXPECT_EQ(chart->points(1), QList<QPointF>{c.marker});
    }
    // Putting the shape again (the window's start-up does) replaces, never appends.
    auto* gate = host().get<kt58::TransferChart>(QStringLiteral("ipGate"));
    kt58::pages::PutStartupShape(*gate, kt58::pages::TransferChartKind::Gate);
    EXPECT_EQ(gate->points(0).size(), 3);
    EXPECT_EQ(gate->points(1).size(), 1);
}

// The delay editor cuts the dash run to (knob Left - 40) div 6 characters: each '-' must take
// six pixels, or the line would stop short of the knob or run under it.
TEST_F(PageBehaviour, DelayLineDashesReachSixPixelsPerDash)
{
    for (int c = 0; c <= 8; ++c) {
        auto* line = host().get<kt58::Label>("lbDelayLine" + ChannelSuffix(c));
        ASSERT_NE(line, nullptr);
        for (int dashes : {10, 64}) {
            line->setText(QString(dashes, QLatin1Char('-')));
            QImage image(line->size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            line->render(&image);
            const QColor ink = line->palette().color(line->foregroundRole());
            int rightmost = -1;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixelColor(x, y) == ink) rightmost = std::max(rightmost, x);
            EXPECT_NEAR(rightmost + 1, dashes * 6, 2) << ChannelSuffix(c).toStdString() << " " << dashes;
        }
    }
}

// The key help lies over the curve strip and stays hidden until a band is picked.
TEST_F(PageBehaviour, KeyHelpStartsHidden)
{
    for (int c = 0; c <= 8; ++c) {
        QWidget* hint = host().find("lbFftParam" + ChannelSuffix(c));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isHidden());
    }
}

}  // namespace

// Every read-only value box of the pages (the channel gains, the band panel's frequency, Q and
// gain, the crossover frequencies, the Gain page's gains) is a readout: a click leaves the focus
// where it was and places no caret, a double-click selects nothing, and one given the focus by
// the program (the band keys reach the frequency box so) shows no focus frame and no caret.
TEST_F(PageBehaviour, ReadOnlyBoxesTakeNoFocusCaretOrSelection)
{
    QWidget& window = *host().area().window();
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 0, 40, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList names;
    for (const auto* box : host().area().findChildren<kt58::ValueEdit*>())
        if (box->isReadOnly()) names << box->objectName();
    for (int c = 0; c <= 8; ++c)
        for (const char* stem : {"cvdGain", "cvdEqFreq", "cvdEqBw", "cvdEqGain", "cvdLowCutFreq", "cvdHighCutFreq",
                                 "cvdGainBackup"})
            EXPECT_TRUE(names.contains(QLatin1String(stem) + ChannelSuffix(c))) << stem << c;
    for (const QString& page : kt58::test::PageHost::PageNames()) {
        host().show(page);
        for (auto* box : host().area().findChildren<kt58::ValueEdit*>()) {
            if (!box->isReadOnly() || !box->isVisibleTo(&window)) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
            elsewhere->setFocus();
            QCoreApplication::processEvents();
            const QImage unfocused = box->grab().toImage();
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
            EXPECT_TRUE(elsewhere->hasFocus());
            QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
            EXPECT_FALSE(box->hasSelectedText());
            box->setFocus();
            ASSERT_TRUE(box->hasFocus());
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            EXPECT_FALSE(box->hasSelectedText());
            QCoreApplication::processEvents();
            EXPECT_TRUE(box->grab().toImage() == unfocused) << "no focus frame, no caret";
        }
    }
}
