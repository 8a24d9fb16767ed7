/*
 * Drives the equaliser bypass buttons of the channel pages and the graphic-EQ page's per-input
 * selector, reset, bypass and band sliders. A band move updates the plot's section at once,
 * records the edit in the shared CurveEdit and starts tmGeqCurve, whose tick draws the readout and
 * sum and stops the timer. The selector and HideBandReadout later consult that pending record. A
 * bypass click flips one bit per linked member in a mask read from the model, writes the bypass
 * text on each member's view, stores the mask and sends one command. The Show methods place model
 * values without sending.
 */
#include "editors/GeqEditor.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/ControlTexts.h"
#include "editors/CurveEdit.h"
#include "editors/CurvePage.h"
#include "editors/EditorHost.h"
#include "editors/PlacedPosition.h"
#include "editors/pages/PageAreaControls.h"
#include "link/CommandCodes.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/TrackBar.h"

#include <QColor>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

const QColor ButtonFace{240, 240, 240};  // the system's button-face colour

// The readout kind the graphic-EQ views show for a band (Q, frequency and gain).
constexpr int GeqReadoutType = 1;

// The view's one overlay text, a third across and a quarter down; an empty text removes it.
void DrawBypassText(LMyFFTDrawHpLp6dB& view, bool bypassed)
{
    view.DrawTextA(view.width() / 3, view.height() / 4, 60, ButtonFace, QStringLiteral("Times New Roman"),
                   bypassed ? QStringLiteral("BYPASS") : QString());
}

bool IsGeqBand(int band) { return band >= 0 && band < sd::GeqBandCount; }
bool IsGeqPlot(int plot) { return plot >= CurveModels::FirstGeqPlot && plot < CurveModels::FirstGeqPlot + InputCount; }

}  // namespace

GeqEditor::GeqEditor(EditorHost& host_, const pages::PageAreaControls& pages_, CurveEdit& curveEdit_)
    : host(host_), pages(pages_), curveEdit(curveEdit_)
{
    QObject::connect(&tmGeqCurve, &QTimer::timeout, &receiver, [this] { tmGeqCurveTimer(); });
    Connect();
}

void GeqEditor::Connect()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
        if (page.channel != ch) continue;  // a page area without this page
        QObject::connect(page.vrbEqBypass, &PushButton::clicked, &receiver, [this, ch] { vrbEqBypassInAClick(ch); });
    }
    for (int input = 0; input < InputCount; ++input) {
        const pages::GeqInputControls& geq = pages.geq.inputs[std::size_t(input)];
        // An input without a selector button is skipped whole, so none of its buttons or sliders
        // is connected.
        if (!geq.rzbGeqSel) continue;
        QObject::connect(geq.vrbEqBypassGeq, &PushButton::clicked, &receiver,
                         [this, input] { vrbEqBypassGeqInAClick(input); });
        QObject::connect(geq.vrbEqResetGeq, &PushButton::clicked, &receiver,
                         [this, input] { vrbEqResetGeqInAClick(input); });
        QObject::connect(geq.rzbGeqSel, &BitmapButton::clicked, &receiver, [this, input] { rzbGeqSelInAClick(input); });
        for (int band = 0; band < sd::GeqBandCount; ++band)
            QObject::connect(geq.isGeqCh[std::size_t(band)], &TrackBar::changed, &receiver,
                             [this, input, band] { isGeqCh01InAChange(input, band); });
    }
}

// ---- bypass ----

void GeqEditor::ShowPeqBypass(int channel, bool bypassed)
{
    if (!IsValidChannel(channel)) return;
    DrawBypassText(*pages.channels[std::size_t(channel)].fftDraw, bypassed);
}

void GeqEditor::ShowGeqBypass(int input, bool bypassed)
{
    if (!IsInput(input)) return;
    LMyFFTDrawHpLp6dB& view = *pages.geq.inputs[std::size_t(input)].fftDrawGeq;
    DrawBypassText(view, bypassed);
    view.update();
}

template <typename ViewOf>
bool GeqEditor::SwitchGroupBypass(int channel, std::uint16_t& mask, ViewOf&& viewOf)
{
    // A set bit means bypassed, and the new state is the opposite of the clicked channel's bit: a
    // clear bit gives bypassed true and sets the bit of every member.
    const bool bypassed = !(mask & (1u << SideIndex(channel)));
    // Bits past the side's channels (a foreign mask may carry them) name nobody.
    const std::uint16_t group = host.Model().GetLinkGroup(channel);
    // Members are the side's channels whose bit is in the clicked channel's link group; the loop
    // counts within the side and adds SideBase to reach each view, so both masks are
    // side-relative.
    for (int i = 0; i < SideCount(channel); ++i) {
        if (!(group & (1u << i))) continue;
        const std::uint16_t bit = std::uint16_t(1u << i);
        mask = bypassed ? std::uint16_t(mask | bit) : std::uint16_t(mask & ~bit);
        LMyFFTDrawHpLp6dB& view = viewOf(SideBase(channel) + i);
        DrawBypassText(view, bypassed);
        view.update();
    }
    return bypassed;
}

void GeqEditor::vrbEqBypassInAClick(int channel)
{
    if (!IsValidChannel(channel)) return;
    std::uint16_t mask = host.Model().GetPeqBypassMask(channel);
    const bool bypassed = SwitchGroupBypass(channel, mask, [this](int member) -> LMyFFTDrawHpLp6dB& {
        return *pages.channels[std::size_t(member)].fftDraw;
    });
    host.Model().SetPeqBypassMask(channel, mask);
    // The command names only the clicked channel with the new state, although the mask changed for
    // every member.
    host.SendCommand(CM_MCS_CMD(std::uint8_t(host.GetDeviceId()), Code::PeqBypass, std::uint8_t(channel),
                                bypassed ? 1 : 0),
                     false);
}

void GeqEditor::vrbEqBypassGeqInAClick(int input)
{
    if (!IsInput(input)) return;
    std::uint16_t mask = host.Model().GetGeqBypassMask();
    const bool bypassed = SwitchGroupBypass(input, mask, [this](int member) -> LMyFFTDrawHpLp6dB& {
        return *pages.geq.inputs[std::size_t(member)].fftDrawGeq;
    });
    // A single graphic-EQ mask covers all inputs, unlike the PEQ mask, which is read and stored
    // through a channel.
    host.Model().SetGeqBypassMask(mask);
    host.SendCommand(CM_MCS_CMD(std::uint8_t(host.GetDeviceId()), Code::GeqBypass, std::uint8_t(input),
                                bypassed ? 1 : 0),
                     false);
}

// ---- the graphic-EQ page ----

void GeqEditor::vrbEqResetGeqInAClick(int input)
{
    // The host's reset dialog takes FirstResetCode + input; ResetGeqChannel subtracts the same
    // offset to find the input again.
    if (IsInput(input)) host.ShowEqReset(FirstResetCode + input);
}

void GeqEditor::rzbGeqSelInAClick(int input)
{
    if (!IsInput(input)) return;
    // The input's own page when it heads a group, else its head's.
    LUnitControl& model = host.Model();
    int shown = -1;
    if (model.GetLinkMask(input) != 0) shown = input;
    // A nonzero link mask marks a group head; otherwise the lowest head whose mask holds the
    // input's bit is used, so input 2 under head 0's mask 0b101 shows page 0; an input in no group
    // shows nothing.
    for (int head = 0; shown < 0 && head < InputCount; ++head)
        if (model.GetLinkMask(head) & (1u << input)) shown = head;
    if (shown < 0) return;

    const pages::GeqInputControls& geq = pages.geq.inputs[std::size_t(shown)];
    Plot& plot = host.Curves().PlotAt(CurveModels::FirstGeqPlot + shown);
    // The total section is redrawn in the selected input's colour, even when the page shown is its
    // head's.
    plot.RemoveSection(Plot::TotalSlot);
    plot.DrawSection(Plot::TotalSlot, sd::CurveColours[std::size_t(input)]);
    UpdateCurvePage(plot);
    const QString name = QString::fromStdString(ChannelSuffix(input));
    geq.lbFftChGeq->setText(name);
    geq.lbGeqin->setText(name);
    geq.rzgGeq->raise();
    geq.rzgFftGeq->raise();

    // The band readout of the last graphic-EQ edit goes. Before any edit the pending record
    // names no graphic-EQ view, and InA's channel view keeps its readout.
    const CurveEdit::GeqBand& edit = curveEdit.geq;
    if (IsGeqPlot(edit.geqPlot))
        host.Curves().PlotAt(edit.geqPlot).DrawParameter(GeqReadoutType, edit.geqBand, float(edit.geqGain), edit.geqQ,
                                                         false);
}

void GeqEditor::isGeqCh01InAChange(int input, int band)
{
    if (host.IsUpdating() || !IsInput(input) || !IsGeqBand(band)) return;
    const pages::GeqInputControls& geq = pages.geq.inputs[std::size_t(input)];
    const int p = geq.isGeqCh[std::size_t(band)]->position();
    geq.lbGeqGainCh[std::size_t(band)]->setText(texts::GeqGain(p));
    const int plot = CurveModels::FirstGeqPlot + input;
    // The slider position is the band's gain code; BandGainCodeToGain turns it into a gain and the
    // section is set at once, while the readout and sum wait for the timer's tick.
    const double gain = BandGainCodeToGain(p);
    host.Curves().PlotAt(plot).Section(band).Set(gain, sd::GeqCentres[std::size_t(band)], sd::GeqBandQ,
                                                 FilterSection::Peak);
    // Moves before the tick overwrite the pending record, so the tick draws only the last edit.
    tmGeqCurve.setEnabled(true);
    curveEdit.geq = {plot, band, gain, float(sd::GeqBandQ)};
    // The model stores the raw position and sends it, since the updating flag is lowered here.
    host.Model().SetGeqBand(input, band, std::uint16_t(p));
}

void GeqEditor::tmGeqCurveTimer()
{
    // The timer stops itself first, so each enable yields one tick.
    tmGeqCurve.setEnabled(false);
    const CurveEdit::GeqBand& edit = curveEdit.geq;
    // Nothing is drawn until a band edit has named a graphic-EQ plot.
    if (!IsGeqPlot(edit.geqPlot)) return;
    Plot& plot = host.Curves().PlotAt(edit.geqPlot);
    // A band back at 0 dB hides the readout.
    plot.DrawParameter(GeqReadoutType, edit.geqBand, float(edit.geqGain), edit.geqQ, edit.geqGain != 0);
    plot.DrawSum(edit.geqPlot);
    UpdateCurvePage(plot);
}

void GeqEditor::ResetGeqChannel(int code)
{
    const int input = code - FirstResetCode;
    if (!IsInput(input)) return;
    const pages::GeqInputControls& geq = pages.geq.inputs[std::size_t(input)];
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        const std::uint16_t level = host.Model().GetDefaultGeqBand(input, band);
        // Moving the slider stores and sends the band through its handler.
        geq.isGeqCh[std::size_t(band)]->setPosition(level);
        // Each band is also queued with append true, so a band whose slider already stood at the
        // default, and therefore raised no change, still goes out.
        host.SendCommand(CM_MCS_GEQ(std::uint8_t(host.GetDeviceId()), std::uint8_t(input), std::uint8_t(band), level),
                         true);
    }
}

void GeqEditor::ShowBands(int input, const LUnitControl& model)
{
    const pages::GeqInputControls& geq = pages.geq.inputs[std::size_t(input)];
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        // The stored code is placed directly, with no offset, and the label shows what Place
        // returns.
        const int p = placed::Place(*geq.isGeqCh[std::size_t(band)], model.GetGeqBand(input, band));
        geq.lbGeqGainCh[std::size_t(band)]->setText(texts::GeqGain(p));
    }
}

void GeqEditor::HideBandReadout()
{
    const int plot = curveEdit.geq.geqPlot;
    // Hides the readout of the last edited plot, as the timer's false does; the index is checked
    // against all plots, not only the graphic-EQ ones.
    if (plot >= 0 && plot < CurveModels::PlotCount) host.Curves().PlotAt(plot).DrawParameter(0, 0, 0, 0, false);
}

}  // namespace kt58
