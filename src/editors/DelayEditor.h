#pragma once

class QObject;

namespace kt58 {

class EditorHost;
namespace pages {
struct PageAreaControls;
}

// The Delay page: the unit every delay is shown in, and each channel's delay line (the knob
// placed along it for the delay, the dash line up to the knob, the time label beside it).
class DelayEditor {
public:
    DelayEditor(EditorHost& host, const pages::PageAreaControls& pages);

    // Click action of the delay-unit buttons (the sender's Tag is the unit: 0 ms, 1 m, 2 ft):
    // every channel's delay text in that unit; the model takes the unit unless the window is
    // updating.
    void rzbUnit0Click(QObject* sender);
    // Puts a channel's knob where its slider's delay lies on the line's present width.
    void PlaceKnob(int channel);
    // The dash line up to a channel's knob and the time label beside it.
    void UpdateDelayLine(int channel);

private:
    EditorHost& host;
    const pages::PageAreaControls& pages;
};

}  // namespace kt58
