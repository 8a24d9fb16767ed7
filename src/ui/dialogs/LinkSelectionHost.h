#pragma once

#include "ui/dialogs/ChannelCopyHost.h"

#include <cstdint>

namespace kt58 {

// What the link selection dialog reads and changes on the main window: the link masks, the
// copies onto newly linked channels, the resync with the device, the page-button captions and
// the overlays of linked channels, and the pages it shows when a link change is applied.
class LinkSelectionHost : public ChannelCopyHost {
public:
    // The channel's own link mask (bit k = channel k of its side).
    virtual std::uint16_t GetLinkMask(int channel) const = 0;
    // Stores the mask; the device gets it (appended) unless the window is updating.
    virtual void SetChannelLink(int channel, std::uint16_t mask) = 0;
    // After link changes: online the device's whole state is read again; offline every control
    // is refilled from the model.
    virtual void ResyncAfterLink() = 0;
    // The member's page button (and an input's graphic-EQ selector): "B=A", or its own name.
    virtual void SetLinkCaption(int head, int member) = 0;
    // A channel that heads its own group offers its overlay curves on the other pages; one that
    // follows another does not.
    virtual void RefreshLinkedOverlays(int channel, bool visible) = 0;
    // The Gain page shown, its page button pressed.
    virtual void ShowGainPage() = 0;
    // InA's graphic EQ brought to the front, its selector pressed.
    virtual void SelectFirstGeqInput() = 0;
};

}  // namespace kt58
