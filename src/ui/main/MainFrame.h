#pragma once

class QWidget;

namespace kt58 {

struct FrameControls;
class PlotView;

// The client area of the main window at its design size: the background pictures, the page
// bar (rzgFunction) with the sixteen page buttons and the link button, the page area (rzgMain)
// with the sixteen pairs of page boxes filled by the page builders, and the preset bar
// (rzgPreset). Every control carries its kind-prefixed name; frame receives them typed.
// The caller owns the returned widget.
QWidget* BuildMainFrame(FrameControls& frame);

// The response view of curve model index (0..13): the nine channel views, the Gain page's
// input and output views, the three graphic-EQ views.
PlotView* PlotViewOf(const FrameControls& frame, int index);

}  // namespace kt58
