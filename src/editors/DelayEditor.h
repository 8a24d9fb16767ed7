#pragma once

#include <QObject>
#include <QPoint>

namespace kt58 {

class EditorHost;
class LUnitControl;
class LinkEditor;
namespace pages {
struct PageAreaControls;
}

// The Delay page: each channel's delay slider with its field (typed entry in the shown unit),
// the three unit buttons, and the delay lines above, whose knobs can be dragged. A change stores
// the delay in the model (which sends it) and shows it on the channel's whole link group.
// Handlers read the channel from the sender's Tag. GUI thread only.
class DelayEditor {
public:
    // Connects the page's sliders, fields, unit buttons and lines to the handlers below.
    DelayEditor(EditorHost& host, const pages::PageAreaControls& pages, LinkEditor& links);

    // Slider change: knob, texts, model, link group.
    void isDelayInAChange(QObject* sender);
    // Click action of the delay-unit buttons (the sender's Tag is the unit: 0 ms, 1 m, 2 ft):
    // every channel's delay text in that unit; the model takes the unit unless the window is
    // updating.
    void rzbUnit0Click(QObject* sender);
    // Puts a channel's knob where its slider's delay lies on the line's present width, with
    // its time label and dash line.
    void PlaceKnob(int channel);
    // The dash line up to a channel's knob and the time label beside it.
    void UpdateDelayLine(int channel);
    // A channel's delay slider and knob from the model; the texts follow with the unit.
    void ShowDelay(int channel, const LUnitControl& model);
    // The model's delay unit pressed and every delay text in it. Sends nothing; the caller
    // raises the updating flag.
    void ShowDelayUnit(const LUnitControl& model);

    // Dragging a knob along its line. A press near the knob (any button) starts a drag; moves
    // while it lasts set the delay; a release ends it, and so does a move with no button held
    // (the release went elsewhere), so hovering never changes a delay.
    void lbDelayLineInAMouseDown(QObject* sender, QPoint position);
    void lbDelayLineInAMouseMove(QObject* sender, Qt::MouseButtons buttons, QPoint position);
    void lbDelayLineInAMouseUp(QObject* sender);
    bool IsDragging() const { return delayDragging != 0; }

    // Typed entry: Enter in a field, and leaving it. A value that differs from the one shown is
    // applied through the slider; the field then shows the delay in the shown unit again.
    void cvdDelayInBKeyDown(QObject* sender, int key);
    void cvdDelayInAExit(QObject* sender);

private:
    void ApplyTypedDelay(QObject* sender);
    int ShownUnit() const;

    EditorHost& host;
    const pages::PageAreaControls& pages;
    LinkEditor& links;
    int delayDragging = 0;  // 1 while a knob is dragged; one for all nine lines
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58
