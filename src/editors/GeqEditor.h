#pragma once

#include "platform/OneShotTimer.h"

#include <QObject>

#include <cstdint>

namespace kt58 {

class EditorHost;
class LUnitControl;
class LMyFFTDrawHpLp6dB;
struct CurveEdit;
namespace pages {
struct PageAreaControls;
}

// EQ bypass of the channel pages and the graphic-EQ page, and the graphic-EQ page itself: the
// 31 band sliders of each input with their labels and its curve (redrawn through tmGeqCurve),
// the input selector, and the reset of an input's bands. A bypass switches the clicked
// channel's whole link group, writes "BYPASS" (or nothing) over every member's view and sends
// one command for the clicked channel. It connects its pages' controls itself. GUI thread only.
class GeqEditor {
public:
    // The reset code of InA's graphic EQ (9 + input).
    static constexpr int FirstResetCode = 9;

    GeqEditor(EditorHost& host, const pages::PageAreaControls& pages, CurveEdit& curveEdit);
    GeqEditor(const GeqEditor&) = delete;
    GeqEditor& operator=(const GeqEditor&) = delete;

    // An input's 31 band sliders and their labels from the model. Sends nothing; the caller
    // raises the updating flag.
    void ShowBands(int input, const LUnitControl& model);
    // Over a channel's response view (its parametric EQ); the view draws it on its next update.
    void ShowPeqBypass(int channel, bool bypassed);
    // Over an input's graphic-EQ view, redrawn at once.
    void ShowGeqBypass(int input, bool bypassed);

    // Parametric-EQ bypass of a channel and its link group (0x3C).
    void vrbEqBypassInAClick(int channel);
    // Graphic-EQ bypass of an input and its link group (0x49).
    void vrbEqBypassGeqInAClick(int input);
    // Asks whether to reset the input's graphic EQ.
    void vrbEqResetGeqInAClick(int input);
    // Brings the chosen input's sliders and view to the front: those of its group's head when
    // it follows another input, labelled with the chosen input and its total in its colour.
    void rzbGeqSelInAClick(int input);
    // A band slider of an input moved: its label and section at once, the model and device,
    // the view through tmGeqCurve.
    void isGeqCh01InAChange(int input, int band);
    void tmGeqCurveTimer();
    // The band readout off on the view of the graphic-EQ edit last pending (InA's channel view
    // until there was one); before the device's state is read again.
    void HideBandReadout();
    // code 9..11: the 31 bands of input code - 9 back to their factory level, each sent with
    // the append flag (a slider that moves also stores and sends its band itself).
    void ResetGeqChannel(int code);

    // The graphic-EQ views' 1 ms redraw timer.
    OneShotTimer& GeqCurveTimer() { return tmGeqCurve; }

private:
    // Flips the channel's bit in its side's bypass mask and gives every member of its link
    // group the same state, with the text on each member's view (viewOf(member)). The new
    // state: true bypassed.
    template <typename ViewOf>
    bool SwitchGroupBypass(int channel, std::uint16_t& mask, ViewOf&& viewOf);
    void Connect();

    EditorHost& host;
    const pages::PageAreaControls& pages;
    CurveEdit& curveEdit;
    OneShotTimer tmGeqCurve{QStringLiteral("tmGeqCurve")};
    // Receiver of the connections to the pages' controls: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
