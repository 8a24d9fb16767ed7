#pragma once

#include "platform/OneShotTimer.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <array>


namespace kt58 {

class EditorHost;
namespace pages {
struct DynamicsPageControls;
struct PageAreaControls;
}  // namespace pages

// The transfer-curve charts of the gate, compressor and limiter pages: which channel each
// chart shows (its page meter follows it too), the charts drawn from that channel's controls
// (not from the model), and the deferred redraws of the compressor and limiter charts. Levels
// are in dB: x the input level, y the output level. The curve of a chart always holds four
// points (compressor, limiter) or three (gate), its threshold marker one. GUI thread only.
class DynamicsEditor {
public:
    DynamicsEditor(EditorHost& host, const pages::PageAreaControls& pages);

    // The charts as they are before a channel is drawn on them.
    void PutStartupShapes();
    // The Comp and Limit pages' charts from an output's controls, named in the chart and page
    // meter headers; the page then shows that output. Any other channel changes nothing.
    void DrawCompCurve(int channel);
    void DrawLimitCurve(int channel);
    // The same for an input's gate on the Gate page.
    void DrawGateCurve(int input);
    // An input's gate on the Gate page's chart, named in its header, without making it the
    // page's channel (its page meter and header label stay).
    void DrawGateChartOf(int input);
    // The three chart headers for the channels shown, in the current language.
    void RetitleCharts();

    // A compressor or limiter change: the output's chart is drawn 1 ms later, once for a burst
    // of changes, for the output written last and from the controls as they are then.
    void ScheduleCompDraw(int output);
    void ScheduleLimitDraw(int output);
    // The timers' handlers: stop, then draw.
    void tmCompDispTimer();
    void tmLimitDispTimer();

    int GateChannel() const { return gateChannel; }
    int CompChannel() const { return compChannel; }
    int LimitChannel() const { return limitChannel; }
    // A change handler makes its channel the page's channel before the chart is redrawn.
    void SetGateChannel(int input) { gateChannel = input; }
    void SetCompChannel(int output) { compChannel = output; }
    void SetLimitChannel(int output) { limitChannel = output; }

    // The compressor and limiter charts' 1 ms redraw timers.
    OneShotTimer& CompDispTimer() { return tmCompDisp; }
    OneShotTimer& LimitDispTimer() { return tmLimitDisp; }

private:
    static constexpr int OutputCurvePoints = 4;

    // An output's curve and threshold marker on its page's chart, the output named in the
    // page's headers.
    void ShowOutputCurve(const pages::DynamicsPageControls& page, int channel,
                         const std::array<QPointF, OutputCurvePoints>& curve, double threshold, const QString& titleKey);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    int gateChannel = 0;   // InA
    int compChannel = 3;   // Out1
    int limitChannel = 3;  // Out1
    int compDispChannel = 3;
    int limitDispChannel = 3;
    OneShotTimer tmCompDisp{QStringLiteral("tmCompDisp")};
    OneShotTimer tmLimitDisp{QStringLiteral("tmLimitDisp")};
    // Receiver of the timer connections: they end with this editor.
    QObject connections;
};

}  // namespace kt58
