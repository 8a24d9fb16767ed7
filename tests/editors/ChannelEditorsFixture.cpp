/*
 * Implements the channel-editor test helpers. Frame builders encode commands as expected SentFrame
 * values, and ChannelHost records every command whole and passes curve marks on to the overlays.
 * SetUp fills the page area from the factory model the way the window's refresh does. Its order
 * matters: the host is built over the page area's views, the editors over both, and only then are
 * the overlays linked. The controls are filled with the updating flag set, then curves are drawn
 * and the first bands selected, and both recordings are cleared so each test sees only what it
 * sends.
 */
#include "ChannelEditorsFixture.h"

#include "WidgetTestApp.h"

#include "common/Channels.h"
#include "common/ValueScales.h"
#include "editors/ControlTexts.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <cctype>
#include <cmath>
#include <iomanip>

namespace kt58::test {

namespace {

// Puts each view in its CurveModels plot slot: the channel views at 0..ChannelCount-1, the two
// gain slots, then one GEQ view per input from FirstGeqPlot on. Value-initialisation leaves any
// slot not assigned null.
std::array<PlotView*, CurveModels::PlotCount> ViewsOf(const pages::PageAreaControls& pages)
{
    std::array<PlotView*, CurveModels::PlotCount> views{};
    for (int ch = 0; ch < ChannelCount; ++ch) views[std::size_t(ch)] = pages.channels[std::size_t(ch)].fftDraw;
    views[CurveModels::GainInputsPlot] = pages.gain.fftDrawGainIn;
    views[CurveModels::GainOutputsPlot] = pages.gain.fftDrawGainOut;
    for (int i = 0; i < InputCount; ++i)
        views[std::size_t(CurveModels::FirstGeqPlot + i)] = pages.geq.inputs[std::size_t(i)].fftDrawGeq;
    return views;
}

// Low byte first, keeping only 16 bits: 0x1234 gives {0x34, 0x12}.
std::vector<std::uint8_t> Word(int value) { return {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF)}; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const SentFrame& frame)
{
    // Prints, for example, "0x33 [01 02 ...] appended". setw applies to each field separately, and
    // std::dec restores decimal output afterwards.
    out << "0x" << std::hex << std::setw(2) << std::setfill('0') << int(frame.code) << " [";
    for (std::size_t i = 0; i < frame.payload.size(); ++i) out << (i ? " " : "") << std::setw(2) << int(frame.payload[i]);
    return out << std::dec << "]" << (frame.append ? " appended" : "");
}

// Drops every non-alphanumeric character and capitalises the first character after one. For
// example, "band 2 gain-up" becomes "Band2GainUp", and an empty description gives an empty name.
std::string TestNameOf(const std::string& description)
{
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

SentFrame PeqFrame(int channel, int band, int gainCode, int frequencyIndex, int qIndex, int type, int bypass, bool append)
{
    // Nine payload bytes in all: channel, band, two gain bytes, two frequency bytes, Q, type,
    // bypass. Each value is cut to a byte.
    SentFrame f{0x33, {std::uint8_t(channel), std::uint8_t(band)}, append};
    for (std::uint8_t b : Word(gainCode)) f.payload.push_back(b);
    for (std::uint8_t b : Word(frequencyIndex)) f.payload.push_back(b);
    f.payload.push_back(std::uint8_t(qIndex));
    f.payload.push_back(std::uint8_t(type));
    f.payload.push_back(std::uint8_t(bypass));
    return f;
}

SentFrame CrossoverFrame(bool highPass, int channel, int frequencyIndex, int slopeCode)
{
    // Code 0x32 for the high pass and 0x31 for the low pass. Crossover frames are never appended.
    SentFrame f{std::uint8_t(highPass ? 0x32 : 0x31), {std::uint8_t(channel)}, false};
    for (std::uint8_t b : Word(frequencyIndex)) f.payload.push_back(b);
    f.payload.push_back(std::uint8_t(slopeCode));
    return f;
}

ChannelHost::ChannelHost(const pages::PageAreaControls& pages) : viewCurves(ViewsOf(pages)) {}

void ChannelHost::SendCommand(const LCmd& command, bool append)
{
    // The base class still records the command in sent, so both lists grow.
    FakeEditorHost::SendCommand(command, append);
    frames.push_back({command.GetCode(), command.GetPayload(), append});
}

void ChannelHost::MarkCurveChanged(int channel)
{
    FakeEditorHost::MarkCurveChanged(channel);
    // overlays stays null until SetUp links it after the editors exist. Marks made before that are
    // only recorded by the base class.
    if (overlays) overlays->MarkCurveChanged(channel);
}

void ChannelEditorsTest::SetUp()
{
    WidgetApp();
    pageHost = std::make_unique<PageHost>();
    host = std::make_unique<ChannelHost>(P());
    editors = std::make_unique<Editors>(*host, P(), pageBar);
    host->overlays = &editors->overlays;

    // What the window's refresh does with the band tables, crossovers and curves.
    const LUnitControl& model = host->model;
    host->updating = true;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        TMyPEQType8& table = Table(ch);
        table.SetNowIndex(0);
        for (int band = 0; band < BandCount(ch); ++band) {
            const PeqBandRecord r = model.GetPeqBand(ch, band);
            // The model stores a frequency index and a gain code, which are converted to Hz and dB
            // for the table.
            table.SetEqParamValue(band, float(IndexToFreq(r.frequency)), r.q, BandGainCodeToGain(r.gain), r.type,
                                  model.IsPeqBandBypassed(ch, band));
        }
        const CrossoverRecord c = model.GetCrossover(ch);
        for (const bool lowCut : {true, false}) {
            // The low-cut controls show the high-pass values and the high-cut controls the
            // low-pass ones.
            const pages::CrossoverControls& filter = lowCut ? Page(ch).lowCut : Page(ch).highCut;
            const int index = lowCut ? c.highPassFrequency : c.lowPassFrequency;
            const int slope = lowCut ? c.highPassType : c.lowPassType;
            filter.isFreq->setPosition(index);
            filter.cvdFreq->setText(texts::CrossoverFrequency(index));
            // Slope 0 is shown as bypass down. A slope n above 0 selects list item n - 1, so slope
            // 3 selects item 2.
            filter.rzbBypass->setDown(slope == 0);
            if (slope > 0) filter.rzcSlop->setCurrentIndex(slope - 1);
        }
    }
    host->updating = false;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        editors->peq.DrawPeqCurve(ch);
        host->Curves().DrawHighPassCurve(ch, model);
        host->Curves().DrawLowPassCurve(ch, model);
    }
    editors->peq.SelectFirstPeqBands();
    // Drops what the setup itself sent, so a test's expectations cover only its own actions.
    host->frames.clear();
    host->sent.clear();
}

void ChannelEditorsTest::TearDown()
{
    editors.reset();
    host.reset();
    pageHost.reset();
}

void ChannelEditorsTest::ShowPage(int channel)
{
    static const QStringList names = PageHost::PageNames();
    pageHost->show(names[channel]);
    QWidget* window = pageHost->area().window();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Paints at once so the view is laid out without waiting for queued events.
    Page(channel).fftDraw->Paint();  // lays the view out now
}

void ChannelEditorsTest::RunTimers()
{
    QElapsedTimer clock;
    clock.start();
    const auto pending = [this] {
        for (const QTimer* timer : editors->Timers())
            if (timer->isActive()) return true;
        return false;
    };
    // A bound for a failing run only: the first pass of the loop after the pages were built
    // delivers their posted layout and polish events, which takes seconds on a loaded machine
    // under the sanitizers.
    while (pending() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(pending()) << "a redraw timer did not fire";
}

QPoint ChannelEditorsTest::MarkerPoint(int channel, int k) const
{
    const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
    // GetBlockPos gives a position on the plot page. Adding the plot rectangle's top-left turns it
    // into view coordinates.
    return view.PlotRect().topLeft() + view.GetBlockPos(k);
}

int ChannelEditorsTest::ColumnOfFrequency(int channel, double hz) const
{
    const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
    // The same log axis as the view: 1000 Hz gives 4096 * 3 / log10(48000), about 2624.9. That
    // value is then placed linearly between XMin and XMax across the plot width and rounded to the
    // nearest column, where PixelX in the plot tests truncates.
    const double axis = 4096 * std::log10(hz) / std::log10(48000.0);
    const double fromLeft = (axis - view.XMin()) / (view.XMax() - view.XMin()) * view.GetPlotWidth();
    return view.PlotRect().left() + int(std::lround(fromLeft));
}

double ChannelEditorsTest::LevelAtRow(int channel, int row) const
{
    const LMyFFTDrawHpLp6dB& view = *Page(channel).fftDraw;
    // The top row reads YMax, and each row down lowers the level by (YMax - YMin) / height. With
    // -18..18 and a height of 231, 115.5 rows down reads 0 dB.
    return view.YMax() - double(row - view.PlotRect().top()) / view.GetPlotHeight() * (view.YMax() - view.YMin());
}

}  // namespace kt58::test
