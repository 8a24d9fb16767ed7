#pragma once

#include "editors/pages/DynamicsPageControls.h"

#include <QRect>
#include <QString>

class QWidget;

// Pieces shared by the gate, compressor and limiter pages.
namespace kt58::pages::dynamics {

enum class MeterSide { Input, Output };

// A level-meter panel: meter "pbLevel" + tail, for outputs the activity lamp "pbLimit" + tail
// with its label "lbLimit" + tail, and the scale labels "lbClip" + tail .. "lbN60" + tail.
// The page's own panel (pageMeter) has the header label "lbHead" + tail; a channel's panel
// has an unnamed header. lampCaption is the lamp label's text ("Comp" or "Limit").
MeterPanelControls BuildMeterPanel(QWidget& parent, const QString& panelName, const QString& tail,
                     const QString& header, QRect geometry, MeterSide side, bool pageMeter,
                     const QString& lampCaption);

struct Parameter {
    const char* labelStem;   // "lbCompThreshold"
    const char* caption;     // "Threshold"
    const char* controlStem; // "isCompThreshold" or "udCompRatio"
    const char* editStem;    // "cvdCompThreshold"
    int min, max, position;
    const char* text;        // the text of position
};

// One vertical parameter: caption, track bar, value edit below it.
DynamicsBarControls BuildBarColumn(QWidget& parent, const Parameter& parameter, const QString& suffix, int tag,
                    QRect column);
// One up-down parameter: caption, value edit and up-down beside it.
DynamicsStepControls BuildUpDownCell(QWidget& parent, const Parameter& parameter, const QString& suffix, int tag,
                     QRect cell);

}  // namespace kt58::pages::dynamics
