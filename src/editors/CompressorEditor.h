#pragma once

#include "editors/LinkEditor.h"

#include <QObject>

namespace kt58 {

class DynamicsEditor;
class EditorHost;
class LUnitControl;
namespace pages {
struct PageAreaControls;
}

// The Comp page: each output's threshold, attack and release bars and its ratio and knee
// up-downs, with their value edits. A change stores the value in the model (which sends it),
// shows it on the output's whole link group and redraws the chart for that output 1 ms later,
// once for a burst. Typed values go through the bars and up-downs. Pressing an output's
// header, bars or edits shows that output in the chart. Handlers read the output from the
// sender's Tag. GUI thread only.
class CompressorEditor {
public:
    using Parameter = LinkEditor::CompParameter;

    // Connects the page's bars, up-downs, edits and headers to the handlers below.
    CompressorEditor(EditorHost& host, const pages::PageAreaControls& pages, DynamicsEditor& charts,
                     LinkEditor& links);

    // The output's compressor record with one parameter replaced by a control position (the
    // threshold is stored as position + 180), stored for its link group and sent; nothing
    // while updating.
    void SetCompParam(int output, Parameter parameter, int value);
    // The output's compressor record from the model: bars, up-downs and texts. Sends nothing;
    // the caller raises the updating flag.
    void ShowCompressor(int output, const LUnitControl& model);

    void isCompThresholdOut1Change(QObject* sender);
    void isCompAttackOut1Change(QObject* sender);
    void isCompReleaseOut1Change(QObject* sender);
    // An up-down about to take newValue; values past its ends are ignored.
    void udCompRatioOut1ChangingEx(QObject* sender, int newValue);
    void udCompKneeOut1ChangingEx(QObject* sender, int newValue);

    // Presses that show the sender's output in the chart: a bar, an edit, a header.
    void isCompThresholdOut1MouseDown(QObject* sender);
    void cvdCompThresholdOut1MouseDown(QObject* sender);
    void lbCompOut1MouseDown(QObject* sender);

    // Typed entry: Enter in an edit, and leaving it.
    void cvdCompThresholdOut1KeyDown(QObject* sender, int key);
    void cvdCompThresholdOut1Exit(QObject* sender);
    void cvdCompAttackOut1KeyDown(QObject* sender, int key);
    void cvdCompAttackOut1Exit(QObject* sender);
    void cvdCompReleaseOut1KeyDown(QObject* sender, int key);
    void cvdCompReleaseOut1Exit(QObject* sender);
    void cvdCompRatioOut1KeyDown(QObject* sender, int key);
    void cvdCompRatioOut1Exit(QObject* sender);
    void cvdCompKneeOut1KeyDown(QObject* sender, int key);
    void cvdCompKneeOut1Exit(QObject* sender);

private:
    void BarChanged(QObject* sender, Parameter parameter);
    void StepChanging(QObject* sender, Parameter parameter, int newValue);
    void Entry(QObject* sender, Parameter parameter);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    DynamicsEditor& charts;
    LinkEditor& links;
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58
