#pragma once

class QWidget;

namespace kt58 {

class PlotView;
class TfmMain;

// The client area of the main window at its design size: the background pictures, the page
// bar (rzgFunction) with the sixteen page buttons and the link button, the page area (rzgMain)
// with the sixteen pairs of page boxes filled by the page builders, and the preset bar
// (rzgPreset). Every control carries the name the window's handlers look it up by.
QWidget* BuildMainFrame();

// The response view of curve model index (0..13), found by its name.
PlotView* PlotViewOf(const TfmMain& window, int index);

// "InA".."InC", "Out1".."Out6", "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq" by
// page number.
const char* PageName(int page);

}  // namespace kt58
