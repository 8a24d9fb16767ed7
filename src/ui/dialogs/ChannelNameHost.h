#pragma once

#include "link/Commands.h"

namespace kt58 {

// What the channel name dialogs read and set on the main window.
class ChannelNameHost {
public:
    virtual ~ChannelNameHost() = default;

    // The channel's (0..8) 8 name bytes as the model holds them, NUL-padded.
    virtual NameBytes8 GetChannelName(int channel) const = 0;
    // Shows the name on the Matrix page and the page button's hint, stores it in the model,
    // which sends it to the device.
    virtual void SetChannelName(int channel, const NameBytes8& name) = 0;
};

}  // namespace kt58
