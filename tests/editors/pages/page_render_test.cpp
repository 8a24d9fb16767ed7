/*
 * Renders every page that PageHost can show into PNG files three times: as built, after
 * ShowSampleState has put sample values into the controls, and after ApplyPageCaptions has
 * switched the captions to Simplified Chinese. Save shows one page and draws the host's area into
 * an image. The order matters because each pass builds on the last, so the Chinese pictures also
 * carry the sample values and routing lines.
 */
#include "PageCaptions.h"
#include "PageControlList.h"
#include "PageHost.h"

#include "WidgetTestApp.h"

#include "ui/main/Translator.h"

#include "curves/views/LProgressBar.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/PowerButton.h"
#include "platform/TrackBar.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using kt58::test::ChannelSuffix;

void Save(kt58::test::PageHost& host, const QString& page, const QString& file)
{
    // The page must be shown before the area is drawn, or the picture holds whichever page was
    // last shown.
    host.show(page);
    QImage image(host.area().size(), QImage::Format_ARGB32);
    // Filling with black first gives areas that no widget paints a black background rather than an
    // undefined one.
    image.fill(Qt::black);
    host.area().render(&image);
    // EXPECT rather than ASSERT, so one failed write still lets the remaining pages be saved, with
    // the file name in the failure message.
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

// Some of what the editors show once a device is connected, to judge the pages in use.
void ShowSampleState(kt58::test::PageHost& host)
{
    const char* names[] = {"Vocal", "Guitar", "Keys", "Main L", "Main R", "Sub", "Monitor", "Fill", "Delay"};
    // Channels 0 to 8, one name each from the table above.
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        host.get<kt58::Label>("lbMatrixChName" + s)->setText(QString::fromLatin1(names[c]));
        // The delay grows by 6500 samples per channel: channel 0 gets 4000 and channel 8 gets
        // 56000.
        const int samples = 4000 + 6500 * c;
        auto* bar = host.get<kt58::TrackBar>("isDelay" + s);
        bar->setPosition(samples);
        QWidget* knob = host.find("imDelay" + s);
        auto* line = host.get<kt58::Label>("lbDelayLine" + s);
        // The knob sits between x = 40 and x = line width - 50, in proportion to position /
        // maximum, and keeps its height.
        knob->move(samples * (line->width() - 90) / bar->maximum() + 40, knob->y());
        // One dash for every 6 pixels the knob has moved past 40, so the line reaches up to the
        // knob.
        line->setText(QString((knob->x() - 40) / 6, QLatin1Char('-')));
        auto* time = host.get<kt58::Label>("lbFftDelayTime" + s);
        // The time label sits just right of the knob, a quarter of the knob's height down.
        time->move(knob->x() + knob->width(), knob->y() + knob->height() / 4);
        // Samples divided by 96 give milliseconds at 96 kHz, for example 4000 / 96 = 41.667ms,
        // shown with three decimals.
        time->setText(QStringLiteral("%1ms").arg(samples / 96.0, 0, 'f', 3));
        host.get<kt58::BitmapButton>("rzbEq3" + s)->setDown(true);
        host.get<kt58::TrackBar>("isGain" + s)->setPosition(-60 + 20 * c);
        host.get<kt58::TrackBar>("isGainBackup" + s)->setPosition(-60 + 20 * c);
    }
    for (const char* hint : {"lbFftParamInA", "lbFftParamOut1"}) host.find(QLatin1String(hint))->show();
    // Levels: every meter at some height, a few lamps lit.
    int level = 0;
    // level goes up once per meter in either branch. A one-segment lamp is lit on every third
    // meter. Other meters get 2 + level mod (Max - 1), so a Max of 9 gives heights 2 to 9.
    for (kt58::LProgressBar* meter : host.area().findChildren<kt58::LProgressBar*>())
        meter->SetPosition(meter->Max() == 1 ? (level++ % 3 == 0) : 2 + (level++ % (meter->Max() - 1)));
    // The routing lines as the matrix editor draws them at the design size.
    auto* routing = host.get<kt58::PaintBox>(QStringLiteral("pbMatrix"));
    QObject::connect(routing, &kt58::PaintBox::paint, routing, [routing](QPainter& painter) {
        const int yIn[] = {31, 103, 175};
        const int yOut[] = {0, 41, 83, 124, 166, 206};
        const QColor colours[] = {QColor(128, 0, 128), QColor(128, 128, 0), QColor(0, 128, 128)};
        // Six outputs, where output n takes input n mod 3. Each line goes from that input's height
        // on the left edge to the output's height on the right edge, in the input's colour.
        for (int n = 0; n < 6; ++n) {
            const int input = n % 3;
            painter.setPen(QPen(colours[input], 2));
            painter.drawLine(0, yIn[input], routing->width(), yOut[n]);
        }
    });
    host.get<kt58::BitmapButton>(QStringLiteral("rzbPhaseOut2"))->setDown(true);
    host.get<kt58::BitmapButton>(QStringLiteral("rzbLowCutBypassInA"))->setDown(true);
    host.get<kt58::BitmapButton>(QStringLiteral("rzbMuteBackupInB"))->setDown(true);
    host.get<kt58::PowerButton>(QStringLiteral("vrbShowBInA"))->setActive(true);
    // Presses the matrix buttons that match the lines drawn above: A for Out1 and Out4, B for Out2
    // and Out5, C for Out3 and Out6.
    for (int n = 1; n <= 6; ++n)
        host.get<kt58::BitmapButton>(QStringLiteral("rzb%1MatrixOut%2").arg(QChar('A' + (n - 1) % 3)).arg(n))
            ->setDown(true);
    // The 31 graphic EQ bands of InA follow a sine of amplitude 60 around position 120.
    for (int band = 1; band <= 31; ++band)
        host.get<kt58::TrackBar>(QStringLiteral("isGeqCh%1InA").arg(band, 2, 10, QLatin1Char('0')))
            ->setPosition(120 + static_cast<int>(60 * std::sin(band / 4.0)));
}

// Renders every page as the window shows it at the design size, for looking at: as built
// (<page>.png), with some values in place (<page>-in-use.png) and then in Simplified
// Chinese (<page>-chinese.png), in the build tree.
TEST(PageRender, EveryPageRendersAtTheDesignSize)
{
    kt58::test::WidgetApp();
    kt58::test::PageHost host;
    const QString dir = QStringLiteral(KT58_PAGE_RENDER_DIR);
    // Creates the output folder, with any missing parents, so that the saves can succeed.
    QDir().mkpath(dir);
    for (const QString& page : kt58::test::PageHost::PageNames())
        Save(host, page, dir + "/" + page + ".png");
    ShowSampleState(host);
    for (const QString& page : kt58::test::PageHost::PageNames())
        Save(host, page, dir + "/" + page + "-in-use.png");

    kt58::Translator translator;
    // Only the captions are translated. Values set by ShowSampleState stay as they are.
    translator.Select(kt58::Translator::Language::ChineseGB);
    kt58::test::ApplyPageCaptions(host, translator);
    for (const QString& page : kt58::test::PageHost::PageNames())
        Save(host, page, dir + "/" + page + "-chinese.png");
}

}  // namespace
