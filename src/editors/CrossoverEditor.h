#pragma once

#include "platform/OneShotTimer.h"

#include <QObject>

namespace kt58 {

class EditorHost;
class LUnitControl;
struct CurveEdit;
namespace pages {
struct CrossoverControls;
struct PageAreaControls;
}  // namespace pages

// The crossover editor of the nine channel pages: the low cut (high-pass) and high cut
// (low-pass) of each channel, from their frequency sliders (curve through tmHpLpCurve), slope
// lists (the user's choice only) and bypass buttons (curve at once) into the model, the device
// and the channel's curve. It connects its pages' controls itself.
class CrossoverEditor {
public:
    CrossoverEditor(EditorHost& host, const pages::PageAreaControls& pages, CurveEdit& curveEdit);
    CrossoverEditor(const CrossoverEditor&) = delete;
    CrossoverEditor& operator=(const CrossoverEditor&) = delete;

    void isLowCutFreqInAChange(int channel);
    void isHighCutFreqInAChange(int channel);
    void rzcLowCutSlopInAChange(int channel);
    void rzcHighCutSlopInAChange(int channel);
    void rzbLowCutBypassInAClick(int channel);
    void rzbHighCutBypassInAClick(int channel);
    // The wheel over a slope list: handled, so the wheel never changes a slope.
    static void rzcLowCutSlopInAMouseWheel(bool* handled) { *handled = true; }
    static void rzcHighCutSlopInAMouseWheel(bool* handled) { *handled = true; }
    void tmHpLpCurveTimer();

    // Leaves a crossover's curve to tmHpLpCurve: the latest values before it fires are drawn.
    void DeferCurve(int channel, bool lowCut, float freq, int slopeCode);
    // 0 while the filter's bypass button is down, else the slope list's item + 1.
    static int SlopeCode(const pages::CrossoverControls& filter);
    // The channel's low cut, then its high cut, from the model: slider, text, slope and bypass.
    // Sends nothing; the caller raises the updating flag.
    void ShowCrossover(int channel, const LUnitControl& model);

    OneShotTimer& HpLpCurveTimer() { return tmHpLpCurve; }

private:
    void FrequencyChanged(int channel, bool lowCut);
    void SlopeOrBypassChanged(int channel, bool lowCut);
    // Stores the filter's frequency index and slope code for the channel's link group and sends
    // it, unless the window is updating.
    void Store(int channel, bool lowCut, int frequencyIndex, int slopeCode);
    void ShowCrossoverReadout(int channel, bool lowCut);
    void Connect(int channel, bool lowCut);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    CurveEdit& curveEdit;
    OneShotTimer tmHpLpCurve{QStringLiteral("tmHpLpCurve")};
    // Receiver of the connections to the pages' controls: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
