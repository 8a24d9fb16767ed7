#pragma once

namespace kt58 {

class EditorHost;
namespace pages {
struct PageAreaControls;
}

// The parametric-EQ band editor of the nine channel pages: the selected band of each band
// table, its band buttons, the band panel (sliders and fields) and the band's readout on the
// response view, and the channel's band curves from its table.
class PeqBandEditor {
public:
    // The table's selected row when no band is selected; no row shows it.
    static constexpr int NoBand = 15;

    PeqBandEditor(EditorHost& host, const pages::PageAreaControls& pages);

    // Clears the band selection of every page: button up, panel greyed at 19.7 Hz, 0 dB, Q 0.40,
    // readout hidden.
    void DeselectPeqBands();
    // Selects band 1 of every page and shows it in the panel and the readout.
    void SelectFirstPeqBands();
    // The band panel of a channel: sliders and fields, enabled or greyed. Nothing while the
    // window is updating; the sliders' own handlers see the flag raised while they move.
    void ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q);
    // A channel's band sections and markers from its band table, then its total.
    void DrawPeqCurve(int channel);

private:
    EditorHost& host;
    const pages::PageAreaControls& pages;
};

}  // namespace kt58
