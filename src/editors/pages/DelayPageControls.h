#pragma once

#include <array>

namespace kt58 {
class BitmapButton;
class GroupBox;
class Image;
class Label;
class Panel;
class TrackBar;
class ValueEdit;
}  // namespace kt58

namespace kt58::pages {

class DelayLineLabel;

// One channel's delay: its row on the delay lines above and its column of controls below.
struct DelayRowControls {
    Label* lbDelayShow = nullptr;
    DelayLineLabel* lbDelayLine = nullptr;
    Image* imDelay = nullptr;          // the knob
    Label* lbFftDelayTime = nullptr;
    TrackBar* isDelay = nullptr;       // DelaySamples
    ValueEdit* cvdDelay = nullptr;
};

// The controls of the Delay page. The widgets belong to their Qt parents.
struct DelayPageControls {
    Label* lbFftDelayIn = nullptr;
    Label* lbFftDelayOut = nullptr;
    Panel* plFftDelayIn = nullptr;
    Panel* plFftDelayOut = nullptr;
    std::array<DelayRowControls, 9> rows{};  // by ChannelIndex

    Label* lbDelayInput = nullptr;
    Label* lbDelayOutput = nullptr;
    Label* lbDelayUnit = nullptr;
    GroupBox* rzgUint = nullptr;
    std::array<BitmapButton*, 3> rzbUnit{};  // ms, m, ft; the Tag is the unit
};

}  // namespace kt58::pages
