#include "editors/PeqBandEditor.h"

#include "common/Channels.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "curves/CurveModels.h"
#include "curves/PeqBandValues.h"
#include "curves/PlotView.h"
#include "editors/EditorHost.h"
#include "editors/pages/PageAreaControls.h"
#include "platform/BitmapButton.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <vector>

namespace kt58 {

namespace {

// The deselected panel: 19.7 Hz, 0 dB, Q 0.40.
constexpr double IdleFrequency = 19.7;
constexpr double IdleQ = 0.4;

void UpdatePage(Plot& plot)
{
    if (PlotView* view = plot.View()) view->UpdateCurvePage();
}

}  // namespace

PeqBandEditor::PeqBandEditor(EditorHost& host_, const pages::PageAreaControls& pages_) : host(host_), pages(pages_) {}

void PeqBandEditor::ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q)
{
    if (host.IsUpdating() || !IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    host.SetUpdating(true);
    page.isEqFreq->setPosition(FreqToIndex(freq));
    page.isEqFreq->setEnabled(enabled);
    page.cvdEqFreq->setText(QString::fromStdString(FrequencyText(freq)));
    page.isEqGain->setPosition(GainToBandGainCode(gain));
    page.isEqGain->setEnabled(enabled);
    page.cvdEqGain->setText(QString::fromStdString(BandGainText(page.isEqGain->position())));
    page.isEqBw->setPosition(QToIndex(q));
    page.isEqBw->setEnabled(enabled);
    page.cvdEqBw->setText(QString::fromStdString(QText(page.isEqBw->position())));
    host.SetUpdating(false);
}

void PeqBandEditor::DeselectPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
        int band = page.peqPeq->GetNowIndex();
        if (band < 0 || band >= BandCount(ch)) band = 0;
        page.rzbEq[std::size_t(band)]->setDown(false);
        ShowPeqBandParams(ch, false, IdleFrequency, 0, IdleQ);
        page.peqPeq->SetNowIndex(NoBand);
        page.peqPeq->SetNowIndex(-1);
        Plot& plot = host.Curves().PlotAt(ch);
        plot.DrawParameter(1, 0, 0, float(IdleQ), false);
        plot.DrawSum(ch);
        UpdatePage(plot);
    }
}

void PeqBandEditor::SelectFirstPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
        TMyPEQType8& table = *page.peqPeq;
        page.rzbEq[0]->setDown(true);
        const double freq = table.GetFreqValue(0);
        const double gain = table.GetGainValue(0);
        const double q = table.GetQValue(0);
        const int type = table.GetTypeValue(0);
        table.SetNowIndex(0);
        ShowPeqBandParams(ch, true, freq, gain, q);
        Plot& plot = host.Curves().PlotAt(ch);
        plot.DrawBlock(0, float(gain), Plot::NumberedCircle);
        plot.DrawParameter(type, 0, float(gain), float(q), true);
        plot.DrawSum(ch);
        UpdatePage(plot);
    }
}

void PeqBandEditor::DrawPeqCurve(int channel)
{
    if (!IsValidChannel(channel)) return;
    const TMyPEQType8& table = *pages.channels[std::size_t(channel)].peqPeq;
    std::vector<PeqBandValues> bands;
    for (int row = 0; row < table.GetChannelNumber(); ++row) {
        PeqBandValues band;
        band.freq = table.GetFreqValue(row);
        band.gain = table.GetGainValue(row);
        band.q = table.GetQValue(row);
        band.type = table.GetTypeValue(row);
        band.bypass = table.GetBypassValue(row);
        bands.push_back(band);
    }
    host.Curves().DrawPeqCurve(channel, bands);
}

}  // namespace kt58
