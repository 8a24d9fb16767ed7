#pragma once

#include <array>

namespace kt58 {
class BitmapButton;
class DropDownList;
class GroupBox;
class Label;
class LMyFFTDrawHpLp6dB;
class LProgressBar;
class PowerButton;
class PushButton;
class RadioButton;
class TMyPEQType8;
class TrackBar;
class ValueEdit;
}  // namespace kt58

namespace kt58::pages {

class ColumnHeading;

// One crossover filter of a channel page: the low cut (high-pass) or the high cut (low-pass).
struct CrossoverControls {
    Label* lbFreq = nullptr;           // lbLowCutFreq<S> / lbHighCutFreq<S>
    TrackBar* isFreq = nullptr;        // FrequencyIndex 0..300
    Label* lbSlop = nullptr;
    DropDownList* rzcSlop = nullptr;   // slope code - 1
    BitmapButton* rzbBypass = nullptr;
    ValueEdit* cvdFreq = nullptr;
};

// The controls of one channel page (InA..InC, Out1..Out6), as its builder made them; <S> is the
// channel's suffix. The widgets belong to their Qt parents; these pointers do not own them.
struct ChannelPageControls {
    static constexpr int MaxBands = 9;

    int channel = -1;

    // Upper box: the response view and the switches above it.
    Label* lbFftChannel = nullptr;
    RadioButton* rbShowGain = nullptr;   // magnitude
    RadioButton* rbShowPhase = nullptr;
    Label* lbFftParam = nullptr;         // key help
    GroupBox* rzgFftShowCh = nullptr;
    // Overlay switch of each other channel of the same side, by ChannelIndex (vrbShow<X><S>);
    // null for the page's own channel and for the other side.
    std::array<PowerButton*, 9> vrbShow{};
    PushButton* vrbEqBypass = nullptr;
    PushButton* vrbEqReset = nullptr;
    PowerButton* vrbEqShowAll = nullptr;
    LMyFFTDrawHpLp6dB* fftDraw = nullptr;

    // Gain, mute, polarity and the channel's meter.
    GroupBox* rzgGain = nullptr;
    Label* lbGainName = nullptr;
    Label* lbGain = nullptr;
    TrackBar* isGain = nullptr;
    LProgressBar* pbLevel = nullptr;
    LProgressBar* pbLimit = nullptr;     // outputs only: the activity lamp
    ValueEdit* cvdGain = nullptr;
    BitmapButton* rzbMute = nullptr;
    BitmapButton* rzbPhase = nullptr;

    // The band panel: sliders and fields of the selected band.
    Label* lbEqParam = nullptr;
    Label* lbEqFreq = nullptr;
    Label* lbEqBw = nullptr;
    Label* lbEqGain = nullptr;
    TrackBar* isEqFreq = nullptr;
    TrackBar* isEqBw = nullptr;
    TrackBar* isEqGain = nullptr;
    ValueEdit* cvdEqFreq = nullptr;
    ValueEdit* cvdEqBw = nullptr;
    ValueEdit* cvdEqGain = nullptr;

    // The band table and its numbered band buttons (rzbEq1<S>..): one per band, the ninth
    // null on inputs.
    ColumnHeading* lbEq = nullptr;
    TMyPEQType8* peqPeq = nullptr;
    std::array<BitmapButton*, MaxBands> rzbEq{};

    CrossoverControls lowCut;
    CrossoverControls highCut;
};

}  // namespace kt58::pages
