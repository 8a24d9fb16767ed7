// One step of dragging a band on a channel view: the band's new section, its marker, the
// total, the selected band's readout and fill, the page redraw with its overlays and the copy
// to the screen, at the channel views' 1070 x 255. Target: at most 4 ms a step.
#include "ChannelScene.h"

#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace kt58;

namespace {

std::unique_ptr<LMyFFTDrawHpLp6dB> ChannelView()
{
    auto v = std::make_unique<LMyFFTDrawHpLp6dB>();
    v->SetAutoRedraw(false);
    v->resize(1070, 255);
    v->SetXAutoScale(false);
    v->SetYAutoScale(false);
    v->SetXYMinMax(966, 3840, -18, 18);
    v->SetSampleRate(TSampleRate::n96000);
    PixelFont labels;
    labels.color = QColor(180, 180, 180);
    v->SetAxisLabelFont(labels);
    v->SetAutoRedraw(true);
    v->show();
    v->Paint();
    return v;
}

// Frequencies and gains of a slow drag across an octave, one per step.
void Drag(benchmark::State& state, bool showOnScreen)
{
    auto view = ChannelView();
    test::ChannelScene scene(*view);
    int i = 0;
    for (auto _ : state) {
        const double t = (i++ % 64) / 64.0;
        scene.DragStep(1200 * std::pow(2.0, t), 6 - 3 * t);
        if (showOnScreen) QCoreApplication::processEvents();
    }
}

void BM_BandDragStep(benchmark::State& state) { Drag(state, false); }
// The same with the window system's repaint of the copied page each step.
void BM_BandDragStepShown(benchmark::State& state) { Drag(state, true); }

}  // namespace

BENCHMARK(BM_BandDragStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BandDragStepShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
