#pragma once

namespace kt58 {

// What the channel copy dialog asks of the main window.
class ChannelCopyHost {
public:
    virtual ~ChannelCopyHost() = default;

    // Copies source's settings onto destination (ChannelIndex, both of one side). Online the
    // device copies and, with refresh, the window re-reads it; offline the model copies onto
    // destination's link group and, with refresh, every control is refilled.
    virtual void CopyChannel(int source, int destination, bool refresh) = 0;
};

}  // namespace kt58
