#pragma once

#include <array>

namespace kt58 {
class BitmapButton;
class GroupBox;
class Label;
class LMyFFTDrawHpLp6dB;
class LProgressBar;
class PowerButton;
class TrackBar;
class ValueEdit;
}  // namespace kt58

namespace kt58::pages {

// One channel's strip on the Gain page: the "Backup" twins of its channel page's gain, mute and
// polarity, and its meter (<S> the channel's suffix).
struct GainStripControls {
    GroupBox* rzgGainBackup = nullptr;
    TrackBar* isGainBackup = nullptr;
    LProgressBar* pbLevelBackup = nullptr;
    LProgressBar* pbLimitBackup = nullptr;  // outputs only
    ValueEdit* cvdGainBackup = nullptr;
    BitmapButton* rzbMuteBackup = nullptr;
    BitmapButton* rzbPhaseBackup = nullptr;
};

// The controls of the Gain page. The widgets belong to their Qt parents.
struct GainPageControls {
    // Upper box: the inputs' and the outputs' views with their overlay switches.
    Label* lbFftGainIn = nullptr;
    Label* lbFftGainOut = nullptr;
    GroupBox* rzgFftShowChIn = nullptr;
    GroupBox* rzgFftShowChOut = nullptr;
    std::array<PowerButton*, 9> vrbShow{};  // vrbShow<X>Gain by ChannelIndex
    LMyFFTDrawHpLp6dB* fftDrawGainIn = nullptr;
    LMyFFTDrawHpLp6dB* fftDrawGainOut = nullptr;

    // Lower box: a strip per channel in an inputs and an outputs group.
    GroupBox* rzgGainInput = nullptr;
    GroupBox* rzgGainOutput = nullptr;
    Label* lbGainInput = nullptr;
    Label* lbGainOutput = nullptr;
    std::array<GainStripControls, 9> strips{};
};

}  // namespace kt58::pages
