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

// The Gate page: each input's threshold, attack, release and hold bars with their value edits.
// A change shows its text, redraws the gate chart for that input at once, stores the value in
// the model (which sends it) and shows it on the input's whole link group. Typed values go
// through the bars. Pressing an input's header, threshold edit or hold bar (and InA's attack
// and release edits) shows that input in the chart. Handlers read the input from the sender's
// Tag. GUI thread only.
class GateEditor {
public:
    using Parameter = LinkEditor::GateParameter;

    // Connects the page's bars, edits and headers to the handlers below.
    GateEditor(EditorHost& host, const pages::PageAreaControls& pages, DynamicsEditor& charts, LinkEditor& links);

    // The input's gate record with one parameter replaced by a bar position (the threshold is
    // stored as position + 180), stored for its link group and sent; nothing while updating.
    void SetGateParam(int input, Parameter parameter, int value);
    // The input's gate record from the model: bars and texts. Sends nothing; the caller raises
    // the updating flag.
    void ShowGate(int input, const LUnitControl& model);

    void isGateThresholdInAChange(QObject* sender);
    void isGateAttackInAChange(QObject* sender);
    void isGateReleaseInAChange(QObject* sender);
    void isGateHoldInAChange(QObject* sender);

    // Presses that show the sender's input in the chart: an edit, a bar, a header.
    void cvdGateThresholdInAMouseDown(QObject* sender);
    void isGateThresholdInAMouseDown(QObject* sender);
    void lbGateInAMouseDown(QObject* sender);

    // Typed entry: Enter in an edit, and leaving it.
    void cvdGateThresholdInAKeyDown(QObject* sender, int key);
    void cvdGateThresholdInAExit(QObject* sender);
    void cvdGateAttackInAKeyDown(QObject* sender, int key);
    void cvdGateAttackInAExit(QObject* sender);
    void cvdGateReleaseInAKeyDown(QObject* sender, int key);
    void cvdGateReleaseInAExit(QObject* sender);
    void cvdGateHoldInAKeyDown(QObject* sender, int key);
    void cvdGateHoldInAExit(QObject* sender);

private:
    void Changed(QObject* sender, Parameter parameter);
    void Entry(QObject* sender, Parameter parameter);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    DynamicsEditor& charts;
    LinkEditor& links;
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58
