#pragma once

#include "platform/OneShotTimer.h"

#include <QObject>
#include <QPoint>

namespace kt58 {

class CrossoverEditor;
class EditorHost;
class LMyFFTDrawHpLp6dB;
class PeqBandEditor;
class TMyPEQType8;
struct CurveEdit;
struct CurvePointer;
namespace pages {
struct PageAreaControls;
}

// Editing on the response curves of the channel pages (and of the Gain page's views, which act
// on InA): a left press grabs the band or crossover marker under the pointer, each move of a
// grabbed band sets its frequency and gain in the table and the model and sends it at once,
// each move of a crossover marker moves its frequency slider; redraws wait for tmMouseEqCurve
// or the crossover editor's timer. Without a button held the pointer is a cross over a marker.
class CurveMouseEditor {
public:
    // Markers of the crossover: the low cut (high-pass) and the high cut (low-pass).
    static constexpr int LowCutMarker = 31;
    static constexpr int HighCutMarker = 32;

    CurveMouseEditor(EditorHost& host, const pages::PageAreaControls& pages, CurveEdit& curveEdit,
                     PeqBandEditor& peq, CrossoverEditor& crossover);
    CurveMouseEditor(const CurveMouseEditor&) = delete;
    CurveMouseEditor& operator=(const CurveMouseEditor&) = delete;

    // x, y: the view's client coordinates.
    void fftDrawInAMouseDown(LMyFFTDrawHpLp6dB& view, Qt::MouseButton button, int x, int y);
    void fftDrawInAMouseMove(LMyFFTDrawHpLp6dB& view, int x, int y);
    void fftDrawInAMouseUp(LMyFFTDrawHpLp6dB& view);
    void tmMouseEqCurveTimer();

    OneShotTimer& MouseEqCurveTimer() { return tmMouseEqCurve; }

private:
    // Marker k of the view lies under (x, y): within the column window (scaled for the hover)
    // and within 2 dB of the band's gain as the table holds it. Only markers drawn on the view
    // count: the position of any other names no marker.
    bool UnderPointer(const LMyFFTDrawHpLp6dB& view, const CurvePointer& pointer, const TMyPEQType8& table,
                      int k, int x, int y, double scale) const;
    void Hover(LMyFFTDrawHpLp6dB& view, const CurvePointer& pointer, const TMyPEQType8& table, int x, int y);
    void BandStep(int channel, int band, const CurvePointer& pointer, int x, int y);
    void CrossoverStep(int channel, int marker, const CurvePointer& pointer, int x);
    void Connect(LMyFFTDrawHpLp6dB* view);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    CurveEdit& curveEdit;
    PeqBandEditor& peq;
    CrossoverEditor& crossover;
    // The last pointer position of a move, on whatever view: a move to the same place is
    // dropped.
    QPoint lastPointer{0, 0};
    OneShotTimer tmMouseEqCurve{QStringLiteral("tmMouseEqCurve")};
    // Receiver of the connections to the pages' views: they end with the editor.
    QObject receiver;
};

}  // namespace kt58
