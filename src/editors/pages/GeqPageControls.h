#pragma once

#include "common/SharedDefinitions.h"

#include <array>

namespace kt58 {
class BitmapButton;
class GroupBox;
class Label;
class LMyFFTDrawHpLp6dB;
class PushButton;
class TrackBar;
}  // namespace kt58

namespace kt58::pages {

// One input's graphic EQ (<S> InA..InC): its curve group above, its row of band sliders below,
// and its selector.
struct GeqInputControls {
    static constexpr int BandCount = SharedDefinitions::GeqBandCount;

    GroupBox* rzgFftGeq = nullptr;
    Label* lbFftChGeq = nullptr;
    PushButton* vrbEqBypassGeq = nullptr;
    PushButton* vrbEqResetGeq = nullptr;
    LMyFFTDrawHpLp6dB* fftDrawGeq = nullptr;

    GroupBox* rzgGeq = nullptr;
    Label* lbGeqin = nullptr;
    std::array<Label*, BandCount> lbGeqGainCh{};  // lbGeqGainCh01<S> ..
    std::array<TrackBar*, BandCount> isGeqCh{};   // isGeqCh01<S> ..; BandGainCode
    BitmapButton* rzbGeqSel = nullptr;
};

// The controls of the graphic-EQ page. The widgets belong to their Qt parents.
struct GeqPageControls {
    std::array<GeqInputControls, 3> inputs{};
};

}  // namespace kt58::pages
