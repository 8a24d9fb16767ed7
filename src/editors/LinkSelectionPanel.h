#pragma once

namespace kt58 {

// The link selection dialog as the refresh from the model keeps it in step: its buttons follow
// the model's link masks, and the page buttons' captions and the overlays the chosen links. The
// dialog implements it; the link editor drives it.
class LinkSelectionPanel {
public:
    virtual ~LinkSelectionPanel() = default;

    // Presses, in the head channel's column, the rows its mask holds (bits of the head's side
    // only, bit 0 = the side's first channel).
    virtual void SetColumn(int channel, int mask) = 0;
    // Overlay buttons and curves of linked channels, own captions of channels that head
    // themselves.
    virtual void RefreshOverlays() = 0;
    // The linked caption ("B=A") of every member's page button.
    virtual void RefreshCaptions() = 0;
};

}  // namespace kt58
