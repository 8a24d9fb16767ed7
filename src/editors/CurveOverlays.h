#pragma once

#include <array>
#include <cstdint>

namespace kt58 {

class EditorHost;
namespace pages {
struct PageAreaControls;
}

// The overlay copies of other channels' totals on the channel pages and the Gain page. A filter
// change only marks its channel in per-page dirty masks; the copies are made when a page is
// shown, a view switches mode or every control is refreshed, so an edit does not copy 4096
// points per overlay.
class CurveOverlays {
public:
    CurveOverlays(EditorHost& host, const pages::PageAreaControls& pages);

    // A channel's total changed: every page of its side and its Gain-page view must copy it again.
    void MarkCurveChanged(int channel);
    // Every channel on every page (the refresh from the model).
    void MarkEveryCurve();
    // The channel page (0..8) copies the changed totals of the other channels of its side and
    // draws those switched on; other pages have no overlays.
    void RefreshChannelOverlays(int page);
    // The Gain page's two views draw the changed totals of the channels switched on.
    void RefreshGainPageCurves();

private:
    // Entries 0..8 the channel pages, 9 and 10 the Gain page's input and output views; bit k is
    // ChannelIndex k.
    static constexpr std::size_t GainInputsMask = 9;
    static constexpr std::size_t GainOutputsMask = 10;

    EditorHost& host;
    const pages::PageAreaControls& pages;
    std::array<std::uint32_t, 11> overlayDirty{};
};

}  // namespace kt58
