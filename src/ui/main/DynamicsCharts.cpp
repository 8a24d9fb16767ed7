// The transfer-curve charts of the Comp and Limit pages, drawn from an output's controls (not
// from the model). Levels are in dB: x the input level, y the output level.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"

#include <algorithm>

namespace kt58 {

namespace {

constexpr int CurvePoints = 4;

// The threshold marker sits just right of and below the knee's corner.
void PutMarker(TransferChart& chart, double threshold)
{
    chart.deletePoints(1, 1);
    chart.addXY(1, threshold + 0.2, threshold - 0.4);
}

QString OutputDigit(int channel) { return QString::number(channel - InputCount + 1); }

}  // namespace

void TfmMain::DrawCompCurve(int channel)
{
    if (!IsOutput(channel)) return;
    const QString d = OutputDigit(channel);
    auto* thresholdBar = Find<TrackBar>(QStringLiteral("isCompThresholdOut") + d);
    auto* knee = Find<UpDown>(QStringLiteral("udCompKneeOut") + d);
    auto* ratio = Find<UpDown>(QStringLiteral("udCompRatioOut") + d);
    auto* chart = Find<TransferChart>(QStringLiteral("ipComp"));
    auto* name = Find<Label>(QStringLiteral("lbCompName"));
    auto* head = Find<Label>(QStringLiteral("lbHeadCompOut"));
    if (!thresholdBar || !knee || !ratio || !chart || !name || !head) return;

    const double t = thresholdBar->position() * 0.5;
    const double k = knee->position();
    double above = 0;  // rise from the threshold to the right edge (+20 dB)
    double atKnee = 0;
    // At the up-down's top ("Limit") the curve stays flat above the knee.
    if (ratio->position() != ratio->maximum()) {
        const int index = std::clamp(ratio->position(), 0, SharedDefinitions::RatioCount - 1);
        const double r = SharedDefinitions::RatioValues[std::size_t(index)];
        above = (20 - t) / r;
        atKnee = k / r;
    }
    chart->deletePoints(0, CurvePoints);
    chart->addXY(0, 20, t + above);
    chart->addXY(0, t + k, t + atKnee);
    chart->addXY(0, t - k, t - k);
    chart->addXY(0, -100, -100);
    PutMarker(*chart, t);
    name->setText(QStringLiteral("Out ") + d + QStringLiteral("  ") + Translate(QStringLiteral("SID_COMP")));
    head->setText(QStringLiteral("Out ") + d);
    compChannel = channel;
}

void TfmMain::DrawLimitCurve(int channel)
{
    if (!IsOutput(channel)) return;
    const QString d = OutputDigit(channel);
    auto* thresholdBar = Find<TrackBar>(QStringLiteral("isLimitThresholdOut") + d);
    auto* knee = Find<UpDown>(QStringLiteral("udLimitKneeOut") + d);
    auto* chart = Find<TransferChart>(QStringLiteral("ipLimit"));
    auto* name = Find<Label>(QStringLiteral("lbLimitName"));
    auto* head = Find<Label>(QStringLiteral("lbHeadLimitOut"));
    if (!thresholdBar || !knee || !chart || !name || !head) return;

    const double t = thresholdBar->position() * 0.5;
    const double k = knee->position();
    // A hard ceiling at the threshold above the knee.
    chart->deletePoints(0, CurvePoints);
    chart->addXY(0, 20, t);
    chart->addXY(0, t + k, t);
    chart->addXY(0, t - k, t - k);
    chart->addXY(0, -100, -100);
    PutMarker(*chart, t);
    name->setText(QStringLiteral("Out ") + d + QStringLiteral("  ") + Translate(QStringLiteral("SID_LIMIT")));
    head->setText(QStringLiteral("Out ") + d);
    limitChannel = channel;
}

}  // namespace kt58
