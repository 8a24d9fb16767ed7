#pragma once

#include "editors/CompressorEditor.h"
#include "editors/CrossoverEditor.h"
#include "editors/CurveEdit.h"
#include "editors/CurveMouseEditor.h"
#include "editors/CurveOverlays.h"
#include "editors/DelayEditor.h"
#include "editors/DynamicsEditor.h"
#include "editors/GainEditor.h"
#include "editors/GateEditor.h"
#include "editors/GeqEditor.h"
#include "editors/LevelMeterEditor.h"
#include "editors/LimiterEditor.h"
#include "editors/LinkEditor.h"
#include "editors/MatrixEditor.h"
#include "editors/PeqBandEditor.h"
#include "editors/ViewModeEditor.h"

#include <vector>

class QTimer;

namespace kt58 {

// The editors of the main window's pages, each over the typed controls it works on. The
// window owns this one object; the page controls must outlive it.
class Editors {
public:
    Editors(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar);
    Editors(const Editors&) = delete;
    Editors& operator=(const Editors&) = delete;

    // The editors' 1 ms redraw timers, for the window's index of names.
    std::vector<QTimer*> Timers();

    // The pending edits of the redraw timers and the dragged marker, shared by the editors.
    CurveEdit curveEdit;
    CurveOverlays overlays;
    PeqBandEditor peq;
    CrossoverEditor crossover;
    CurveMouseEditor curveMouse;
    ViewModeEditor viewMode;
    DynamicsEditor dynamics;
    // Link groups and their mirrors, which the gain, delay and dynamics editors call.
    LinkEditor links;
    GainEditor gain;
    DelayEditor delay;
    // The dynamics pages' controls; their charts are the dynamics editor's.
    GateEditor gate;
    CompressorEditor compressor;
    LimiterEditor limiter;
    GeqEditor geq;
    MatrixEditor matrix;
    LevelMeterEditor levels;
};

}  // namespace kt58
