#pragma once

#include "editors/pages/ChannelPageControls.h"
#include "editors/pages/DelayPageControls.h"
#include "editors/pages/DynamicsPageControls.h"
#include "editors/pages/GainPageControls.h"
#include "editors/pages/GeqPageControls.h"
#include "editors/pages/MatrixPageControls.h"

class QWidget;

namespace kt58 {
class TransferChart;
}

// The controls of the sixteen pages of the main window. The window creates the two boxes of
// each page (rzgFft<Page> above, rzgParam<Page> below) at the sizes of PageGeometry.h and hands
// them to these builders, which create every control of the page inside them, named as the
// window's handlers look them up (letter case ignored) and carrying their Tag, range and
// initial state. Captions are the English ones; the window's language pass replaces them. Each
// returns its page's controls, typed; the widgets belong to the boxes.
namespace kt58::pages {

// channel: 0..2 InA..InC, 3..8 Out1..Out6.
ChannelPageControls BuildChannelPage(QWidget& fftBox, QWidget& paramBox, int channel);
GainPageControls BuildGainPage(QWidget& fftBox, QWidget& paramBox);
DelayPageControls BuildDelayPage(QWidget& fftBox, QWidget& paramBox);
DynamicsPageControls BuildCompPage(QWidget& fftBox, QWidget& paramBox);
DynamicsPageControls BuildGatePage(QWidget& fftBox, QWidget& paramBox);
DynamicsPageControls BuildLimitPage(QWidget& fftBox, QWidget& paramBox);
GeqPageControls BuildGeqPage(QWidget& fftBox, QWidget& paramBox);
MatrixPageControls BuildMatrixPage(QWidget& fftBox, QWidget& paramBox);

// The transfer-curve charts before the first channel is drawn on them (the builders put these
// in; the window's start-up puts them in again): chart channel 0 the curve, channel 1 the
// threshold marker, in dB.
enum class TransferChartKind { Comp, Gate, Limit };
void PutStartupShape(TransferChart& chart, TransferChartKind kind);

}  // namespace kt58::pages
