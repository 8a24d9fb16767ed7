/*
 * Draws transfer curves on the gate, compressor and limiter charts from the page controls'
 * positions: threshold positions are half decibels, knee positions whole decibels. Each draw
 * replaces the curve series' points and the single marker point, then writes the channel into the
 * chart header. The Draw*Curve methods also set the page meter header and store the page channel.
 * Compressor and limiter redraws can be deferred: the Schedule methods store the output and arm a
 * one-shot timer, whose handler draws whichever output was stored last. RetitleCharts rewrites
 * only the headers, from the stored channels.
 */
#include "editors/DynamicsEditor.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "editors/EditorHost.h"
#include "editors/pages/PageAreaControls.h"
#include "editors/pages/PageBuilders.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"

#include <algorithm>

namespace kt58 {

namespace {

constexpr int GateCurvePoints = 3;

// The threshold marker sits just right of and below the knee's corner.
void PutMarker(TransferChart& chart, double threshold)
{
    // Series 1 holds only the marker. Its one point is replaced by a point 0.2 dB right of and 0.4
    // dB below the threshold on the unity line.
    chart.deletePoints(1, 1);
    chart.addXY(1, threshold + 0.2, threshold - 0.4);
}

// Outputs are numbered from 1, counted after the inputs.
QString OutputDigit(int channel) { return QString::number(channel - InputCount + 1); }

}  // namespace

DynamicsEditor::DynamicsEditor(EditorHost& host_, const pages::PageAreaControls& pages_)
    : host(host_), pages(pages_)
{
    QObject::connect(&tmCompDisp, &QTimer::timeout, &connections, [this] { tmCompDispTimer(); });
    QObject::connect(&tmLimitDisp, &QTimer::timeout, &connections, [this] { tmLimitDispTimer(); });
}

void DynamicsEditor::PutStartupShapes()
{
    pages::PutStartupShape(*pages.comp.chart, pages::TransferChartKind::Comp);
    pages::PutStartupShape(*pages.gate.chart, pages::TransferChartKind::Gate);
    pages::PutStartupShape(*pages.limit.chart, pages::TransferChartKind::Limit);
}

void DynamicsEditor::DrawCompCurve(int channel)
{
    if (!IsOutput(channel)) return;
    const pages::DynamicsChannelControls& controls = pages.comp.channels[std::size_t(channel)];
    const UpDown& ratio = *controls.ratio.upDown;
    const double t = controls.threshold.bar->position() * 0.5;
    const double k = controls.knee.upDown->position();
    double above = 0;  // rise from the threshold to the right edge (+20 dB)
    double atKnee = 0;
    // At the up-down's top ("Limit") the curve stays flat above the knee.
    if (ratio.position() != ratio.maximum()) {
        // The index is held inside the ratio table in case the up-down's range reaches past it.
        const int index = std::clamp(ratio.position(), 0, SharedDefinitions::RatioCount - 1);
        const double r = SharedDefinitions::RatioValues[std::size_t(index)];
        // Example: threshold position -40 gives t = -20 dB. With a knee of 2 and a ratio of 4,
        // above = 40 / 4 = 10 and atKnee = 0.5. The points from right to left are then (20, -10),
        // (-18, -19.5), (-22, -22) and (-100, -100), with unity gain below the knee.
        above = (20 - t) / r;
        atKnee = k / r;
    }
    ShowOutputCurve(pages.comp, channel, {{{20, t + above}, {t + k, t + atKnee}, {t - k, t - k}, {-100, -100}}}, t,
                    QStringLiteral("SID_COMP"));
    // The channel is stored after drawing, so RetitleCharts later names the output just drawn.
    compChannel = channel;
}

void DynamicsEditor::DrawLimitCurve(int channel)
{
    if (!IsOutput(channel)) return;
    const pages::DynamicsChannelControls& controls = pages.limit.channels[std::size_t(channel)];
    const double t = controls.threshold.bar->position() * 0.5;
    const double k = controls.knee.upDown->position();
    // A hard ceiling at the threshold above the knee.
    ShowOutputCurve(pages.limit, channel, {{{20, t}, {t + k, t}, {t - k, t - k}, {-100, -100}}}, t,
                    QStringLiteral("SID_LIMIT"));
    limitChannel = channel;
}

void DynamicsEditor::ShowOutputCurve(const pages::DynamicsPageControls& page, int channel,
                                     const std::array<QPointF, OutputCurvePoints>& curve, double threshold,
                                     const QString& titleKey)
{
    TransferChart& chart = *page.chart;
    // All four old points are removed before the four new ones go in, so the series keeps exactly
    // four.
    chart.deletePoints(0, OutputCurvePoints);
    for (const QPointF& point : curve) chart.addXY(0, point.x(), point.y());
    PutMarker(chart, threshold);
    const QString output = QStringLiteral("Out ") + OutputDigit(channel);
    page.lbName->setText(output + QStringLiteral("  ") + host.Translate(titleKey));
    page.pageMeter.lbHead->setText(output);
}

void DynamicsEditor::DrawGateCurve(int input)
{
    if (!IsInput(input)) return;
    DrawGateChartOf(input);
    pages.gate.pageMeter.lbHead->setText(QStringLiteral("In ") + QChar('A' + input));
    gateChannel = input;
}

void DynamicsEditor::DrawGateChartOf(int input)
{
    if (!IsInput(input)) return;
    TransferChart& chart = *pages.gate.chart;
    const double t = pages.gate.channels[std::size_t(input)].threshold.bar->position() * 0.5;
    chart.deletePoints(0, GateCurvePoints);
    // Unity gain above the threshold, then a vertical drop at t to -100 dB.
    chart.addXY(0, 20, 20);
    chart.addXY(0, t, t);
    chart.addXY(0, t, -100);
    PutMarker(chart, t);
    pages.gate.lbName->setText(QStringLiteral("In ") + QChar('A' + input) + QStringLiteral("  ") +
                               host.Translate(QStringLiteral("SID_GATE")));
}

void DynamicsEditor::ScheduleCompDraw(int output)
{
    // Each call overwrites the stored output, so the pending draw serves only the last output
    // scheduled.
    compDispChannel = output;
    // A burst keeps the run already due rather than putting it off.
    tmCompDisp.setEnabled(true);
}

void DynamicsEditor::ScheduleLimitDraw(int output)
{
    limitDispChannel = output;
    tmLimitDisp.setEnabled(true);
}

void DynamicsEditor::tmCompDispTimer()
{
    // The timer is stopped before drawing, so a schedule made afterwards arms a fresh run.
    tmCompDisp.setEnabled(false);
    DrawCompCurve(compDispChannel);
}

void DynamicsEditor::tmLimitDispTimer()
{
    tmLimitDisp.setEnabled(false);
    DrawLimitCurve(limitDispChannel);
}

void DynamicsEditor::RetitleCharts()
{
    pages.gate.lbName->setText(QStringLiteral("In ") + QChar('A' + gateChannel) + QStringLiteral("  ") +
                               host.Translate(QStringLiteral("SID_GATE")));
    // Channel minus 2 gives the output number, so the default channel 3 reads "Out 1".
    pages.comp.lbName->setText(QStringLiteral("Out %1  ").arg(compChannel - 2) + host.Translate(QStringLiteral("SID_COMP")));
    pages.limit.lbName->setText(QStringLiteral("Out %1  ").arg(limitChannel - 2) + host.Translate(QStringLiteral("SID_LIMIT")));
}

}  // namespace kt58
