#pragma once

#include "platform/OneShotTimer.h"

namespace kt58 {

namespace pages {
struct PageAreaControls;
}

// EQ bypass of the channel pages and the graphic-EQ page: the "BYPASS" text over a bypassed
// EQ's response view.
class GeqEditor {
public:
    explicit GeqEditor(const pages::PageAreaControls& pages);

    // Over a channel's response view (its parametric EQ); the view draws it on its next update.
    void ShowPeqBypass(int channel, bool bypassed);
    // Over an input's graphic-EQ view, redrawn at once.
    void ShowGeqBypass(int input, bool bypassed);

    // The graphic-EQ views' 1 ms redraw timer.
    OneShotTimer& GeqCurveTimer() { return tmGeqCurve; }

private:
    const pages::PageAreaControls& pages;
    OneShotTimer tmGeqCurve{QStringLiteral("tmGeqCurve")};
};

}  // namespace kt58
