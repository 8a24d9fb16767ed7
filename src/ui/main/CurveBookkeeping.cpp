// Overlay copies of other channels' totals on the channel pages and the Gain page, and the
// level meters' reset.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "curves/views/LProgressBar.h"
#include "curves/PlotView.h"
#include "model/LUnitControl.h"
#include "platform/PowerButton.h"

namespace kt58 {

namespace {

// A channel's mark in the overlay buttons' names: the input letter or the output digit.
QString ChannelMark(int channel)
{
    // Channel 0 gives "A" and later inputs the following letters; the first output, at channel
    // InputCount, gives "1".
    return IsInput(channel) ? QString(QChar('A' + channel)) : QString::number(channel - InputCount + 1);
}

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// Where page p keeps its overlay of channel k: inputs 39 + k, outputs 36 + k (39..44).
int OverlaySlot(int channel) { return IsInput(channel) ? 39 + channel : 36 + channel; }

// Only a plot that currently has a view is redrawn.
void UpdatePage(Plot& plot)
{
    if (PlotView* view = plot.View()) view->UpdateCurvePage();
}

}  // namespace

void TfmMain::RefreshGainPageCurves()
{
    Plot& inputs = curves->PlotAt(CurveModels::GainInputsPlot);
    Plot& outputs = curves->PlotAt(CurveModels::GainOutputsPlot);
    // The totals are copied into the Gain page before any section is drawn there.
    curves->CopyTotalsToGainPage();
    for (int k = 0; k < ChannelCount; ++k) {
        auto* show = Find<PowerButton>(QStringLiteral("vrbShow") + ChannelMark(k) + QStringLiteral("Gain"));
        // A missing button ends the refresh early, so later channels and both page redraws are
        // skipped.
        if (!show) return;
        // Slots 9 and 10 of the dirty masks belong to the Gain page's input and output plots;
        // slots 0..8 belong to the channel pages.
        std::uint32_t& mask = overlayDirty[IsInput(k) ? 9 : 10];
        const std::uint32_t bit = 1u << k;
        // A channel is drawn only when its show button is on and its bit is set. The bit is
        // cleared only when the channel is drawn, so a hidden channel stays pending until it is
        // shown.
        if (show->isActive() && (mask & bit)) {
            mask &= ~bit;
            (IsInput(k) ? inputs : outputs).DrawSection(k, SharedDefinitions::CurveColours[std::size_t(k)]);
        }
    }
    UpdatePage(inputs);
    UpdatePage(outputs);
}

void TfmMain::RefreshChannelOverlays(int page)
{
    if (!IsValidChannel(page)) return;
    Plot& plot = curves->PlotAt(page);
    std::uint32_t& mask = overlayDirty[std::size_t(page)];
    // Only channels on the page's own side, inputs or outputs, are overlaid, and the page's own
    // channel is skipped.
    for (int k = SideBase(page); k < SideBase(page) + SideCount(page); ++k) {
        if (k == page) continue;
        auto* show = Find<PowerButton>(QStringLiteral("vrbShow") + ChannelMark(k) + Suffix(page));
        if (!show) return;
        const std::uint32_t bit = 1u << k;
        if (!(mask & bit)) continue;
        mask &= ~bit;
        // The copy is taken whenever the bit is set, even while the channel is hidden, so the
        // overlay holds current data when its button is turned on later.
        plot.Section(OverlaySlot(k)).AssignResponse(curves->PlotAt(k).Section(Plot::TotalSlot).Resp());
        if (show->isActive()) plot.DrawSection(OverlaySlot(k), SharedDefinitions::CurveColours[std::size_t(k)]);
    }
    UpdatePage(plot);
}

void TfmMain::ClearLevelMeters()
{
    QStringList names;
    for (int ch = 0; ch < InputCount; ++ch) {
        const QString s = Suffix(ch);
        names << QStringLiteral("pbLevel") + s << QStringLiteral("pbLevelBackup") + s << QStringLiteral("pbLevelGate") + s;
    }
    for (int ch = InputCount; ch < ChannelCount; ++ch) {
        const QString s = Suffix(ch);
        for (const char* stem : {"pbLevel", "pbLevelBackup", "pbLevelComp", "pbLevelLimit", "pbLimit", "pbLimitBackup",
                                 "pbLimitComp", "pbLimitLimit"})
            names << QString::fromLatin1(stem) + s;
    }
    names << QStringLiteral("pbLevelGateIn") << QStringLiteral("pbLevelCompOut") << QStringLiteral("pbLevelLimitOut")
          << QStringLiteral("pbLimitCompOut") << QStringLiteral("pbLimitLimitOut");
    for (const QString& name : names) {
        auto* meter = Find<LProgressBar>(name);
        // A missing meter stops the clearing of the remaining ones.
        if (!meter) return;
        meter->SetPosition(0);
    }
}

}  // namespace kt58
