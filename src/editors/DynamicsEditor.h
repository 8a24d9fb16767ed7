#pragma once

#include "platform/OneShotTimer.h"

#include <QPointF>
#include <QString>

#include <array>

namespace kt58 {

class EditorHost;
namespace pages {
struct DynamicsPageControls;
struct PageAreaControls;
}  // namespace pages

// The gate, compressor and limiter pages: which channel each page's transfer-curve chart shows,
// and the charts drawn from that channel's controls (not from the model). Levels are in dB: x
// the input level, y the output level.
class DynamicsEditor {
public:
    DynamicsEditor(EditorHost& host, const pages::PageAreaControls& pages);

    // The charts as they are before a channel is drawn on them.
    void PutStartupShapes();
    // The Comp and Limit pages' charts from an output's controls; the page then shows it.
    void DrawCompCurve(int channel);
    void DrawLimitCurve(int channel);
    // An input's gate on the Gate page's chart, named in its header, without making it the
    // page's channel (its page meter and header label stay).
    void DrawGateChartOf(int input);
    // The three chart headers for the channels shown, in the current language.
    void RetitleCharts();

    int GateChannel() const { return gateChannel; }
    int CompChannel() const { return compChannel; }
    int LimitChannel() const { return limitChannel; }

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
    OneShotTimer tmCompDisp{QStringLiteral("tmCompDisp")};
    OneShotTimer tmLimitDisp{QStringLiteral("tmLimitDisp")};
};

}  // namespace kt58
