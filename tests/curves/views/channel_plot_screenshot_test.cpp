#include "ChannelScene.h"
#include "ViewTestSupport.h"

#include "platform/PixelMath.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kt58;
using namespace kt58::test;

namespace {

// The colour, pure or under up to half a grey of 128: the selected band's translucent fill is
// painted at every page update, so it grows denser with each.
bool Seen(QColor c, QColor expected)
{
    auto within = [](int got, int want) {
        const int mixed = (want + 128) / 2;
        return got >= std::min(want, mixed) - 8 && got <= std::max(want, mixed) + 8;
    };
    return within(c.red(), expected.red()) && within(c.green(), expected.green()) &&
           within(c.blue(), expected.blue());
}

}  // namespace

// Renders a busy output channel as the channel page shows it and writes it to
// channel_plot.png in the build folder, for a person to look at.
TEST(ChannelPlotScreenshot, NineBandsBothCrossoversAndASelectedBand)
{
    auto v = ChannelView();
    ChannelScene scene(*v);
    v->repaint();  // the window system's repaint draws everything once more
    const QImage shot = v->grab().toImage();
    const QString path = QDir(QStringLiteral(KT58_SCREENSHOT_DIR)).filePath(QStringLiteral("channel_plot.png"));
    ASSERT_TRUE(shot.save(path)) << path.toStdString();

    // Every band marker where the view says, in its marker colour.
    const QPoint origin = v->PlotRect().topLeft();
    for (int k = 0; k < 9; ++k) {
        const QPoint pos = v->GetBlockPos(k);
        EXPECT_GT(pos.x(), 0) << k;
        EXPECT_LT(pos.x(), v->GetPlotWidth()) << k;
        const auto c = SharedDefinitions::BlockColours[std::size_t(k)];
        EXPECT_TRUE(Seen(QColor(shot.pixel(origin + pos + QPoint(4, 0))), QColor(c.r, c.g, c.b))) << "marker " << k + 1;
    }
    // "HPF" at the low cut and "LPF" at the high cut, both on the 0 dB line.
    for (int k : {31, 32}) {
        const QPoint pos = v->GetBlockPos(k);
        EXPECT_EQ(pos.y(), TruncPixel(v->ScreenY(0))) << k;
        EXPECT_GT(pos.x(), 0) << k;
        EXPECT_LT(pos.x(), v->GetPlotWidth()) << k;
    }
    // The selected band's fill between its curve and the 0 dB line.
    const int x = TruncPixel(v->ScreenX(v->FrequencyIndex(1600))) + 2;
    EXPECT_TRUE(IsGrey(QColor(shot.pixel(origin + QPoint(x, TruncPixel(v->ScreenY(1.5)))))));
    // The total curve in Out1's colour (red) crosses the 1.6 kHz column above 0 dB.
    bool red = false;
    for (int y = TruncPixel(v->ScreenY(9)); y < TruncPixel(v->ScreenY(0)); ++y)
        red = red || Seen(QColor(shot.pixel(origin + QPoint(x, y))), QColor(Qt::red));
    EXPECT_TRUE(red);
}
