// The channel pages in the main window: band and crossover edits reaching a simulated device over
// loopback, the band display hidden after the device's state is read, the band panels after a
// preset file that could not be read, and a picture of a page after a few edits. Simulators
// listen on 127.0.0.1 only.
#include "OnlineWindowFixture.h"

#include "common/ValueScales.h"
#include "curves/CurveModels.h"
#include "editors/CurveEdit.h"
#include "ui/dialogs/TfmInformation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace kt58::test {
namespace {

constexpr int Out1 = 3;
constexpr int Out3 = 5;
constexpr int FirstGeqView = 11;

// Before it connects, the graphic-EQ view of InB shows a band display and the pending
// graphic-EQ edit names that view.
class ChannelPagesOnlineTest : public OnlineWindowTest {
protected:
    void BeforeConnecting() override
    {
        window->PageEditors().curveEdit.geq.geqPlot = FirstGeqView + 1;
        window->Curves().PlotAt(FirstGeqView + 1).DrawParameter(0, 5, 3.0f, 1.0f, true);
    }

    const pages::ChannelPageControls& Page(int channel) const
    {
        return window->Frame().pages.channels[std::size_t(channel)];
    }
    void ShowPage(int channel)
    {
        OnlineWindowTest::ShowPage(channel);
        Page(channel).fftDraw->Paint();
    }
    QPoint MarkerPoint(int channel, int k) const
    {
        const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
        return view.PlotRect().topLeft() + view.GetBlockPos(k);
    }
    // The view point of a frequency and a level on a channel's view.
    QPoint PointOf(int channel, double hz, double db) const
    {
        const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
        const double axis = 4096 * std::log10(hz) / std::log10(48000.0);
        const double x = (axis - view.XMin()) / (view.XMax() - view.XMin()) * view.GetPlotWidth();
        const double y = (view.YMax() - db) / (view.YMax() - view.YMin()) * view.GetPlotHeight();
        return view.PlotRect().topLeft() + QPoint(int(std::lround(x)), int(std::lround(y)));
    }
    // The level in dB that the drag reads at a view row.
    double LevelAt(int channel, int row) const
    {
        const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
        return view.YMax() - double(row - view.PlotRect().top()) / view.GetPlotHeight() * (view.YMax() - view.YMin());
    }
    void Drag(int channel, QPoint from, QPoint to, int steps)
    {
        LMyFFTDrawHpLp6dB* view = Page(channel).fftDraw;
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(view, from + (to - from) * i / steps);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
};

// The end of the device read hid the band display of the view that the pending graphic-EQ edit
// names, not always InA's.
TEST_F(ChannelPagesOnlineTest, TheDeviceReadHidesTheBandDisplayOfTheNamedView)
{
    EXPECT_FALSE(window->Frame().pages.geq.inputs[1].fftDrawGeq->CurveDisplay());
}

// A band dragged on Out3's curve in twelve steps: the device ends with the band the model holds,
// at 1 kHz and the pointer's level truncated to 0.1 dB.
TEST_F(ChannelPagesOnlineTest, ADraggedBandReachesTheDeviceAsTheModelHoldsIt)
{
    ShowPage(Out3);
    const QPoint to = PointOf(Out3, 1000, 4.3);
    Drag(Out3, MarkerPoint(Out3, 2), to, 12);
    const double level = LevelAt(Out3, to.y());
    const int gainCode = 120 + int(std::trunc(level * 10));
    EXPECT_EQ(window->Model().GetPeqBand(Out3, 2), (PeqBandRecord{std::uint16_t(gainCode), 170, 35, 0}));
    EXPECT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); })) << "the device has the band";
    EXPECT_LE(sim.Device().CountReceived(0x33), 12);
}

// Fifty gain-slider steps, each given its own pass of the event loop, against a device that
// answers after 20 ms: the transport sends at most one 0x33 per reply round trip (a waiting
// frame is replaced by the newer one), the band's section is computed once per timer tick, and
// the device ends with the last value.
TEST_F(ChannelPagesOnlineTest, ASliderBurstSendsAtMostOneFramePerRoundTrip)
{
    ShowPage(Out1);
    sim::SimFaults slow;
    slow.delayMs = 20;
    sim.Device().SetFaults(slow);
    auto* tmEqCurve = qobject_cast<QTimer*>(window->FindComponent(QStringLiteral("tmEqCurve")));
    ASSERT_NE(tmEqCurve, nullptr);
    int ticks = 0;
    QObject::connect(tmEqCurve, &QTimer::timeout, [&] { ++ticks; });
    const FilterSection& section = window->Curves().PlotAt(Out1).Section(0);
    const std::uint64_t revisions = section.Revision();
    const int framesBefore = sim.Device().CountReceived(0x33);

    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= 50; ++step) {
        Page(Out1).isEqGain->setPosition(120 + step);
        QTest::qWait(2);
    }
    ASSERT_TRUE(WaitUntil([&] { return window->Model().GetPeqBand(Out1, 0).gain == 170 && DeviceHoldsTheModel(*window, sim); }));
    const qint64 elapsed = clock.elapsed();
    const int frames = sim.Device().CountReceived(0x33) - framesBefore;
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, elapsed / slow.delayMs + 1) << frames << " frames in " << elapsed << " ms";
    EXPECT_LT(frames, 50);
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(section.Revision() - revisions, std::uint64_t(ticks)) << "one recomputation per tick";
}

// A picture of Out3 after a few edits: a band dragged up, another made a high shelf and cut,
// the low cut switched on at about 80 Hz and the high cut at about 12 kHz.
TEST_F(ChannelPagesOnlineTest, AChannelPageAfterAFewEdits)
{
    ShowPage(Out3);
    Drag(Out3, MarkerPoint(Out3, 2), PointOf(Out3, 250, 6), 6);
    QTest::qWait(20);
    Drag(Out3, MarkerPoint(Out3, 6), PointOf(Out3, 3000, -4.5), 6);
    QTest::qWait(20);
    const pages::ChannelPageControls& page = Page(Out3);
    page.lowCut.rzbBypass->userClick();
    page.lowCut.isFreq->setPosition(FreqToIndex(80));
    QTest::qWait(20);  // one crossover per tick, as a hand moves them
    page.highCut.rzbBypass->userClick();
    page.highCut.isFreq->setPosition(FreqToIndex(12000));
    QTest::qWait(20);
    page.rzbEq[4]->userClick();
    auto* typeList = page.peqPeq->findChild<QComboBox*>(QStringLiteral("TypeList4"));
    ASSERT_NE(typeList, nullptr);
    typeList->setCurrentIndex(2);  // High Shelf, as the user picks it
    page.isEqGain->setPosition(80);
    QTest::qWait(20);
    ASSERT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }));
    EXPECT_EQ(window->Model().GetPeqBand(Out3, 4).type, 2);
    EXPECT_EQ(window->Model().GetCrossover(Out3).highPassFrequency, FreqToIndex(80));

    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/channel-page-after-edits.png");
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

// After a preset file that could not be read, no band is selected and every band panel shows
// so: greyed at 19.7 Hz, +0.0 dB and Q 0.40 (the window's updating flag was raised around the
// deselection).
TEST_F(MainWindowTest, AfterAPresetFileThatCannotBeReadThePanelsShowNoBand)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.prs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();
    ASSERT_EQ(P().channels[0].cvdEqFreq->text(), QString::fromStdString(FrequencyText(IndexToFreq(41))));
    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [this, &poll] {
        if (!window->Dialogs().InformationDialog().isVisible()) return;
        poll.stop();
        window->Dialogs().InformationDialog().btnOKClick();
    });
    poll.start(5);
    window->OpenClick();
    for (const pages::ChannelPageControls& page : P().channels) {
        SCOPED_TRACE(page.channel);
        EXPECT_EQ(page.peqPeq->GetNowIndex(), 15);
        EXPECT_FALSE(page.rzbEq[0]->isDown());
        EXPECT_EQ(page.cvdEqFreq->text(), QStringLiteral(" 19.7Hz"));
        EXPECT_EQ(page.cvdEqGain->text(), QStringLiteral("+0.0dB"));
        EXPECT_EQ(page.cvdEqBw->text(), QStringLiteral("0.40"));
        EXPECT_FALSE(page.isEqFreq->isEnabled());
    }
    EXPECT_FALSE(window->IsUpdating());
}

}  // namespace
}  // namespace kt58::test
