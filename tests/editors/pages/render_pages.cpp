// Pictures of every page as its builder makes it, at the design size, for looking at: as built
// (<page>.png), with some values in place (<page>-in-use.png) and then in Simplified Chinese
// (<page>-chinese.png). Usage: kt58_render_pages <folder>; scripts/screenshots runs it. Not a
// test: what the pages show is checked by the page and window tests.
#include "PageCaptions.h"
#include "PageControlList.h"
#include "PageHost.h"

#include "FakeEditorHost.h"
#include "LevelsFixture.h"
#include "PictureFolder.h"

#include "editors/MatrixEditor.h"

#include "ui/main/Translator.h"

#include "curves/views/LProgressBar.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/PowerButton.h"
#include "platform/TrackBar.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

using kt58::test::ChannelSuffix;

bool Save(kt58::test::PageHost& host, const QString& page, const QString& file)
{
    host.show(page);
    QImage image(host.area().size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    host.area().render(&image);
    if (image.save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// Some of what the editors show once a device is connected, to judge the pages in use.
void ShowSampleState(kt58::test::PageHost& host, kt58::test::FakeEditorHost& editorHost)
{
    const char* names[] = {"Vocal", "Guitar", "Keys", "Main L", "Main R", "Sub", "Monitor", "Fill", "Delay"};
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        host.get<kt58::Label>("lbMatrixChName" + s)->setText(QString::fromLatin1(names[c]));
        const int samples = 4000 + 6500 * c;
        auto* bar = host.get<kt58::TrackBar>("isDelay" + s);
        bar->setPosition(samples);
        QWidget* knob = host.find("imDelay" + s);
        auto* line = host.get<kt58::Label>("lbDelayLine" + s);
        knob->move(samples * (line->width() - 90) / bar->maximum() + 40, knob->y());
        line->setText(QString((knob->x() - 40) / 6, QLatin1Char('-')));
        auto* time = host.get<kt58::Label>("lbFftDelayTime" + s);
        time->move(knob->x() + knob->width(), knob->y() + knob->height() / 4);
        time->setText(QStringLiteral("%1ms").arg(samples / 96.0, 0, 'f', 3));
        host.get<kt58::BitmapButton>("rzbEq3" + s)->setDown(true);
        host.get<kt58::TrackBar>("isGain" + s)->setPosition(-60 + 20 * c);
        host.get<kt58::TrackBar>("isGainBackup" + s)->setPosition(-60 + 20 * c);
    }
    for (const char* hint : {"lbFftParamInA", "lbFftParamOut1"}) host.find(QLatin1String(hint))->show();
    // Levels: every meter at some height, a few lamps lit.
    int level = 0;
    for (kt58::LProgressBar* meter : host.area().findChildren<kt58::LProgressBar*>())
        meter->SetPosition(meter->Max() == 1 ? (level++ % 3 == 0) : 2 + (level++ % (meter->Max() - 1)));
    host.get<kt58::BitmapButton>(QStringLiteral("rzbPhaseOut2"))->setDown(true);
    host.get<kt58::BitmapButton>(QStringLiteral("rzbLowCutBypassInA"))->setDown(true);
    host.get<kt58::BitmapButton>(QStringLiteral("rzbMuteBackupInB"))->setDown(true);
    host.get<kt58::PowerButton>(QStringLiteral("vrbShowBInA"))->setActive(true);
    // Output n takes input (n - 1) mod 3 alone: the buttons show it and the matrix editor draws
    // the model's routing.
    editorHost.SetUpdating(true);
    for (int n = 1; n <= 6; ++n) {
        for (int input = 0; input < 3; ++input) {
            const bool routed = input == (n - 1) % 3;
            editorHost.Model().SetMatrix(2 + n, input, routed ? 1 : 0);
            host.get<kt58::BitmapButton>(QStringLiteral("rzb%1MatrixOut%2").arg(QChar('A' + input)).arg(n))->setDown(routed);
        }
    }
    editorHost.SetUpdating(false);
    for (int band = 1; band <= 31; ++band)
        host.get<kt58::TrackBar>(QStringLiteral("isGeqCh%1InA").arg(band, 2, 10, QLatin1Char('0')))
            ->setPosition(120 + static_cast<int>(60 * std::sin(band / 4.0)));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<QString> folder = kt58::test::PictureFolder(argc, argv);
    if (!folder) return 2;
    const QString dir = *folder;
    kt58::test::PageHost host;
    kt58::test::FakeEditorHost editorHost;
    kt58::test::TestPageBar pageBar;
    kt58::MatrixEditor matrix(editorHost, host.pages(), pageBar.controls);
    auto* routing = host.get<kt58::PaintBox>(QStringLiteral("pbMatrix"));
    QObject::connect(routing, &kt58::PaintBox::paint, routing, [&matrix](QPainter& painter) { matrix.PaintMatrixRouting(painter); });

    bool ok = true;
    for (const QString& page : kt58::test::PageHost::PageNames()) ok = Save(host, page, dir + "/" + page + ".png") && ok;
    ShowSampleState(host, editorHost);
    for (const QString& page : kt58::test::PageHost::PageNames())
        ok = Save(host, page, dir + "/" + page + "-in-use.png") && ok;

    kt58::Translator translator;
    translator.Select(kt58::Translator::Language::ChineseGB);
    kt58::test::ApplyPageCaptions(host, translator);
    for (const QString& page : kt58::test::PageHost::PageNames())
        ok = Save(host, page, dir + "/" + page + "-chinese.png") && ok;
    return ok ? 0 : 1;
}
