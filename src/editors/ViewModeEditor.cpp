/*
 * Runs the magnitude/phase switch of each channel page. The constructor connects each page's "Mag"
 * and "Phase" radio buttons to the two click handlers, and both pass through SwitchViewMode. That
 * method recolours the two captions and asks the curve models to recompute the channel in the new
 * mode from the band table, the model's crossover and the selected row's readout. It then sets the
 * response view's y axis from AxisScaleOf and brings the channel's overlays up to date.
 */
#include "editors/ViewModeEditor.h"

#include "common/Channels.h"
#include "controls/TMyPEQType8.h"
#include "curves/AxisScale.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/CurveOverlays.h"
#include "editors/EditorHost.h"
#include "editors/PeqBandEditor.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/GroupBox.h"
#include "platform/RadioButton.h"

namespace kt58 {

namespace {

// The mode values compared with the plot's GetPhaseMode and passed to the curve models and
// AxisScaleOf: 0 for magnitude, 1 for phase.
constexpr std::uint8_t Magnitude = 0;
constexpr std::uint8_t Phase = 1;
// The same yellow and light grey that BuildCurveStrip gives the captions at start, with "Mag"
// chosen.
const QColor ChosenCaption{255, 255, 0};
const QColor OtherCaption{192, 192, 192};

}  // namespace

ViewModeEditor::ViewModeEditor(EditorHost& host_, const pages::PageAreaControls& pages_, PeqBandEditor& peq_,
                               CurveOverlays& overlays_)
    : host(host_), pages(pages_), peq(peq_), overlays(overlays_)
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
        if (page.channel != ch) continue;  // a page area without this page
        QObject::connect(page.rbShowGain, &RadioButton::selected, &receiver, [this, ch] { rbShowGainInAClick(ch); });
        QObject::connect(page.rbShowPhase, &RadioButton::selected, &receiver, [this, ch] { rbShowPhaseInAClick(ch); });
    }
}

void ViewModeEditor::rbShowGainInAClick(int channel) { SwitchViewMode(channel, Magnitude); }
void ViewModeEditor::rbShowPhaseInAClick(int channel) { SwitchViewMode(channel, Phase); }

void ViewModeEditor::SwitchViewMode(int channel, std::uint8_t mode)
{
    if (!IsValidChannel(channel)) return;
    CurveModels& curves = host.Curves();
    // A click on the mode already shown returns here, before the captions or the curve are
    // touched.
    if (curves.PlotAt(channel).GetPhaseMode() == mode) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    RadioButton* chosen = mode == Magnitude ? page.rbShowGain : page.rbShowPhase;
    RadioButton* other = mode == Magnitude ? page.rbShowPhase : page.rbShowGain;
    chosen->setCaptionColor(ChosenCaption);
    other->setCaptionColor(OtherCaption);

    // The readout of the band last selected in the table.
    const TMyPEQType8& table = *page.peqPeq;
    // When no band is selected this is NoBand (15), and the readout is still filled from that row;
    // the parameter display is cleared just after the switch.
    const int row = table.GetNowIndex();
    CurveModels::BandReadout readout;
    readout.type = table.GetTypeValue(row);
    readout.row = row;
    readout.gain = float(table.GetGainValue(row));
    readout.q = float(table.GetQValue(row));
    curves.SwitchViewMode(channel, mode, peq.TableBands(channel), host.Model().GetCrossover(channel), readout);
    // With no band selected there is no band to read out.
    if (!PeqBandEditor::IsBand(channel, row)) curves.PlotAt(channel).DrawParameter(0, 0, 0, 0, false);

    LMyFFTDrawHpLp6dB& view = *page.fftDraw;
    // All five axis settings are written before UpdateCurvePage, so the redraw uses the new mode's
    // grid, label and limits together.
    const AxisScale axis = AxisScaleOf(mode);
    view.SetNumHorzGrid(axis.numHorzGrid);
    view.SetYLabel(QString::fromUtf8(axis.yLabel.data(), qsizetype(axis.yLabel.size())));
    view.SetYLabelScale(axis.yLabelScale);
    view.SetYMax(axis.yMax);
    view.SetYMin(axis.yMin);
    view.UpdateCurvePage();
    pages.fftBoxes[std::size_t(channel)]->update();

    // The overlays are marked changed before they are refreshed, so the refresh redraws this
    // channel.
    overlays.MarkCurveChanged(channel);
    overlays.RefreshChannelOverlays(channel);
}

}  // namespace kt58
