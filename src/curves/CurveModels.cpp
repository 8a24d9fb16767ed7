/*
 * Owns the fourteen Plot curve models and fills their filter sections from channel settings:
 * crossover records feed the high-pass and low-pass slots, band values feed the band slots, and
 * gain codes feed the graphic-EQ models. Every draw sets the sections first and then calls
 * DrawSum, so the total follows the newest sections. The LUnitControl overloads only read the
 * model and forward to the value overloads. CopyTotalsToGainPage copies each channel's total into
 * the Gain-page models.
 */
#include "curves/CurveModels.h"

#include "common/Channels.h"
#include "common/DeviceRecords.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "model/LUnitControl.h"

#include <algorithm>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {
// True only for FirstGeqPlot up to FirstGeqPlot + InputCount - 1; any other index, negative ones
// included, is refused.
bool IsGeqPlot(int index)
{
    return index >= CurveModels::FirstGeqPlot && index < CurveModels::FirstGeqPlot + InputCount;
}
}  // namespace

CurveModels::CurveModels(const std::array<PlotView*, PlotCount>& views)
{
    for (int i = 0; i < PlotCount; ++i) plots[std::size_t(i)] = std::make_unique<Plot>(views[std::size_t(i)]);
}

// at() throws std::out_of_range on a bad index, so the draw routines check their index before
// calling.
Plot& CurveModels::PlotAt(int index) { return *plots.at(std::size_t(index)); }

const Plot& CurveModels::PlotAt(int index) const { return *plots.at(std::size_t(index)); }

void CurveModels::ComputeCrossoverCurve(bool highPass, int slopeIndex, double freq, int base, int plotIndex)
{
    // plotIndex is range-checked here because PlotAt would throw for it.
    if (base != CrossoverBase || plotIndex < 0 || plotIndex >= PlotCount) return;
    PlotAt(plotIndex).ComputeCrossover(highPass, slopeIndex, freq);
}

void CurveModels::DrawCrossoverCurve(bool highPass, int channel, const CrossoverRecord& crossover)
{
    if (!IsValidChannel(channel)) return;
    // The record holds frequency indices; the index is capped at MaxFrequencyIndex before
    // conversion.
    const int index = highPass ? crossover.highPassFrequency : crossover.lowPassFrequency;
    const int slope = highPass ? crossover.highPassType : crossover.lowPassType;
    // The crossover works on the frequency in single precision.
    const float freq = float(IndexToFreq(std::min(index, MaxFrequencyIndex)));
    ComputeCrossoverCurve(highPass, slope, freq, CrossoverBase, channel);
    PlotAt(channel).DrawSum(channel);
}

void CurveModels::DrawHighPassCurve(int channel, const CrossoverRecord& crossover)
{
    DrawCrossoverCurve(true, channel, crossover);
}

void CurveModels::DrawLowPassCurve(int channel, const CrossoverRecord& crossover)
{
    DrawCrossoverCurve(false, channel, crossover);
}

void CurveModels::DrawPeqCurve(int channel, std::span<const PeqBandValues> bands)
{
    if (!IsValidChannel(channel)) return;
    Plot& plot = PlotAt(channel);
    // At most BandSlotCount bands are set; sections past the given bands keep whatever they held
    // before.
    const std::size_t count = std::min<std::size_t>(bands.size(), Plot::BandSlotCount);
    for (std::size_t r = 0; r < count; ++r) {
        const PeqBandValues& band = bands[r];
        FilterSection& section = plot.Section(int(r));
        // A bypassed band becomes a Flat section at 0 dB but keeps its frequency and Q. Its marker
        // below still shows the band's own gain.
        if (band.bypass) {
            section.Set(0, band.freq, band.q, FilterSection::Flat);
        } else {
            // An out-of-range type is clamped before indexing PeqSectionType; for example, type -3
            // reads entry 0.
            const int type = std::clamp(band.type, 0, sd::PeqTypeCount - 1);
            section.Set(band.gain, band.freq, band.q, sd::PeqSectionType[std::size_t(type)]);
        }
        plot.DrawBlock(int(r), float(band.gain), Plot::NumberedCircle);
    }
    plot.DrawSum(channel);
}

void CurveModels::DrawGeqCurve(int plotIndex, std::span<const std::uint16_t> codes)
{
    if (!IsGeqPlot(plotIndex)) return;
    Plot& plot = PlotAt(plotIndex);
    const std::size_t count = std::min<std::size_t>(codes.size(), sd::GeqBandCount);
    for (std::size_t i = 0; i < count; ++i) {
        // A code above MaxBandGainCode is read as MaxBandGainCode.
        const double gain = BandGainCodeToGain(std::min<int>(codes[i], MaxBandGainCode));
        plot.Section(int(i)).Set(gain, sd::GeqCentres[i], sd::GeqBandQ, FilterSection::Peak);
    }
    plot.DrawSum(plotIndex);
    // A model without a view is only computed.
    if (plot.View()) plot.View()->UpdateCurvePage();
}

void CurveModels::DrawHighPassCurve(int channel, const LUnitControl& model)
{
    DrawHighPassCurve(channel, model.GetCrossover(channel));
}

void CurveModels::DrawLowPassCurve(int channel, const LUnitControl& model)
{
    DrawLowPassCurve(channel, model.GetCrossover(channel));
}

void CurveModels::DrawPeqCurve(int channel, const LUnitControl& model)
{
    DrawPeqCurve(channel, PeqBandsFromModel(model, channel));
}

void CurveModels::DrawGeqCurve(int plotIndex, const LUnitControl& model)
{
    if (!IsGeqPlot(plotIndex)) return;
    std::array<std::uint16_t, sd::GeqBandCount> codes{};
    // plotIndex - FirstGeqPlot is the input whose graphic EQ is read, so model 11 reads input 0.
    for (int i = 0; i < sd::GeqBandCount; ++i) codes[std::size_t(i)] = model.GetGeqBand(plotIndex - FirstGeqPlot, i);
    DrawGeqCurve(plotIndex, codes);
}

void CurveModels::DrawAllCurves(const LUnitControl& model)
{
    // Each channel's total is redrawn after each of its three updates; the last redraw includes
    // all three.
    for (int c = 0; c < ChannelCount; ++c) {
        DrawPeqCurve(c, model);
        DrawHighPassCurve(c, model);
        DrawLowPassCurve(c, model);
    }
    for (int p = FirstGeqPlot; p < FirstGeqPlot + InputCount; ++p) DrawGeqCurve(p, model);
}

void CurveModels::CopyTotalsToGainPage()
{
    for (int c = 0; c < ChannelCount; ++c) {
        // Section c of a Gain-page model takes channel c's total, so the output channels land past
        // the input sections.
        Plot& gainPage = PlotAt(IsInput(c) ? GainInputsPlot : GainOutputsPlot);
        gainPage.Section(c).AssignResponse(PlotAt(c).Section(Plot::TotalSlot).Resp());
    }
}

bool CurveModels::SwitchViewMode(int channel, std::uint8_t mode, std::span<const PeqBandValues> bands,
                                 const CrossoverRecord& crossover, const BandReadout& readout)
{
    if (!IsValidChannel(channel)) return false;
    Plot& plot = PlotAt(channel);
    // When the channel is already in that mode, nothing is redrawn and false is returned.
    if (plot.GetPhaseMode() == mode) return false;
    // The mode is set before the redraws below, which recompute the bands and both crossovers from
    // the values given.
    plot.SetPhaseMode(mode);
    DrawPeqCurve(channel, bands);
    DrawHighPassCurve(channel, crossover);
    DrawLowPassCurve(channel, crossover);
    plot.DrawParameter(readout.type, readout.row, readout.gain, readout.q, true);
    return true;
}

}  // namespace kt58
