#pragma once

#include "editors/CompressorEditor.h"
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

namespace kt58 {

// The editors of the main window's pages, each over the typed controls it works on. The
// window owns this one object; the page controls must outlive it.
class Editors {
public:
    Editors(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar);
    Editors(const Editors&) = delete;
    Editors& operator=(const Editors&) = delete;

    CurveOverlays overlays;
    PeqBandEditor peq;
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
