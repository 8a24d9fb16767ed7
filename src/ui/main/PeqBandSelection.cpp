// Band selection on the nine channel pages: the band buttons, the table's selected row, the band
// panel's sliders and fields, and the selected band's readout on the response view.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "curves/CurveModels.h"
#include "curves/PeqBandValues.h"
#include "platform/BitmapButton.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <vector>

namespace kt58 {

namespace {

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// The table's selected row when no band is selected; no row shows it.
constexpr int NoBand = 15;

// The deselected panel: 19.7 Hz, 0 dB, Q 0.40.
constexpr double IdleFrequency = 19.7;
constexpr double IdleQ = 0.4;

// Bands are counted from 0 but the buttons from 1: band 0 of a channel is "rzbEq1" followed by
// that channel's suffix.
QString BandButtonName(int channel, int band)
{
    return QStringLiteral("rzbEq%1").arg(band + 1) + Suffix(channel);
}

void UpdatePage(Plot& plot)
{
    if (PlotView* view = plot.View()) view->UpdateCurvePage();
}

}  // namespace

void TfmMain::ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q)
{
    // While the program is already writing controls the panel is left as it stands. Since the flag
    // is down past this point, lowering it at the end restores its previous state.
    if (updating) return;
    const QString s = Suffix(channel);
    auto* freqBar = Find<TrackBar>(QStringLiteral("isEqFreq") + s);
    auto* qBar = Find<TrackBar>(QStringLiteral("isEqBw") + s);
    auto* gainBar = Find<TrackBar>(QStringLiteral("isEqGain") + s);
    auto* freqEdit = Find<ValueEdit>(QStringLiteral("cvdEqFreq") + s);
    auto* qEdit = Find<ValueEdit>(QStringLiteral("cvdEqBw") + s);
    auto* gainEdit = Find<ValueEdit>(QStringLiteral("cvdEqGain") + s);
    // Should any of the six controls be missing, none of them is touched.
    if (!freqBar || !qBar || !gainBar || !freqEdit || !qEdit || !gainEdit) return;

    // The sliders' own handlers must see the flag while they move.
    updating = true;
    freqBar->setPosition(FreqToIndex(freq));
    freqBar->setEnabled(enabled);
    freqEdit->setText(QString::fromStdString(FrequencyText(freq)));
    gainBar->setPosition(GainToBandGainCode(gain));
    gainBar->setEnabled(enabled);
    // The gain and Q texts are read back from the bars' positions, so a value a bar clamps is
    // shown as clamped. The frequency text comes from the requested value instead.
    gainEdit->setText(QString::fromStdString(BandGainText(gainBar->position())));
    qBar->setPosition(QToIndex(q));
    qBar->setEnabled(enabled);
    qEdit->setText(QString::fromStdString(QText(qBar->position())));
    updating = false;
}

void TfmMain::DeselectPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        auto* table = Find<TMyPEQType8>(QStringLiteral("peqPeq") + Suffix(ch));
        // A missing table or band button ends the whole loop, so the channels after it keep their
        // selection.
        if (!table) return;
        int band = table->GetNowIndex();
        // A row outside the channel's bands, such as -1 after an earlier deselect, falls back to
        // band 0's button.
        if (band < 0 || band >= BandCount(ch)) band = 0;
        auto* button = Find<BitmapButton>(BandButtonName(ch, band));
        if (!button) return;
        button->setDown(false);
        ShowPeqBandParams(ch, false, IdleFrequency, 0, IdleQ);
        table->SetNowIndex(NoBand);
        table->SetNowIndex(-1);
        Plot& plot = curves->PlotAt(ch);
        // The readout is redrawn at the idle Q. Then the channel's sum is redrawn and its view
        // repainted.
        plot.DrawParameter(1, 0, 0, float(IdleQ), false);
        plot.DrawSum(ch);
        UpdatePage(plot);
    }
}

void TfmMain::SelectFirstPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        auto* table = Find<TMyPEQType8>(QStringLiteral("peqPeq") + Suffix(ch));
        auto* button = Find<BitmapButton>(BandButtonName(ch, 0));
        if (!table || !button) return;
        button->setDown(true);
        // The panel and readout take band 0's values from the table as it holds them, not from the
        // model.
        const double freq = table->GetFreqValue(0);
        const double gain = table->GetGainValue(0);
        const double q = table->GetQValue(0);
        const int type = table->GetTypeValue(0);
        table->SetNowIndex(0);
        ShowPeqBandParams(ch, true, freq, gain, q);
        Plot& plot = curves->PlotAt(ch);
        plot.DrawBlock(0, float(gain), Plot::NumberedCircle);
        plot.DrawParameter(type, 0, float(gain), float(q), true);
        plot.DrawSum(ch);
        UpdatePage(plot);
    }
}

void TfmMain::DrawPeqCurve(int channel)
{
    // An invalid channel or a missing table draws nothing.
    if (!IsValidChannel(channel)) return;
    auto* table = Find<TMyPEQType8>(QStringLiteral("peqPeq") + Suffix(channel));
    if (!table) return;
    std::vector<PeqBandValues> bands;
    // One record is made per table row in row order. Bypassed rows are passed with their bypass
    // flag rather than left out.
    for (int row = 0; row < table->GetChannelNumber(); ++row) {
        PeqBandValues band;
        band.freq = table->GetFreqValue(row);
        band.gain = table->GetGainValue(row);
        band.q = table->GetQValue(row);
        band.type = table->GetTypeValue(row);
        band.bypass = table->GetBypassValue(row);
        bands.push_back(band);
    }
    curves->DrawPeqCurve(channel, bands);
}

}  // namespace kt58
