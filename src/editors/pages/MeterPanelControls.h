#pragma once

#include <array>

namespace kt58 {
class Label;
class LProgressBar;
class Panel;
}  // namespace kt58

namespace kt58::pages {

// A level-meter panel of a dynamics page (plLevel<tail>): the meter, for outputs the activity
// lamp with its label, and the scale marks. The page's own panel also has a named header.
struct MeterPanelControls {
    // The scale marks top to bottom; lbN20 exists on the gate page only.
    enum Mark { Clip, Plus12, Plus5, Zero, Minus5, Minus15, Minus20, Minus30, Minus60, MarkCount };

    Panel* plLevel = nullptr;
    Label* lbHead = nullptr;        // the page's own panel only
    LProgressBar* pbLevel = nullptr;
    LProgressBar* pbLimit = nullptr;  // outputs only
    Label* lbLimit = nullptr;         // outputs only
    std::array<Label*, MarkCount> marks{};  // lbClip<tail> .. lbN60<tail>; null where none
};

}  // namespace kt58::pages
