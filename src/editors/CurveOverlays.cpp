/*
 * Keeps, per page, a mask of the channels whose total response changed, and copies those totals
 * into overlay sections only when a page is refreshed. MarkCurveChanged and MarkEveryCurve set
 * bits. RefreshChannelOverlays and RefreshGainPageCurves clear the bits they use and draw the
 * overlays whose show buttons are on. The click handlers draw or remove one overlay from what was
 * last copied. RefreshLinkedOverlays hides a channel's show buttons and drops its overlays and
 * bits, and the constructor wires each present button through one receiver object.
 */
#include "editors/CurveOverlays.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/CurvePage.h"
#include "editors/EditorHost.h"
#include "editors/pages/PageAreaControls.h"
#include "platform/GroupBox.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

// One bit per channel, bits 0 to ChannelCount - 1 all set; filling every mask with it makes each
// page copy every channel again.
constexpr std::uint32_t EveryChannel = (1u << ChannelCount) - 1;

// Where a channel page keeps its overlay of channel k: inputs 39 + k, outputs 36 + k (39..44).
int OverlaySlot(int channel) { return IsInput(channel) ? 39 + channel : 36 + channel; }

// The Gain page has one view per side, and a channel's overlay there uses the channel number
// itself as its section slot.
int GainPlotOf(int channel) { return IsInput(channel) ? CurveModels::GainInputsPlot : CurveModels::GainOutputsPlot; }
std::size_t GainMaskOf(int channel)
{
    return IsInput(channel) ? CurveOverlays::GainInputsMask : CurveOverlays::GainOutputsMask;
}

// Channel k's overlay on a channel page: drawn in k's colour, or taken off.
void ShowSection(Plot& plot, int slot, int channel, bool on)
{
    if (on) plot.DrawSection(slot, sd::CurveColours[std::size_t(channel)]);
    else plot.RemoveSection(slot);
}

}  // namespace

CurveOverlays::CurveOverlays(EditorHost& host_, const pages::PageAreaControls& pages_) : host(host_), pages(pages_)
{
    Connect();
}

void CurveOverlays::Connect()
{
    for (int page = 0; page < ChannelCount; ++page) {
        const pages::ChannelPageControls& controls = pages.channels[std::size_t(page)];
        if (controls.channel != page) continue;  // a page area without this page
        // Null show buttons are skipped here, so only the buttons a page actually has raise
        // clicks.
        for (int k = 0; k < ChannelCount; ++k)
            if (PowerButton* button = controls.vrbShow[std::size_t(k)])
                QObject::connect(button, &PowerButton::clicked, &receiver, [this, page, k] { vrbShowBInAClick(page, k); });
        QObject::connect(controls.vrbEqShowAll, &PowerButton::clicked, &receiver,
                         [this, page] { vrbEqShowAllInAClick(page); });
        QObject::connect(controls.vrbEqReset, &PushButton::clicked, &receiver, [this, page] { vrbEqResetInAClick(page); });
    }
    for (int k = 0; k < ChannelCount; ++k)
        if (PowerButton* button = pages.gain.vrbShow[std::size_t(k)])
            QObject::connect(button, &PowerButton::clicked, &receiver, [this, k] { vrbShowAGainClick(k); });
}

void CurveOverlays::MarkCurveChanged(int channel)
{
    if (!IsValidChannel(channel)) return;
    const std::uint32_t bit = 1u << channel;
    // Every page of the channel's side gets the bit, its own page included; RefreshChannelOverlays
    // skips that bit, so there it is left set and draws nothing. Example: channel 4 sets 1u << 4 =
    // 0x10 in each of these masks and in its side's Gain mask.
    for (int page = SideBase(channel); page < SideBase(channel) + SideCount(channel); ++page)
        overlayDirty[std::size_t(page)] |= bit;
    overlayDirty[GainMaskOf(channel)] |= bit;
}

void CurveOverlays::MarkEveryCurve() { overlayDirty.fill(EveryChannel); }

bool CurveOverlays::IsDirty(int mask, int channel) const
{
    // An out-of-range mask or channel answers false instead of indexing past the array.
    if (mask < 0 || mask >= int(overlayDirty.size()) || !IsValidChannel(channel)) return false;
    return overlayDirty[std::size_t(mask)] & (1u << channel);
}

void CurveOverlays::RefreshGainPageCurves()
{
    CurveModels& curves = host.Curves();
    // The totals are copied first, so the sections drawn below show the current responses.
    curves.CopyTotalsToGainPage();
    for (int k = 0; k < ChannelCount; ++k) {
        std::uint32_t& mask = overlayDirty[GainMaskOf(k)];
        const std::uint32_t bit = 1u << k;
        // Only channels that are both switched on and marked are drawn; a marked channel whose
        // button is off keeps its bit.
        if (pages.gain.vrbShow[std::size_t(k)]->isActive() && (mask & bit)) {
            mask &= ~bit;
            curves.PlotAt(GainPlotOf(k)).DrawSection(k, sd::CurveColours[std::size_t(k)]);
        }
    }
    // Both views are updated even when no section was drawn.
    UpdateCurvePage(curves.PlotAt(CurveModels::GainInputsPlot));
    UpdateCurvePage(curves.PlotAt(CurveModels::GainOutputsPlot));
}

void CurveOverlays::RefreshChannelOverlays(int page)
{
    // Only the channel pages have overlays; the masks past them are the Gain page's.
    if (!IsValidChannel(page)) return;
    CurveModels& curves = host.Curves();
    Plot& plot = curves.PlotAt(page);
    std::uint32_t& mask = overlayDirty[std::size_t(page)];
    const auto& show = pages.channels[std::size_t(page)].vrbShow;
    // Only channels of the page's own side can be overlays, and the page's own total is skipped.
    for (int k = SideBase(page); k < SideBase(page) + SideCount(page); ++k) {
        if (k == page) continue;
        const std::uint32_t bit = 1u << k;
        if (!(mask & bit)) continue;
        mask &= ~bit;
        // The copy is made for every marked channel, shown or not, so a later show click draws
        // current data.
        plot.Section(OverlaySlot(k)).AssignResponse(curves.PlotAt(k).Section(Plot::TotalSlot).Resp());
        if (show[std::size_t(k)]->isActive()) ShowSection(plot, OverlaySlot(k), k, true);
    }
    UpdateCurvePage(plot);
}

void CurveOverlays::vrbShowBInAClick(int page, int channel)
{
    if (!IsValidChannel(page) || !IsValidChannel(channel)) return;
    const PowerButton* button = pages.channels[std::size_t(page)].vrbShow[std::size_t(channel)];
    if (!button) return;  // the page's own channel, or the other side
    // The overlay is drawn from the section as last copied, and the bit is cleared, so the page's
    // next refresh copies this channel only after it is marked again.
    overlayDirty[std::size_t(page)] &= ~(1u << channel);
    Plot& plot = host.Curves().PlotAt(page);
    ShowSection(plot, OverlaySlot(channel), channel, button->isActive());
    UpdateCurvePage(plot);
}

void CurveOverlays::vrbShowAGainClick(int channel)
{
    if (!IsValidChannel(channel)) return;
    overlayDirty[GainMaskOf(channel)] &= ~(1u << channel);
    Plot& plot = host.Curves().PlotAt(GainPlotOf(channel));
    // On the Gain page the slot is the channel number, matching RefreshGainPageCurves.
    ShowSection(plot, channel, channel, pages.gain.vrbShow[std::size_t(channel)]->isActive());
    UpdateCurvePage(plot);
}

void CurveOverlays::vrbEqShowAllInAClick(int page)
{
    if (!IsValidChannel(page)) return;
    const pages::ChannelPageControls& controls = pages.channels[std::size_t(page)];
    // The view draws its page again and shows it at once.
    controls.fftDraw->SetParameterDisplay(controls.vrbEqShowAll->isActive());
    // Repainting the page's box makes the changed readouts appear at once.
    pages.fftBoxes[std::size_t(page)]->update();
}

void CurveOverlays::vrbEqResetInAClick(int channel)
{
    if (IsValidChannel(channel)) host.ShowEqReset(channel);
}

void CurveOverlays::RefreshLinkedOverlays(int channel, bool visible)
{
    if (!IsValidChannel(channel)) return;
    CurveModels& curves = host.Curves();
    const std::uint32_t bit = 1u << channel;
    // When the Gain page has no button for this channel, the walk goes straight to the channel
    // pages.
    if (PowerButton* button = pages.gain.vrbShow[std::size_t(channel)]) {
        button->setVisible(visible);
        // Switching the button off and clearing the bit keeps a later refresh from drawing the
        // hidden channel again.
        if (!visible) {
            button->setActive(false);
            overlayDirty[GainMaskOf(channel)] &= ~bit;
            curves.PlotAt(GainPlotOf(channel)).RemoveSection(channel);
        }
    }
    for (int page = SideBase(channel); page < SideBase(channel) + SideCount(channel); ++page) {
        if (page == channel) continue;
        PowerButton* button = pages.channels[std::size_t(page)].vrbShow[std::size_t(channel)];
        // The first page without this channel's button ends the walk over the remaining pages.
        if (!button) break;
        button->setVisible(visible);
        // Showing only makes the buttons visible again; no overlay is drawn until a button is
        // switched on.
        if (visible) continue;
        button->setActive(false);
        overlayDirty[std::size_t(page)] &= ~bit;
        curves.PlotAt(page).RemoveSection(OverlaySlot(channel));
    }
}

}  // namespace kt58
