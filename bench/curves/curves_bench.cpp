// Curve-engine work per edit, to compare with SciPy's sosfreqz doing the same on the same grid
// (tests/curves/reference/make_reference.py --bench prints its times).
#include "curves/CurveModels.h"

#include "common/Channels.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace kt58;

namespace {

class QuietHost : public ModelHost {
public:
    bool IsUpdating() const override { return true; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const LCmd&, bool) override {}
    void MarkCurveChanged(int) override {}
};

struct Band {
    std::uint16_t freq, gain;
    std::uint8_t q, type;
};

// An output with 9 active bands of every type, BUTTER-48 high-pass and LINK/R-48 low-pass:
// the channel of the reference case channel_out_48.
constexpr std::array<Band, 9> BusyBands{{{30, 180, 10, 0}, {60, 60, 16, 1}, {250, 170, 10, 2},
                                          {280, 120, 20, 3}, {120, 120, 10, 4}, {50, 120, 12, 5},
                                          {45, 120, 35, 6}, {170, 120, 16, 7}, {200, 120, 50, 8}}};
constexpr int BusyChannel = 3;

// Every band, crossover and graphic-EQ band of every channel set, shifted by variant so that
// two variants differ in every value.
void Fill(LUnitControl& model, int variant)
{
    for (int c = 0; c < ChannelCount; ++c) {
        for (int b = 0; b < BandCount(c); ++b) {
            const Band& band = BusyBands[std::size_t(b)];
            const std::uint32_t freq = band.freq + std::uint32_t(variant + c);
            const std::uint32_t gain = band.gain == 120 ? 120 : band.gain + std::uint32_t(variant);
            model.SetPeqBand(c, b, gain | freq << 16, std::uint16_t((band.q + variant) | band.type << 8), 0);
        }
        model.SetHighPass(c, {std::uint16_t(40 + variant + c), 0, 18, 0});
        model.SetLowPass(c, {0, std::uint16_t(270 - variant - c), 0, 20});
    }
    for (int input = 0; input < InputCount; ++input)
        for (int b = 0; b < 31; ++b) model.SetGeqBand(input, b, std::uint16_t((b * 37 + variant * 11 + input) % 241));
}

void DrawChannel(CurveModels& models, const LUnitControl& model, int channel)
{
    models.DrawPeqCurve(channel, model);
    models.DrawHighPassCurve(channel, model);
    models.DrawLowPassCurve(channel, model);
}

// One band of the busy channel changes (a drag step): its section and the new total.
void OneBandChanged(benchmark::State& state)
{
    QuietHost host;
    LUnitControl model(host);
    Fill(model, 0);
    CurveModels models;
    models.PlotAt(BusyChannel).SetPhaseMode(std::uint8_t(state.range(0)));
    DrawChannel(models, model, BusyChannel);
    Plot& plot = models.PlotAt(BusyChannel);
    const PeqBandValues band = PeqBandsFromModel(model, BusyChannel)[0];
    double gain = band.gain;
    for (auto _ : state) {
        gain = gain == band.gain ? band.gain - 0.5 : band.gain;
        plot.Section(0).Set(gain, band.freq, band.q, FilterSection::Peak);
        plot.DrawSum(BusyChannel);
        benchmark::DoNotOptimize(plot.Section(Plot::TotalSlot).Resp().data());
    }
}
BENCHMARK(OneBandChanged)->Arg(0)->Arg(1)->ArgName("phase")->Unit(benchmark::kMicrosecond);

// The same change as the band table reports it: every band re-set (eight unchanged), the total.
void OneBandChangedThroughBandTable(benchmark::State& state)
{
    QuietHost host;
    LUnitControl model(host);
    Fill(model, 0);
    CurveModels models;
    DrawChannel(models, model, BusyChannel);
    std::vector<PeqBandValues> bands = PeqBandsFromModel(model, BusyChannel);
    const double gain = bands[0].gain;
    for (auto _ : state) {
        bands[0].gain = bands[0].gain == gain ? gain - 0.5 : gain;
        models.DrawPeqCurve(BusyChannel, bands);
        benchmark::DoNotOptimize(models.PlotAt(BusyChannel).Section(Plot::TotalSlot).Resp().data());
    }
}
BENCHMARK(OneBandChangedThroughBandTable)->Unit(benchmark::kMicrosecond);

// The whole busy channel from a model whose every value changed.
void FullChannelFromModel(benchmark::State& state)
{
    QuietHost host;
    std::array<LUnitControl, 2> models{LUnitControl(host), LUnitControl(host)};
    Fill(models[0], 0);
    Fill(models[1], 1);
    CurveModels curves;
    int next = 0;
    for (auto _ : state) {
        DrawChannel(curves, models[std::size_t(next)], BusyChannel);
        next ^= 1;
        benchmark::DoNotOptimize(curves.PlotAt(BusyChannel).Section(Plot::TotalSlot).Resp().data());
    }
}
BENCHMARK(FullChannelFromModel)->Unit(benchmark::kMicrosecond);

// All 14 curve models from a model whose every value changed: every channel, the three
// graphic EQs and the Gain-page copies.
void AllCurveModelsFromModel(benchmark::State& state)
{
    QuietHost host;
    std::array<LUnitControl, 2> models{LUnitControl(host), LUnitControl(host)};
    Fill(models[0], 0);
    Fill(models[1], 1);
    CurveModels curves;
    int next = 0;
    for (auto _ : state) {
        curves.DrawAllCurves(models[std::size_t(next)]);
        curves.CopyTotalsToGainPage();
        next ^= 1;
        benchmark::DoNotOptimize(curves.PlotAt(CurveModels::GainOutputsPlot).Section(8).Resp().data());
    }
}
BENCHMARK(AllCurveModelsFromModel)->Unit(benchmark::kMillisecond);

// The same refresh when nothing changed (a page shown again, a refresh after a failed load).
void AllCurveModelsUnchanged(benchmark::State& state)
{
    QuietHost host;
    LUnitControl model(host);
    Fill(model, 0);
    CurveModels curves;
    curves.DrawAllCurves(model);
    for (auto _ : state) {
        curves.DrawAllCurves(model);
        curves.CopyTotalsToGainPage();
        benchmark::DoNotOptimize(curves.PlotAt(CurveModels::GainOutputsPlot).Section(8).Resp().data());
    }
}
BENCHMARK(AllCurveModelsUnchanged)->Unit(benchmark::kMillisecond);

// Start-up: the 14 curve models created, then filled from a model.
void CreateAndFillCurveModels(benchmark::State& state)
{
    QuietHost host;
    LUnitControl model(host);
    Fill(model, 0);
    for (auto _ : state) {
        CurveModels curves;
        curves.DrawAllCurves(model);
        curves.CopyTotalsToGainPage();
        benchmark::DoNotOptimize(curves.PlotAt(CurveModels::GainOutputsPlot).Section(8).Resp().data());
    }
}
BENCHMARK(CreateAndFillCurveModels)->Unit(benchmark::kMillisecond);

}  // namespace
