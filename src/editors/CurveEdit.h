#pragma once

namespace kt58 {

// The pending edits that the editors' 1 ms redraw timers apply, and the marker being dragged on
// a response view. A slider or drag step writes its timer's record and switches the timer on;
// the timer applies only the latest values. Each timer has a record of its own: a step for one
// timer while another timer's edit waits must not change what that other timer applies (a
// crossover drag would otherwise move the selected band to the crossover's frequency).
struct CurveEdit {
    // tmEqCurve: a band slider's value for the selected band of a band table.
    struct BandSlider {
        int kind = 0;  // 0 frequency, 1 Q, 2 gain
        int channel = 0;
        double gain = 0;  // dB
        float q = 0;      // QIndex
        float freq = 0;   // Hz
    };
    // tmHpLpCurve: a crossover frequency from its slider or a marker drag.
    struct Crossover {
        int kind = 0;  // 1 high-pass (low cut), 0 low-pass (high cut)
        int channel = 0;
        float freq = 0;  // Hz
        int slope = 0;   // slope code, 0 = bypassed
    };
    // tmMouseEqCurve: a band dragged on the response curve.
    struct BandDrag {
        int channel = 0;
        double gain = 0;  // dB
        float q = 0;      // the Q value, not its index
        float freq = 0;   // Hz
        int bypass = 0;
        int type = 0;  // band type 0..8
        int band = 0;
    };
    // tmGeqCurve: a graphic-EQ band. geqPlot also names the view whose band display the end of
    // a device read hides (0 until a graphic-EQ edit sets it).
    struct GeqBand {
        int geqPlot = 0;  // curve model 11..13
        int geqBand = 0;  // 0..30
        double geqGain = 0;
        float geqQ = 0;
    };

    BandSlider eq;
    Crossover hpLp;
    BandDrag mouseEq;
    GeqBand geq;
    // The marker being dragged: 0..30 a band, 31 the low cut, 32 the high cut, -1 none. While
    // it is not -1 the band tables' change notifications are left to the drag.
    int dragMarker = -1;
};

}  // namespace kt58
