#pragma once

#include <QObject>

#include <cstdint>

namespace kt58 {

class CurveOverlays;
class EditorHost;
class PeqBandEditor;
namespace pages {
struct PageAreaControls;
}

// The "Mag" and "Phase" buttons above each channel page's response view: the channel's curve
// model switches between magnitude and phase, its bands and crossovers are computed again, the
// view's y axis reads dB or degrees, and the page's overlays are brought up to date.
class ViewModeEditor {
public:
    ViewModeEditor(EditorHost& host, const pages::PageAreaControls& pages, PeqBandEditor& peq,
                   CurveOverlays& overlays);
    ViewModeEditor(const ViewModeEditor&) = delete;
    ViewModeEditor& operator=(const ViewModeEditor&) = delete;

    void rbShowGainInAClick(int channel);
    void rbShowPhaseInAClick(int channel);

private:
    void SwitchViewMode(int channel, std::uint8_t mode);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    PeqBandEditor& peq;
    CurveOverlays& overlays;
    // Receiver of the connections to the pages' buttons: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
