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

// The Limit page: each output's threshold, attack and release bars and its knee up-down, with
// their value edits. A change shows its text, stores the value in the model (which sends it),
// shows it on the output's whole link group and redraws the chart for that output 1 ms later,
// once for a burst. Typed values go through the bars and the up-down. Pressing an output's
// header, bars or edits shows that output in the chart. Handlers read the output from the
// sender's Tag. GUI thread only.
class LimiterEditor {
public:
    using Parameter = LinkEditor::LimitParameter;

    // Connects the page's bars, up-downs, edits and headers to the handlers below.
    LimiterEditor(EditorHost& host, const pages::PageAreaControls& pages, DynamicsEditor& charts, LinkEditor& links);

    // The output's limiter record with one parameter replaced by a control position (the
    // threshold is stored as position + 180), stored for its link group and sent; nothing
    // while updating.
    void SetLimitParam(int output, Parameter parameter, int value);
    // The output's limiter record from the model: bars, up-down and texts. Sends nothing; the
    // caller raises the updating flag.
    void ShowLimiter(int output, const LUnitControl& model);

    void isLimitThresholdOut1Change(QObject* sender);
    void isLimitAttackOut1Change(QObject* sender);
    void isLimitReleaseOut1Change(QObject* sender);
    // The knee up-down about to take newValue; values past its ends are ignored.
    void udLimitKneeOut1ChangingEx(QObject* sender, int newValue);

    // Presses that show the sender's output in the chart: a bar, an edit, a header.
    void isLimitThresholdOut1MouseDown(QObject* sender);
    void cvdLimitThresholdOut1MouseDown(QObject* sender);
    void lbLimitOut1MouseDown(QObject* sender);

    // Typed entry: Enter in an edit, and leaving it.
    void cvdLimitThresholdOut1KeyDown(QObject* sender, int key);
    void cvdLimitThresholdOut1Exit(QObject* sender);
    void cvdLimitAttackOut1KeyDown(QObject* sender, int key);
    void cvdLimitAttackOut1Exit(QObject* sender);
    void cvdLimitReleaseOut1KeyDown(QObject* sender, int key);
    void cvdLimitReleaseOut1Exit(QObject* sender);
    void cvdLimitKneeOut1KeyDown(QObject* sender, int key);
    void cvdLimitKneeOut1Exit(QObject* sender);

private:
    void BarChanged(QObject* sender, Parameter parameter);
    void Entry(QObject* sender, Parameter parameter);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    DynamicsEditor& charts;
    LinkEditor& links;
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58
