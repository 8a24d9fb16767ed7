/*
 * Checks the curve models: crossover responses computed by Plot, parametric and graphic EQ curves
 * drawn through CurveModels into a RecordingView, clamping of damaged model records, refresh from
 * an LUnitControl model, the magnitude and phase switch, and the axis scale of each mode. Helpers
 * build a standalone Plot for a single crossover, and a view array in which every slot points at
 * one RecordingView. The Model helper wraps a FakeHost and an LUnitControl and packs band fields
 * into the layout that SetPeqBand takes. Responses are vectors of dB values on ResponseGrid points
 * and are often compared for exact equality.
 */
#include "curves/CurveModels.h"

#include "RecordingView.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "curves/AxisScale.h"
#include "model/FakeHost.h"
#include "model/LUnitControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kt58;
namespace sd = SharedDefinitions;

namespace {

using Response = FilterSection::Response;

// Slope codes.
enum Slope : int {
    Bypass = 0,
    Butter6 = 1,
    Bessel6 = 2,
    Butter12 = 3,
    LinkR12 = 5,
    LinkR24 = 10,
    Butter48 = 18,
    LinkR48 = 20,
};

// A crossover computed on a curve model of its own.
Response Crossover(bool highPass, int slope, double freq, std::uint8_t phase = 0)
{
    // A fresh Plot on each call keeps earlier sections out of the result; the phase mode is set
    // before the crossover is computed, and the returned response is a copy of the high-pass or
    // low-pass slot.
    Plot plot;
    plot.SetPhaseMode(phase);
    plot.ComputeCrossover(highPass, slope, freq);
    return plot.Section(highPass ? Plot::HighPassSlot : Plot::LowPassSlot).Resp();
}

bool AllFinite(const Response& r)
{
    // True only when no point of the response is NaN or infinite.
    return std::all_of(r.begin(), r.end(), [](double v) { return std::isfinite(v); });
}

std::array<PlotView*, CurveModels::PlotCount> Views(test::RecordingView& view)
{
    // Every slot points at the same RecordingView, so a single recording gathers the drawing of
    // all plots.
    std::array<PlotView*, CurveModels::PlotCount> views{};
    views.fill(&view);
    return views;
}

struct Model {
    test::FakeHost host;
    LUnitControl control{host};
    Model() { host.updating = true; }

    void Band(int channel, int band, int freq, int gain, int q, int type, int bypass = 0)
    {
        // Packs the gain code into the low 16 bits and the frequency index into the high 16 bits,
        // and the Q index into the low byte with the type in the high byte; for example freq 150
        // and gain 95 give 95 | 150 << 16 = 9830495, and Q 10 with type 4 gives 1034.
        control.SetPeqBand(channel, band, std::uint32_t(gain) | std::uint32_t(freq) << 16,
                           std::uint16_t(q | type << 8), std::uint8_t(bypass));
    }
};

}  // namespace

TEST(CurveModels, FirstOrderSlopesAreMinusThreeDecibelsAtTheirFrequency)
{
    const int at = 1800;  // about 113 Hz
    // ResponseGrid::Frequency gives the exact frequency of grid point 1800, so the corner falls on
    // a sample, where the response must be 10 * log10(0.5) = -3.0103 dB.
    const double freq = ResponseGrid::Frequency(at);
    for (bool highPass : {true, false}) {
        const Response butter = Crossover(highPass, Butter6, freq);
        EXPECT_EQ(butter, Crossover(highPass, Bessel6, freq)) << "BUTTER-06dB and BESSEL-06dB differ";
        EXPECT_NEAR(butter[at], -3.0103, 1e-3);
        // Far into the stop band every octave takes 6 dB.
        const int octave = int(std::lround(4096 * std::log10(2.0) / std::log10(48000.0)));
        // The high-pass goes six octaves below the corner, to point 1800 - 1578 = 222, and
        // compares with one octave higher; the low-pass goes five octaves above, to 3115, and
        // compares with one octave lower; either way the response must fall 6.02 dB per octave.
        const int deep = highPass ? at - 6 * octave : at + 5 * octave;
        EXPECT_NEAR(butter[deep] - butter[highPass ? deep + octave : deep - octave], -6.02, 0.05)
            << (highPass ? "high-pass" : "low-pass");
    }
}

TEST(CurveModels, SecondOrderSlopesAtTheirFrequency)
{
    const int at = 3000;
    const double freq = ResponseGrid::Frequency(at);
    // At the corner Butter12 is down 3.0103 dB and LinkR12 is down 20 * log10(0.5) = 6.0206 dB, on
    // the high-pass and the low-pass side.
    EXPECT_NEAR(Crossover(true, Butter12, freq)[at], -3.0103, 1e-3);
    EXPECT_NEAR(Crossover(true, LinkR12, freq)[at], -6.0206, 1e-3);
    EXPECT_NEAR(Crossover(false, Butter12, freq)[at], -3.0103, 1e-3);
    EXPECT_NEAR(Crossover(false, LinkR12, freq)[at], -6.0206, 1e-3);
}

TEST(CurveModels, LinkwitzRiley24IsExactlyTwiceButterworth12)
{
    for (std::uint8_t phase : {0, 1}) {
        for (bool highPass : {true, false}) {
            const Response butter = Crossover(highPass, Butter12, 250.0, phase);
            const Response linkR = Crossover(highPass, LinkR24, 250.0, phase);
            // ASSERT_EQ rather than a tolerance: every point of LinkR24 must be exactly twice the
            // Butter12 value in dB, in phase modes 0 and 1.
            for (std::size_t i = 0; i < butter.size(); ++i)
                ASSERT_EQ(linkR[i], 2 * butter[i]) << "point " << i << ", phase " << int(phase);
        }
    }
}

TEST(CurveModels, CrossoverResultAndMarker)
{
    struct Case {
        bool highPass;
        int slope;
        // c1 and c2 are the coefficients of the last factor as floats, compared exactly; slope 19
        // below is a code with no name in Slope.
        int type;  // of the result slot: its last factor
        float c1, c2;
    };
    const Case cases[] = {
        {true, Bypass, FilterSection::Flat, 0, 0},
        {false, Bypass, FilterSection::Flat, 0, 0},
        {true, Butter6, FilterSection::HighPass1Proto, 1, 0},
        {false, LinkR12, FilterSection::LowPass1Proto, 1, 0},
        {true, Butter48, FilterSection::HighPass2Proto, 1.9616f, 0},
        {false, 19, FilterSection::LowPass2Bessel, 0.3728f, 0.2087f},
        {true, LinkR48, FilterSection::HighPass2Proto, 0.7654f, 0},
    };
    test::RecordingView view;
    CurveModels models(Views(view));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.highPass ? "high-pass " : "low-pass ") +
                     std::string(sd::SlopeNames[std::size_t(c.slope)]));
        // Resets the recording so that each case sees only its own marker.
        view = {};
        const double freq = 440.0;
        // Computes into plot 5; whatever the slope, the result slot must keep the asked frequency,
        // a gain of 0 and a Q of 0.05.
        models.ComputeCrossoverCurve(c.highPass, c.slope, freq, CurveModels::CrossoverBase, 5);
        const int slot = c.highPass ? Plot::HighPassSlot : Plot::LowPassSlot;
        const FilterSection& result = models.PlotAt(5).Section(slot);
        EXPECT_EQ(result.Freq(), freq);
        EXPECT_EQ(result.Gain(), 0);
        EXPECT_EQ(result.Q(), 0.05);
        EXPECT_EQ(result.Type(), c.type);
        EXPECT_EQ(result.C1(), c.c1);
        EXPECT_EQ(result.C2(), c.c2);
        if (c.slope == Bypass) {
            EXPECT_TRUE(result.IsFlat());
        }
        // Each call draws one marker at y 0 on the axis position of 440 Hz, with the slot as its
        // index and a marker kind for each side.
        ASSERT_EQ(view.blocks.size(), 1u);
        EXPECT_EQ(view.blocks[0].index, slot);
        EXPECT_EQ(view.blocks[0].y, 0.0);
        EXPECT_DOUBLE_EQ(view.blocks[0].x, ResponseGrid::AxisOf(freq));
        EXPECT_EQ(view.blocks[0].kind, c.highPass ? Plot::HighPassMarker : Plot::LowPassMarker);
        EXPECT_TRUE(view.curves.empty()) << "the crossover alone draws no total";
    }
}

// Values of a damaged file are clamped into their ranges: the curve is the one of the
// nearest valid value, finite everywhere.
TEST(CurveModels, OutOfRangeModelCodesAreClamped)
{
    struct Case {
        std::string what;
        CrossoverRecord damaged, valid;
    };
    // CrossoverRecord holds the high-pass frequency index, low-pass frequency index, high-pass
    // slope and low-pass slope, as SetHighPass and SetLowPass fill it below; slopes above LinkR48
    // (20) clamp to 20 and frequency indexes above 300 clamp to 300.
    const Case crossovers[] = {
        {"slope 21", {60, 250, 21, 21}, {60, 250, LinkR48, LinkR48}},
        {"slope 255", {60, 250, 255, 255}, {60, 250, LinkR48, LinkR48}},
        {"frequency index 5000", {5000, 65535, 8, 8}, {300, 300, 8, 8}},
    };
    // Both models draw in the same order into plot 4, so their high-pass, low-pass and total
    // responses must match point for point.
    CurveModels damaged, valid;
    for (const Case& c : crossovers) {
        damaged.DrawHighPassCurve(4, c.damaged);
        damaged.DrawLowPassCurve(4, c.damaged);
        valid.DrawHighPassCurve(4, c.valid);
        valid.DrawLowPassCurve(4, c.valid);
        for (int slot : {Plot::HighPassSlot, Plot::LowPassSlot, Plot::TotalSlot}) {
            EXPECT_EQ(damaged.PlotAt(4).Section(slot).Resp(), valid.PlotAt(4).Section(slot).Resp()) << c.what;
            EXPECT_TRUE(AllFinite(damaged.PlotAt(4).Section(slot).Resp())) << c.what;
        }
    }
    // A negative slope behaves as Bypass.
    EXPECT_EQ(Crossover(true, -1, 100.0), Crossover(true, Bypass, 100.0));

    struct Band {
        std::string what;
        PeqBandRecord damaged, valid;
    };
    // PeqBandRecord holds the gain code, frequency index, Q index and type; types clamp to 8, Q
    // indexes to 100, gain codes to 240 and frequency indexes to 300.
    const Band bands[] = {
        {"band type 12", {150, 170, 16, 12}, {150, 170, 16, 8}},
        {"Q index 200", {150, 170, 200, 0}, {150, 170, 100, 0}},
        {"gain code 1000", {1000, 170, 16, 0}, {240, 170, 16, 0}},
        {"frequency index 65535", {150, 65535, 16, 0}, {150, 300, 16, 0}},
    };
    for (const Band& b : bands) {
        const PeqBandValues damagedBand = PeqBandValuesOf(b.damaged, false);
        const PeqBandValues validBand = PeqBandValuesOf(b.valid, false);
        damaged.DrawPeqCurve(0, std::span(&damagedBand, 1));
        valid.DrawPeqCurve(0, std::span(&validBand, 1));
        // Each band is drawn alone as band 0, so section 0 carries the clamped band, and the total
        // must still be finite.
        EXPECT_EQ(damaged.PlotAt(0).Section(0).Resp(), valid.PlotAt(0).Section(0).Resp()) << b.what;
        EXPECT_TRUE(AllFinite(damaged.PlotAt(0).Section(Plot::TotalSlot).Resp())) << b.what;
    }
    // A band table row whose type list has no selection.
    const PeqBandValues noType{1000, 3, 1.0, -1, false};
    damaged.DrawPeqCurve(0, std::span(&noType, 1));
    EXPECT_EQ(damaged.PlotAt(0).Section(0).Type(), FilterSection::Peak);
}

TEST(CurveModels, ModelBandsAsTheBandTableHoldsThem)
{
    // The record's fields go through the same conversions the table uses: IndexToFreq,
    // BandGainCodeToGain and the Q table, in which index 10 is 0.71.
    const PeqBandValues band = PeqBandValuesOf({95, 150, 10, 4}, true);
    EXPECT_EQ(band.freq, IndexToFreq(150));
    EXPECT_EQ(band.gain, BandGainCodeToGain(95));
    EXPECT_EQ(band.q, 0.71);
    EXPECT_EQ(band.type, 4);
    EXPECT_TRUE(band.bypass);
    // QValueOfIndex must match sd::QTable within 1e-6 for every Q index.
    for (int i = 0; i < sd::QIndexCount; ++i) EXPECT_NEAR(QValueOfIndex(i), sd::QTable[std::size_t(i)], 1e-6) << i;
}

TEST(CurveModels, ParametricEqCurve)
{
    test::RecordingView view;
    CurveModels models(Views(view));
    const std::vector<PeqBandValues> bands{
        {1000, 6, 1.4, 0, false},
        {200, -9, 0.71, 1, true},  // bypassed: flat, but its marker still shows its gain
        {5000, 4.5, 0.71, 2, false},
    };
    models.DrawPeqCurve(7, bands);
    const Plot& plot = models.PlotAt(7);
    // Type 0 draws a Peak and type 2 a HighShelf, while the bypassed band becomes a flat section
    // that still keeps its frequency of 200.
    EXPECT_EQ(plot.Section(0).Type(), FilterSection::Peak);
    EXPECT_EQ(plot.Section(1).Type(), FilterSection::Flat);
    EXPECT_TRUE(plot.Section(1).IsFlat());
    EXPECT_EQ(plot.Section(1).Freq(), 200);
    EXPECT_EQ(plot.Section(2).Type(), FilterSection::HighShelf);
    ASSERT_EQ(view.blocks.size(), 3u);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(view.blocks[r].index, int(r));
        // Marker heights are the bands' gains passed through a float, in row order, each drawn as
        // a NumberedCircle.
        EXPECT_EQ(view.blocks[r].y, double(float(bands[r].gain)));
        EXPECT_EQ(view.blocks[r].kind, Plot::NumberedCircle);
    }
    ASSERT_EQ(view.curves.size(), 1u);
    EXPECT_EQ(view.curves[0].id, Plot::TotalSlot);
    EXPECT_EQ(view.curves[0].colour, sd::CurveColours[7]);
    const Response& peak = plot.Section(0).Resp();
    const Response& shelf = plot.Section(2).Resp();
    // The drawn total is the sum of the section responses, checked at every 97th point; the
    // bypassed band adds nothing to it.
    for (std::size_t i = 0; i < peak.size(); i += 97) EXPECT_EQ(view.curves[0].points[i], peak[i] + shelf[i]) << i;
    EXPECT_EQ(view.pageUpdates, 0) << "the caller updates the page";

    // Only channel views have band tables and crossovers.
    view = {};
    // Plot 9 takes no band curve and plot 11 no crossover, so neither call records anything.
    models.DrawPeqCurve(9, bands);
    models.DrawHighPassCurve(11, CrossoverRecord{100, 200, 3, 3});
    EXPECT_TRUE(view.curves.empty() && view.blocks.empty());
}

TEST(CurveModels, GraphicEqCurve)
{
    test::RecordingView view;
    CurveModels models(Views(view));
    // Code 120 on all 31 bands gives an all-zero total, so 120 is 0 dB; DrawGeqCurve updates the
    // page itself, unlike DrawPeqCurve.
    std::vector<std::uint16_t> codes(31, 120);
    models.DrawGeqCurve(12, codes);
    EXPECT_TRUE(std::all_of(models.PlotAt(12).Section(Plot::TotalSlot).Resp().begin(),
                            models.PlotAt(12).Section(Plot::TotalSlot).Resp().end(), [](double v) { return v == 0; }));
    EXPECT_EQ(view.pageUpdates, 1);

    codes[17] = 240;  // 1 kHz at +12 dB
    models.DrawGeqCurve(12, codes);
    const FilterSection& band = models.PlotAt(12).Section(17);
    EXPECT_EQ(band.Freq(), 1000);
    EXPECT_EQ(band.Q(), 8.65);
    EXPECT_EQ(band.Type(), FilterSection::Peak);
    const Response& total = models.PlotAt(12).Section(Plot::TotalSlot).Resp();
    // The total at the grid point nearest 1 kHz must be within 0.01 dB of +12, the boosted band's
    // own gain.
    EXPECT_NEAR(total[std::size_t(ResponseGrid::NearestPoint(1000))], 12, 0.01);
    EXPECT_EQ(view.curves.back().colour, sd::CurveColours[12]);
    EXPECT_TRUE(view.blocks.empty()) << "no markers on graphic-EQ curves";

    // Plot 5 gets no graphic-EQ curve, yet the page is still updated, so the count goes to 2.
    models.DrawGeqCurve(5, codes);  // not a graphic-EQ view
    EXPECT_EQ(view.pageUpdates, 2);
}

// The curve models follow the model whatever they computed before: the same models after
// two different settings equal fresh models after the second.
TEST(CurveModels, RefreshFromTheModelDependsOnlyOnTheModel)
{
    // The two models differ in band frequencies, types, one bypassed band, high-pass slopes,
    // low-pass frequencies and which channel gets graphic-EQ bands; the reused models must end up
    // equal to fresh ones, so no response may keep data from the first model.
    Model first, second;
    for (int c = 0; c < 9; ++c) {
        for (int b = 0; b < 8; ++b) {
            first.Band(c, b, 40 + 25 * b + c, 60 + 15 * b, 10 + 5 * b, b % 9);
            second.Band(c, b, 45 + 25 * b + c, 60 + 15 * b, 10 + 5 * b, (b + 1) % 9, b == 3);
        }
        first.control.SetHighPass(c, {std::uint16_t(30 + c), 0, std::uint8_t(c + 3), 0});
        first.control.SetLowPass(c, {0, std::uint16_t(250 + c), 0, std::uint8_t(20 - c)});
        second.control.SetHighPass(c, {std::uint16_t(30 + c), 0, std::uint8_t(c + 4), 0});
        second.control.SetLowPass(c, {0, std::uint16_t(240 + c), 0, std::uint8_t(20 - c)});
    }
    for (int b = 0; b < 31; ++b) {
        first.control.SetGeqBand(1, b, std::uint16_t(b * 7));
        second.control.SetGeqBand(2, b, std::uint16_t(240 - b * 5));
    }

    CurveModels reused, fresh;
    // Plot 6 is put in phase mode on both sides before drawing, so the refresh is also compared in
    // that mode.
    reused.PlotAt(6).SetPhaseMode(1);
    fresh.PlotAt(6).SetPhaseMode(1);
    reused.DrawAllCurves(first.control);
    // CopyTotalsToGainPage follows each DrawAllCurves so that the Gain-page plots are compared as
    // well.
    reused.CopyTotalsToGainPage();
    reused.DrawAllCurves(second.control);
    reused.CopyTotalsToGainPage();
    fresh.DrawAllCurves(second.control);
    fresh.CopyTotalsToGainPage();
    for (int p = 0; p < CurveModels::PlotCount; ++p)
        for (int k = 0; k <= Plot::TotalSlot; ++k)
            ASSERT_EQ(reused.PlotAt(p).Section(k).Resp(), fresh.PlotAt(p).Section(k).Resp())
                << "model " << p << " slot " << k;

    // Each channel's total is on the Gain page.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(fresh.PlotAt(c < 3 ? 9 : 10).Section(c).Resp(), fresh.PlotAt(c).Section(Plot::TotalSlot).Resp()) << c;
}

TEST(CurveModels, MagnitudeAndPhaseSwitch)
{
    Model model;
    // Channel 3 gets nine bands with types 0 to 8, then a Butter48 high-pass at index 50 and a
    // slope-19 low-pass at index 260.
    for (int b = 0; b < 9; ++b) model.Band(3, b, 30 + 30 * b, 40 + 20 * b, 10 + 8 * b, b);
    model.control.SetHighPass(3, {50, 0, Butter48, 0});
    model.control.SetLowPass(3, {0, 260, 0, 19});
    const auto bands = PeqBandsFromModel(model.control, 3);
    const CrossoverRecord crossover = model.control.GetCrossover(3);

    test::RecordingView view;
    CurveModels models(Views(view));
    models.DrawPeqCurve(3, bands);
    models.DrawHighPassCurve(3, crossover);
    models.DrawLowPassCurve(3, crossover);
    // Keeps the magnitude responses so the switch back can be checked against them.
    std::vector<Response> start;
    for (int k = 0; k <= Plot::TotalSlot; ++k) start.push_back(models.PlotAt(3).Section(k).Resp());

    const CurveModels::BandReadout readout{4, 4, float(bands[4].gain), float(bands[4].q)};
    view = {};
    // Asking for the mode already in use returns false and records nothing.
    EXPECT_FALSE(models.SwitchViewMode(3, 0, bands, crossover, readout)) << "already in magnitude mode";
    EXPECT_TRUE(view.curves.empty() && view.params.empty() && view.blocks.empty());

    // Mode 1 must give exactly what a fresh model gives when it is set to phase mode before
    // drawing the same bands and crossover.
    EXPECT_TRUE(models.SwitchViewMode(3, 1, bands, crossover, readout));
    CurveModels phase;
    phase.PlotAt(3).SetPhaseMode(1);
    phase.DrawPeqCurve(3, bands);
    phase.DrawHighPassCurve(3, crossover);
    phase.DrawLowPassCurve(3, crossover);
    for (int k = 0; k <= Plot::TotalSlot; ++k)
        ASSERT_EQ(models.PlotAt(3).Section(k).Resp(), phase.PlotAt(3).Section(k).Resp()) << "slot " << k;
    const Response& total = models.PlotAt(3).Section(Plot::TotalSlot).Resp();
    EXPECT_NE(total, start.back());
    // The switch also draws one readout through DrawParam, with band 4's type, frequency and gain,
    // and turns the curve display on once.
    ASSERT_EQ(view.params.size(), 1u) << "the readout of the band selected in the table";
    EXPECT_EQ(view.params[0].type, 4);
    EXPECT_EQ(view.params[0].freq, float(bands[4].freq));
    EXPECT_EQ(view.params[0].gain, double(float(bands[4].gain)));
    EXPECT_EQ(view.curveDisplay, std::vector<bool>{true});

    // Switching back restores every section's magnitude response exactly.
    EXPECT_TRUE(models.SwitchViewMode(3, 0, bands, crossover, readout));
    for (int k = 0; k <= Plot::TotalSlot; ++k)
        EXPECT_EQ(models.PlotAt(3).Section(k).Resp(), start[std::size_t(k)]) << "slot " << k;

    // The Gain-page and graphic-EQ curve models never leave magnitude mode.
    for (int p = 9; p < CurveModels::PlotCount; ++p)
        EXPECT_FALSE(models.SwitchViewMode(p, 1, bands, crossover, readout)) << p;
}

TEST(CurveModels, AxisOfEachMode)
{
    // AxisScaleOf is usable in a constant expression; both modes share the -18 to 18 range, with
    // magnitude drawing 11 horizontal grid lines under a "dB" label, and phase drawing 7 lines
    // with an empty label and a label scale of 10.
    constexpr AxisScale magnitude = AxisScaleOf(0);
    EXPECT_EQ(magnitude.numHorzGrid, 11);
    EXPECT_EQ(magnitude.yLabel, "dB");
    EXPECT_EQ(magnitude.yLabelScale, 1.0);
    EXPECT_EQ(magnitude.yMax, 18.0);
    EXPECT_EQ(magnitude.yMin, -18.0);
    constexpr AxisScale phase = AxisScaleOf(1);
    EXPECT_EQ(phase.numHorzGrid, 7);
    EXPECT_EQ(phase.yLabel, "");
    EXPECT_EQ(phase.yLabelScale, 10.0);
    EXPECT_EQ(phase.yMax, 18.0);
    EXPECT_EQ(phase.yMin, -18.0);
}
