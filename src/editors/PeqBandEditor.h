#pragma once

#include "curves/PeqBandValues.h"
#include "platform/OneShotTimer.h"

#include <QObject>

#include <vector>

namespace kt58 {

class EditorHost;
class LUnitControl;
struct CurveEdit;
namespace pages {
struct PageAreaControls;
}

// The parametric-EQ band editor of the nine channel pages: the band table's changes (with the
// Q rule of the band types) into the model and the device, the band buttons, the band panel's
// sliders (applied through tmEqCurve) and keys, the selected band's readout on the response
// view, and the reset of a channel's bands. It connects its pages' controls itself.
class PeqBandEditor {
public:
    // The table's selected row when no band is selected; no row shows it.
    static constexpr int NoBand = 15;

    // A band of the channel's table, one with a band button (NoBand is none).
    static bool IsBand(int channel, int band);

    PeqBandEditor(EditorHost& host, const pages::PageAreaControls& pages, CurveEdit& curveEdit);
    PeqBandEditor(const PeqBandEditor&) = delete;
    PeqBandEditor& operator=(const PeqBandEditor&) = delete;

    // A band table changed (its OnChange): the selected band goes to the curve, the model and
    // the device. Left to the drag while a marker is dragged; only the Q rule while updating.
    void peqPeqInAChange(int channel);
    // A row's field was clicked; the table has made that row current.
    void peqPeqInAEditMouseDown(int channel);
    // The wheel over a row's type list: handled, so the wheel never changes a band's type.
    static void peqPeqInAPeqTypeMouseWheel(bool* handled) { *handled = true; }
    // A band button was clicked: its band becomes the selected one.
    void rzbEq1InAClick(int channel, int band);
    // Band panel sliders: the box text at once, the band through tmEqCurve.
    void isEqFreqInAChange(int channel);
    void isEqBwInAChange(int channel);
    void isEqGainInAChange(int channel);
    void tmEqCurveTimer();
    // A key on the focused frequency box steps one slider; the key is not consumed.
    void cvdEqFreqInAKeyDown(int channel, int key);

    // The band panel of a channel: sliders and fields, enabled or greyed. Nothing while the
    // window is updating; the sliders' own handlers see the flag raised while they move.
    void ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q);
    // The keys of the band panel go to the channel's frequency box.
    void FocusEqFreqEdit(int channel);
    // Clears the band selection of every page: button up, panel greyed at 19.7 Hz, 0 dB, Q 0.40,
    // readout hidden. The panel shows this also while the window is updating.
    void DeselectPeqBands();
    // Selects band 1 of every page and shows it in the panel and the readout.
    void SelectFirstPeqBands();
    // Every band of a channel back to its factory values, in the table, the model, the curve and
    // the device (each band's record appended); band 1 ends selected.
    void ResetPeqChannel(int channel);
    // A channel's band table from the model, row 0 current while it fills. Sends nothing; the
    // caller raises the updating flag.
    void ShowBandTable(int channel, const LUnitControl& model);
    // A channel's band sections and markers from its band table, then its total.
    void DrawPeqCurve(int channel);
    // The bands of a channel's table as the curve synthesis reads them.
    std::vector<PeqBandValues> TableBands(int channel) const;
    // A band's marker, readout and fill, the channel's total and its page.
    void ShowBandOnCurve(int channel, int band, int type, double gain, double q);
    // The same after setting the band's section (a bypassed band flat at 0 dB).
    void DrawBand(int channel, int band, double freq, double gain, double q, int type, bool bypass);

    OneShotTimer& EqCurveTimer() { return tmEqCurve; }

private:
    // The panel's writes, with the updating flag raised around them and put back after.
    void WritePanel(int channel, bool enabled, double freq, double gain, double q);
    // Makes a band the table's selected row and shows it in the panel and on the curve.
    void SelectBand(int channel, int band);
    // Applies the Q rule of the row's type; true when it corrected the row's Q (the table then
    // notified, and the nested run did the update).
    bool ApplyQRule(int channel, int band, int type, double& q);
    void DeferSliderEdit(int channel, int kind);
    void Connect(int channel);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    CurveEdit& curveEdit;
    OneShotTimer tmEqCurve{QStringLiteral("tmEqCurve")};
    // Receiver of the connections to the pages' controls: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
