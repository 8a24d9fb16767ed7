#pragma once

#include <QObject>

#include <array>
#include <cstdint>

namespace kt58 {

class EditorHost;
namespace pages {
struct PageAreaControls;
}

// The overlay copies of other channels' totals on the channel pages and the Gain page, their
// show buttons, the show-all buttons and the channel pages' EQ reset buttons. A filter change
// only marks its channel in per-page dirty masks; the copies are made when a page is shown, a
// view switches mode or every control is refreshed, so an edit does not copy 4096 points per
// overlay. It connects its pages' buttons itself. GUI thread only.
class CurveOverlays {
public:
    CurveOverlays(EditorHost& host, const pages::PageAreaControls& pages);
    CurveOverlays(const CurveOverlays&) = delete;
    CurveOverlays& operator=(const CurveOverlays&) = delete;

    // A channel's total changed: every page of its side and its Gain-page view must copy it again.
    void MarkCurveChanged(int channel);
    // Every channel on every page (the refresh from the model).
    void MarkEveryCurve();
    // The channel page (0..8) copies the changed totals of the other channels of its side and
    // draws those switched on; other pages have no overlays.
    void RefreshChannelOverlays(int page);
    // The Gain page's two views draw the changed totals of the channels switched on.
    void RefreshGainPageCurves();
    // After a link change: a channel that follows another's group (visible false) offers no
    // overlay of its own; its show buttons are hidden and off and its overlays taken away.
    // Heading its own group again (visible true) brings the buttons back, still off.
    void RefreshLinkedOverlays(int channel, bool visible);

    // Channel k's show button on channel page p: its overlay as last copied, or none.
    void vrbShowBInAClick(int page, int channel);
    // A show button of the Gain page (inputs and outputs alike).
    void vrbShowAGainClick(int channel);
    // The readouts of every band marker of the page's view, on or off.
    void vrbEqShowAllInAClick(int page);
    // Asks whether to reset the channel's parametric EQ.
    void vrbEqResetInAClick(int channel);

    // Whether channel k's bit is set in a mask: pages 0..8, then the Gain page's input (9) and
    // output (10) views.
    bool IsDirty(int mask, int channel) const;

    static constexpr int GainInputsMask = 9;
    static constexpr int GainOutputsMask = 10;

private:
    void Connect();

    EditorHost& host;
    const pages::PageAreaControls& pages;
    // Entries 0..8 the channel pages, 9 and 10 the Gain page's input and output views; bit k is
    // ChannelIndex k.
    std::array<std::uint32_t, 11> overlayDirty{};
    // Receiver of the connections to the pages' buttons: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
