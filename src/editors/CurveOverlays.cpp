#include "editors/CurveOverlays.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "curves/PlotView.h"
#include "editors/EditorHost.h"
#include "editors/pages/PageAreaControls.h"
#include "platform/PowerButton.h"

namespace kt58 {

namespace {

constexpr std::uint32_t EveryChannel = (1u << ChannelCount) - 1;

// Where page p keeps its overlay of channel k: inputs 39 + k, outputs 36 + k (39..44).
int OverlaySlot(int channel) { return IsInput(channel) ? 39 + channel : 36 + channel; }

void UpdatePage(Plot& plot)
{
    if (PlotView* view = plot.View()) view->UpdateCurvePage();
}

}  // namespace

CurveOverlays::CurveOverlays(EditorHost& host_, const pages::PageAreaControls& pages_) : host(host_), pages(pages_) {}

void CurveOverlays::MarkCurveChanged(int channel)
{
    if (!IsValidChannel(channel)) return;
    const std::uint32_t bit = 1u << channel;
    for (int page = SideBase(channel); page < SideBase(channel) + SideCount(channel); ++page)
        overlayDirty[std::size_t(page)] |= bit;
    overlayDirty[IsInput(channel) ? GainInputsMask : GainOutputsMask] |= bit;
}

void CurveOverlays::MarkEveryCurve() { overlayDirty.fill(EveryChannel); }

void CurveOverlays::RefreshGainPageCurves()
{
    CurveModels& curves = host.Curves();
    Plot& inputs = curves.PlotAt(CurveModels::GainInputsPlot);
    Plot& outputs = curves.PlotAt(CurveModels::GainOutputsPlot);
    curves.CopyTotalsToGainPage();
    for (int k = 0; k < ChannelCount; ++k) {
        std::uint32_t& mask = overlayDirty[IsInput(k) ? GainInputsMask : GainOutputsMask];
        const std::uint32_t bit = 1u << k;
        if (pages.gain.vrbShow[std::size_t(k)]->isActive() && (mask & bit)) {
            mask &= ~bit;
            (IsInput(k) ? inputs : outputs).DrawSection(k, SharedDefinitions::CurveColours[std::size_t(k)]);
        }
    }
    UpdatePage(inputs);
    UpdatePage(outputs);
}

void CurveOverlays::RefreshChannelOverlays(int page)
{
    if (!IsValidChannel(page)) return;
    CurveModels& curves = host.Curves();
    Plot& plot = curves.PlotAt(page);
    std::uint32_t& mask = overlayDirty[std::size_t(page)];
    const auto& show = pages.channels[std::size_t(page)].vrbShow;
    for (int k = SideBase(page); k < SideBase(page) + SideCount(page); ++k) {
        if (k == page) continue;
        const std::uint32_t bit = 1u << k;
        if (!(mask & bit)) continue;
        mask &= ~bit;
        plot.Section(OverlaySlot(k)).AssignResponse(curves.PlotAt(k).Section(Plot::TotalSlot).Resp());
        if (show[std::size_t(k)]->isActive())
            plot.DrawSection(OverlaySlot(k), SharedDefinitions::CurveColours[std::size_t(k)]);
    }
    UpdatePage(plot);
}

}  // namespace kt58
