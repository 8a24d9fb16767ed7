#pragma once

#include "editors/pages/MeterPanelControls.h"

#include <array>

namespace kt58 {
class Label;
class TrackBar;
class TransferChart;
class UpDown;
class ValueEdit;
}  // namespace kt58

namespace kt58::pages {

// A parameter on a track bar: caption, bar and value edit (lbCompThreshold<S>,
// isCompThreshold<S>, cvdCompThreshold<S>).
struct DynamicsBarControls {
    Label* label = nullptr;
    TrackBar* bar = nullptr;
    ValueEdit* edit = nullptr;
};

// A parameter on an up-down: caption, value edit and up-down (lbCompRatio<S>, cvdCompRatio<S>,
// udCompRatio<S>).
struct DynamicsStepControls {
    Label* label = nullptr;
    ValueEdit* edit = nullptr;
    UpDown* upDown = nullptr;
};

// One channel's group on a dynamics page. Which parameters exist depends on the block: the gate
// has threshold, attack, release and hold; the compressor threshold, attack, release, ratio and
// knee; the limiter threshold, attack, release and knee. The others stay null.
struct DynamicsChannelControls {
    Label* header = nullptr;  // lbGate<S> / lbComp<S> / lbLimit<S>: picks the chart's channel
    DynamicsBarControls threshold;
    DynamicsBarControls attack;
    DynamicsBarControls release;
    DynamicsBarControls hold;
    DynamicsStepControls ratio;
    DynamicsStepControls knee;
};

// The controls of the Gate, Comp or Limit page. Channel arrays are by ChannelIndex; only the
// channels of the page's side are set. The widgets belong to their Qt parents.
struct DynamicsPageControls {
    MeterPanelControls pageMeter;    // plLevelGateIn / plLevelCompOut / plLevelLimitOut
    Label* lbName = nullptr;         // lbGateName / lbCompName / lbLimitName
    TransferChart* chart = nullptr;  // ipGate / ipComp / ipLimit
    std::array<MeterPanelControls, 9> meters{};
    std::array<DynamicsChannelControls, 9> channels{};
};

}  // namespace kt58::pages
