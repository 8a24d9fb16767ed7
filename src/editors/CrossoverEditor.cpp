/*
 * Connects each channel page's low-cut and high-cut controls and keeps the model and the channel's
 * plot in step with them. A slider move writes the frequency text at once, stores the filter, and
 * leaves the curve to tmHpLpCurve through CurveEdit's hpLp fields. A slope or bypass change
 * computes the curve and readout at once. Store is the only path into the model and is skipped
 * while the host is updating, so ShowCrossover can set controls without writing back.
 */
#include "editors/CrossoverEditor.h"

#include "common/Channels.h"
#include "common/ValueScales.h"
#include "curves/CurveModels.h"
#include "editors/ControlTexts.h"
#include "editors/CurveEdit.h"
#include "editors/CurvePage.h"
#include "editors/EditorHost.h"
#include "editors/PlacedPosition.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

namespace kt58 {

namespace {

// Readouts of the crossover markers show the frequency only.
constexpr int LowCutReadout = 5;
constexpr int HighCutReadout = 3;

const pages::CrossoverControls& FilterOf(const pages::PageAreaControls& pages, int channel, bool lowCut)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    return lowCut ? page.lowCut : page.highCut;
}

}  // namespace

// The timer is connected once for all channels; each page carrying its own channel gets both its
// filters connected.
CrossoverEditor::CrossoverEditor(EditorHost& host_, const pages::PageAreaControls& pages_, CurveEdit& curveEdit_)
    : host(host_), pages(pages_), curveEdit(curveEdit_)
{
    QObject::connect(&tmHpLpCurve, &QTimer::timeout, &receiver, [this] { tmHpLpCurveTimer(); });
    for (int ch = 0; ch < ChannelCount; ++ch) {
        if (pages.channels[std::size_t(ch)].channel != ch) continue;  // a page area without this page
        Connect(ch, true);
        Connect(ch, false);
    }
}

void CrossoverEditor::Connect(int ch, bool lowCut)
{
    const pages::CrossoverControls& filter = FilterOf(pages, ch, lowCut);
    QObject::connect(filter.isFreq, &TrackBar::changed, &receiver, [this, ch, lowCut] { FrequencyChanged(ch, lowCut); });
    // Only the user's choice is an edit: a list set by the program (the refresh) raises nothing.
    QObject::connect(filter.rzcSlop, &QComboBox::activated, &receiver,
                     [this, ch, lowCut] { SlopeOrBypassChanged(ch, lowCut); });
    QObject::connect(filter.rzcSlop, &DropDownList::wheelTurning, &receiver,
                     [lowCut](int, Qt::KeyboardModifiers, QPoint, bool* handled) {
                         if (lowCut) rzcLowCutSlopInAMouseWheel(handled);
                         else rzcHighCutSlopInAMouseWheel(handled);
                     });
    QObject::connect(filter.rzbBypass, &BitmapButton::clicked, &receiver,
                     [this, ch, lowCut] { SlopeOrBypassChanged(ch, lowCut); });
}

int CrossoverEditor::SlopeCode(const pages::CrossoverControls& filter)
{
    return filter.rzbBypass->isDown() ? 0 : filter.rzcSlop->currentIndex() + 1;
}

void CrossoverEditor::isLowCutFreqInAChange(int channel) { FrequencyChanged(channel, true); }
void CrossoverEditor::isHighCutFreqInAChange(int channel) { FrequencyChanged(channel, false); }
void CrossoverEditor::rzcLowCutSlopInAChange(int channel) { SlopeOrBypassChanged(channel, true); }
void CrossoverEditor::rzcHighCutSlopInAChange(int channel) { SlopeOrBypassChanged(channel, false); }
void CrossoverEditor::rzbLowCutBypassInAClick(int channel) { SlopeOrBypassChanged(channel, true); }
void CrossoverEditor::rzbHighCutBypassInAClick(int channel) { SlopeOrBypassChanged(channel, false); }

void CrossoverEditor::Store(int channel, bool lowCut, int frequencyIndex, int slopeCode)
{
    if (host.IsUpdating()) return;
    LUnitControl& model = host.Model();
    CrossoverRecord r = model.GetCrossover(channel);
    // The low cut is the high-pass filter. The record is read first, so the other filter's fields
    // keep their model values.
    if (lowCut) {
        r.highPassFrequency = std::uint16_t(frequencyIndex);
        r.highPassType = std::uint8_t(slopeCode);
        model.SetHighPass(channel, r);
    } else {
        r.lowPassFrequency = std::uint16_t(frequencyIndex);
        r.lowPassType = std::uint8_t(slopeCode);
        model.SetLowPass(channel, r);
    }
}

void CrossoverEditor::FrequencyChanged(int channel, bool lowCut)
{
    if (host.IsUpdating() || !IsValidChannel(channel)) return;
    const pages::CrossoverControls& filter = FilterOf(pages, channel, lowCut);
    const int position = filter.isFreq->position();
    // This float is both the frequency shown in the edit and the value handed to the deferred
    // curve.
    const float freq = float(IndexToFreq(position));
    filter.cvdFreq->setText(QString::fromStdString(FrequencyText(freq)));
    const int slope = SlopeCode(filter);
    // Only the curve is deferred; the store below happens on every slider step.
    DeferCurve(channel, lowCut, freq, slope);
    Store(channel, lowCut, position, slope);
}

void CrossoverEditor::SlopeOrBypassChanged(int channel, bool lowCut)
{
    // Also while updating: the curve follows the controls, the model is left alone.
    if (!IsValidChannel(channel)) return;
    const pages::CrossoverControls& filter = FilterOf(pages, channel, lowCut);
    const int position = filter.isFreq->position();
    const int slope = SlopeCode(filter);
    // The curve and readout are drawn at once, from the slider's current position.
    host.Curves().ComputeCrossoverCurve(lowCut, slope, IndexToFreq(position), CurveModels::CrossoverBase, channel);
    ShowCrossoverReadout(channel, lowCut);
    // Store returns at once while updating, so a refresh can move these controls without sending.
    Store(channel, lowCut, position, slope);
}

void CrossoverEditor::DeferCurve(int channel, bool lowCut, float freq, int slopeCode)
{
    // Each call overwrites the single pending crossover in hpLp. If two filters change before the
    // timer fires, only the last one is drawn.
    tmHpLpCurve.setEnabled(true);
    curveEdit.hpLp.channel = channel;
    curveEdit.hpLp.freq = freq;
    curveEdit.hpLp.slope = slopeCode;
    // kind 1 marks the low cut; tmHpLpCurveTimer reads it back the same way.
    curveEdit.hpLp.kind = lowCut ? 1 : 0;
}

void CrossoverEditor::tmHpLpCurveTimer()
{
    // The timer is disabled first, so it runs again only after another DeferCurve.
    tmHpLpCurve.setEnabled(false);
    const CurveEdit::Crossover& edit = curveEdit.hpLp;
    // A stored channel that is not valid draws nothing.
    if (!IsValidChannel(edit.channel)) return;
    const bool lowCut = edit.kind == 1;
    host.Curves().ComputeCrossoverCurve(lowCut, edit.slope, edit.freq, CurveModels::CrossoverBase, edit.channel);
    ShowCrossoverReadout(edit.channel, lowCut);
}

void CrossoverEditor::ShowCrossoverReadout(int channel, bool lowCut)
{
    Plot& plot = host.Curves().PlotAt(channel);
    // Each filter has its own plot slot and readout rule. The sum curve and the curve page are
    // redrawn after either one.
    if (lowCut) plot.DrawParameter(LowCutReadout, Plot::HighPassSlot, 0, 0, true);
    else plot.DrawParameter(HighCutReadout, Plot::LowPassSlot, 0, 0, true);
    plot.DrawSum(channel);
    UpdateCurvePage(plot);
}

void CrossoverEditor::ShowCrossover(int channel, const LUnitControl& model)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    const CrossoverRecord r = model.GetCrossover(channel);
    // The low cut is the high-pass filter, the high cut the low-pass one.
    for (const bool highPass : {true, false}) {
        const pages::CrossoverControls& filter = highPass ? page.lowCut : page.highCut;
        const int index = highPass ? r.highPassFrequency : r.lowPassFrequency;
        const int type = highPass ? r.highPassType : r.lowPassType;
        // The text comes from the index as placed on the slider, so it matches what the slider
        // holds.
        filter.cvdFreq->setText(texts::CrossoverFrequency(placed::Place(*filter.isFreq, index)));
        if (type == 0) {
            // Bypassed: the list keeps its slope for when the filter is switched on again.
            filter.rzbBypass->setDown(true);
            continue;
        }
        // Slope codes past the list take its last (steepest) item, as the curve engine does.
        filter.rzcSlop->setCurrentIndex(std::min(type, filter.rzcSlop->count()) - 1);
        filter.rzbBypass->setDown(false);
    }
}

}  // namespace kt58
