#pragma once

#include "common/DeviceRecords.h"
#include "curves/Plot.h"
#include "curves/PeqBandValues.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace kt58 {

class LUnitControl;
class PlotView;

// The 14 curve models of the main window and the routines that turn channel settings into
// their filter sections: 0-2 input pages, 3-8 output pages, 9 and 10 the Gain page (input and
// output totals), 11-13 the graphic EQ of InA..InC. A curve model's index is also its curve
// colour index. The main window calls these under its own routine names, giving them the
// band table's values or the model's.
class CurveModels {
public:
    static constexpr int PlotCount = 14;
    static constexpr int GainInputsPlot = 9;
    static constexpr int GainOutputsPlot = 10;
    static constexpr int FirstGeqPlot = 11;
    static constexpr int CrossoverBase = Plot::HighPassSlot;

    // Readout of the band selected in a band table (type index, row, gain dB, Q).
    struct BandReadout {
        int type = 0;
        int row = 0;
        float gain = 0;
        float q = 0;
    };

    // views[i] is the view of curve model i (none: compute only).
    explicit CurveModels(const std::array<PlotView*, PlotCount>& views = {});

    Plot& PlotAt(int index);
    const Plot& PlotAt(int index) const;

    // The crossover curve of a curve model in slot base (high-pass) or base + 1 (low-pass)
    // and its marker; the sum is not drawn. base is always 31; other values do nothing.
    void ComputeCrossoverCurve(bool highPass, int slopeIndex, double freq, int base, int plotIndex);
    // A channel's high-pass or low-pass from its crossover record, then the channel's total.
    void DrawHighPassCurve(int channel, const CrossoverRecord& crossover);
    void DrawLowPassCurve(int channel, const CrossoverRecord& crossover);
    // A channel's band sections and markers from its band table rows, then its total.
    void DrawPeqCurve(int channel, std::span<const PeqBandValues> bands);
    // The 31 graphic-EQ bands of curve model 11-13 from their BandGainCodes, its total and
    // the view's page.
    void DrawGeqCurve(int plotIndex, std::span<const std::uint16_t> codes);

    // The same from the parameter model.
    void DrawHighPassCurve(int channel, const LUnitControl& model);
    void DrawLowPassCurve(int channel, const LUnitControl& model);
    void DrawPeqCurve(int channel, const LUnitControl& model);
    void DrawGeqCurve(int plotIndex, const LUnitControl& model);
    // Every channel's bands, high-pass and low-pass, then the three graphic EQs.
    void DrawAllCurves(const LUnitControl& model);
    // Each channel's total into its section of the Gain-page curve models (inputs to
    // sections 0-2 of model 9, outputs to sections 3-8 of model 10).
    void CopyTotalsToGainPage();

    // The magnitude/phase switch of a channel view (0 magnitude, 1 phase): when the channel
    // is not in that mode already, switches it, recomputes its bands and crossovers and
    // draws the selected band's readout; true when it switched. The caller then sets the
    // view's y axis to AxisScaleOf(mode) and updates the page.
    bool SwitchViewMode(int channel, std::uint8_t mode, std::span<const PeqBandValues> bands,
                        const CrossoverRecord& crossover, const BandReadout& readout);

private:
    void DrawCrossoverCurve(bool highPass, int channel, const CrossoverRecord& crossover);

    std::array<std::unique_ptr<Plot>, PlotCount> plots;
};

}  // namespace kt58
