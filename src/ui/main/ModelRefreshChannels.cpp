// The rows of the channel blocks of the refresh from the model: each writes one family of
// controls of one channel from the model, reading texts back from the positions the controls
// took (a track bar or up-down clamps a code outside its range).
#include "ui/main/ModelRefresh.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"
#include "ui/main/ControlTexts.h"
#include "ui/main/LinkSelectionPanel.h"
#include "ui/main/TfmMain.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

constexpr int MaxFrequencyIndex = 300;
constexpr int MaxBandGainCode = 240;
constexpr int MaxQIndex = sd::QIndexCount - 1;
constexpr int MaxBandType = sd::PeqTypeCount - 1;
constexpr int GateCurvePoints = 3;
constexpr int KnobLineStart = 40;  // knob Left at delay 0
constexpr int KnobLineMargin = 90;  // line width the knob cannot travel
const QColor ButtonFace{240, 240, 240};  // the system's button-face colour

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// Sets a track bar or up-down and gives the position it took.
int Place(TrackBar& bar, int position)
{
    bar.setPosition(position);
    return bar.position();
}

int Place(UpDown& upDown, int position)
{
    upDown.setPosition(position);
    return upDown.position();
}

}  // namespace

void ModelRefresh::ChannelName(int channel)
{
    const QString s = Suffix(channel);
    auto* label = Need<Label>(QStringLiteral("lbMatrixChName") + s);
    auto* page = Need<BitmapButton>(QStringLiteral("rzbMenu") + s);
    if (!complete) return;
    const QString name = texts::NameText(model.GetChannelName(channel));
    label->setText(name);
    page->setHint(name);
}

void ModelRefresh::GeqSliders(int input)
{
    const QString s = Suffix(input);
    std::array<TrackBar*, sd::GeqBandCount> bars{};
    std::array<Label*, sd::GeqBandCount> labels{};
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        const QString nn = QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0'));
        bars[std::size_t(band)] = Need<TrackBar>(QStringLiteral("isGeqCh") + nn + s);
        labels[std::size_t(band)] = Need<Label>(QStringLiteral("lbGeqGainCh") + nn + s);
    }
    if (!complete) return;
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        const int p = Place(*bars[std::size_t(band)], model.GetGeqBand(input, band));
        labels[std::size_t(band)]->setText(texts::GeqGain(p));
    }
}

void ModelRefresh::BandTable(int channel)
{
    auto* table = Need<TMyPEQType8>(QStringLiteral("peqPeq") + Suffix(channel));
    if (!complete) return;
    // The table's change notifications during the fill refer to row 0.
    table->SetNowIndex(0);
    for (int band = 0; band < BandCount(channel); ++band) {
        const PeqBandRecord r = model.GetPeqBand(channel, band);
        // The table keeps whatever it is given, so codes are brought into the ranges of its
        // columns here, as the curve engine brings them for the curves.
        const float freq = float(IndexToFreq(std::min<int>(r.frequency, MaxFrequencyIndex)));
        const double gain = BandGainCodeToGain(std::min<int>(r.gain, MaxBandGainCode));
        const int q = std::min<int>(r.q, MaxQIndex);
        const int type = std::min<int>(r.type, MaxBandType);
        table->SetEqParamValue(band, freq, q, gain, type, model.IsPeqBandBypassed(channel, band));
    }
}

void ModelRefresh::Gate(int input)
{
    const QString s = Suffix(input);
    auto* threshold = Need<TrackBar>(QStringLiteral("isGateThreshold") + s);
    auto* thresholdEdit = Need<ValueEdit>(QStringLiteral("cvdGateThreshold") + s);
    auto* attack = Need<TrackBar>(QStringLiteral("isGateAttack") + s);
    auto* attackEdit = Need<ValueEdit>(QStringLiteral("cvdGateAttack") + s);
    auto* release = Need<TrackBar>(QStringLiteral("isGateRelease") + s);
    auto* releaseEdit = Need<ValueEdit>(QStringLiteral("cvdGateRelease") + s);
    auto* hold = Need<TrackBar>(QStringLiteral("isGateHold") + s);
    auto* holdEdit = Need<ValueEdit>(QStringLiteral("cvdGateHold") + s);
    if (!complete) return;
    const GateRecord r = model.GetGate(input);
    // The threshold code is the bar's position less its minimum (-180, half decibels).
    thresholdEdit->setText(texts::Threshold(Place(*threshold, r.threshold + threshold->minimum())));
    attackEdit->setText(texts::GateTime(Place(*attack, r.attack)));
    releaseEdit->setText(texts::GateTime(Place(*release, r.release)));
    holdEdit->setText(texts::GateTime(Place(*hold, r.hold)));
}

void ModelRefresh::GateChart()
{
    auto* threshold = Need<TrackBar>(QStringLiteral("isGateThresholdInA"));
    auto* chart = Need<TransferChart>(QStringLiteral("ipGate"));
    auto* name = Need<Label>(QStringLiteral("lbGateName"));
    if (!complete) return;
    // InA's gate as the gate editor draws it, without making InA the page's channel.
    const double t = threshold->position() * 0.5;
    chart->deletePoints(0, GateCurvePoints);
    chart->addXY(0, 20, 20);
    chart->addXY(0, t, t);
    chart->addXY(0, t, -100);
    chart->deletePoints(1, 1);
    chart->addXY(1, t + 0.2, t - 0.4);
    name->setText(QStringLiteral("In A  ") + window.Translate(QStringLiteral("SID_GATE")));
}

void ModelRefresh::Crossover(int channel, bool highPass)
{
    // The low cut is the high-pass filter, the high cut the low-pass one.
    const QString stem = highPass ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    const QString s = Suffix(channel);
    auto* bar = Need<TrackBar>(QStringLiteral("is") + stem + QStringLiteral("Freq") + s);
    auto* edit = Need<ValueEdit>(QStringLiteral("cvd") + stem + QStringLiteral("Freq") + s);
    auto* slope = Need<DropDownList>(QStringLiteral("rzc") + stem + QStringLiteral("Slop") + s);
    auto* bypass = Need<BitmapButton>(QStringLiteral("rzb") + stem + QStringLiteral("Bypass") + s);
    if (!complete) return;
    const CrossoverRecord r = model.GetCrossover(channel);
    const int index = highPass ? r.highPassFrequency : r.lowPassFrequency;
    const int type = highPass ? r.highPassType : r.lowPassType;
    edit->setText(texts::CrossoverFrequency(Place(*bar, index)));
    if (type == 0) {
        // Bypassed: the list keeps its slope for when the filter is switched on again.
        bypass->setDown(true);
        return;
    }
    // Slope codes past the list take its last (steepest) item, as the curve engine does.
    slope->setCurrentIndex(std::min(type, slope->count()) - 1);
    bypass->setDown(false);
}

void ModelRefresh::Routing(int channel)
{
    const QString s = Suffix(channel);
    std::array<BitmapButton*, InputCount> buttons{};
    for (int input = 0; input < InputCount; ++input)
        buttons[std::size_t(input)] =
            Need<BitmapButton>(QStringLiteral("rzb") + QChar('A' + input) + QStringLiteral("Matrix") + s);
    if (!complete) return;
    const std::uint16_t mask = model.GetMatrixMask(channel);
    for (int input = 0; input < InputCount; ++input) buttons[std::size_t(input)]->setDown(mask & (1u << input));
}

void ModelRefresh::MixLevels(int channel)
{
    const QString s = Suffix(channel);
    std::array<UpDown*, InputCount> upDowns{};
    std::array<ValueEdit*, InputCount> edits{};
    for (int input = 0; input < InputCount; ++input) {
        const QChar x('A' + input);
        upDowns[std::size_t(input)] = Need<UpDown>(QStringLiteral("udMixGain") + x + s);
        edits[std::size_t(input)] = Need<ValueEdit>(QStringLiteral("cvd") + x + QStringLiteral("Matrix") + s);
    }
    if (!complete) return;
    for (int input = 0; input < InputCount; ++input) {
        UpDown& upDown = *upDowns[std::size_t(input)];
        // The level code is the up-down's position less its minimum (-280). The mix editor
        // writes the text when the position changes; written here too, it is right either way.
        const int p = Place(upDown, model.GetMixLevel(channel, input) + upDown.minimum());
        edits[std::size_t(input)]->setText(texts::Level(p));
    }
}

void ModelRefresh::Compressor(int channel)
{
    const QString s = Suffix(channel);
    auto* threshold = Need<TrackBar>(QStringLiteral("isCompThreshold") + s);
    auto* thresholdEdit = Need<ValueEdit>(QStringLiteral("cvdCompThreshold") + s);
    auto* ratio = Need<UpDown>(QStringLiteral("udCompRatio") + s);
    auto* ratioEdit = Need<ValueEdit>(QStringLiteral("cvdCompRatio") + s);
    auto* attack = Need<TrackBar>(QStringLiteral("isCompAttack") + s);
    auto* attackEdit = Need<ValueEdit>(QStringLiteral("cvdCompAttack") + s);
    auto* release = Need<TrackBar>(QStringLiteral("isCompRelease") + s);
    auto* releaseEdit = Need<ValueEdit>(QStringLiteral("cvdCompRelease") + s);
    auto* knee = Need<UpDown>(QStringLiteral("udCompKnee") + s);
    auto* kneeEdit = Need<ValueEdit>(QStringLiteral("cvdCompKnee") + s);
    if (!complete) return;
    const CompressorRecord r = model.GetCompressor(channel);
    thresholdEdit->setText(texts::Threshold(Place(*threshold, r.threshold + threshold->minimum())));
    // A ratio index past the up-down's top shows as its top, "Limit".
    ratioEdit->setText(texts::Ratio(Place(*ratio, r.ratio)));
    attackEdit->setText(texts::DynamicsTime(Place(*attack, r.attack)));
    releaseEdit->setText(texts::DynamicsTime(Place(*release, r.release)));
    kneeEdit->setText(texts::Knee(Place(*knee, r.knee)));
}

void ModelRefresh::Limiter(int channel)
{
    const QString s = Suffix(channel);
    auto* threshold = Need<TrackBar>(QStringLiteral("isLimitThreshold") + s);
    auto* thresholdEdit = Need<ValueEdit>(QStringLiteral("cvdLimitThreshold") + s);
    auto* attack = Need<TrackBar>(QStringLiteral("isLimitAttack") + s);
    auto* attackEdit = Need<ValueEdit>(QStringLiteral("cvdLimitAttack") + s);
    auto* release = Need<TrackBar>(QStringLiteral("isLimitRelease") + s);
    auto* releaseEdit = Need<ValueEdit>(QStringLiteral("cvdLimitRelease") + s);
    auto* knee = Need<UpDown>(QStringLiteral("udLimitKnee") + s);
    auto* kneeEdit = Need<ValueEdit>(QStringLiteral("cvdLimitKnee") + s);
    if (!complete) return;
    const LimiterRecord r = model.GetLimiter(channel);
    thresholdEdit->setText(texts::Threshold(Place(*threshold, r.threshold + threshold->minimum())));
    attackEdit->setText(texts::DynamicsTime(Place(*attack, r.attack)));
    releaseEdit->setText(texts::DynamicsTime(Place(*release, r.release)));
    kneeEdit->setText(texts::Knee(Place(*knee, r.knee)));
}

void ModelRefresh::Gain(int channel)
{
    const QString s = Suffix(channel);
    auto* bar = Need<TrackBar>(QStringLiteral("isGain") + s);
    auto* twin = Need<TrackBar>(QStringLiteral("isGainBackup") + s);
    auto* edit = Need<ValueEdit>(QStringLiteral("cvdGain") + s);
    auto* twinEdit = Need<ValueEdit>(QStringLiteral("cvdGainBackup") + s);
    if (!complete) return;
    // The level code is the bar's position less its minimum (-280); the Gain page's twin follows.
    const int p = Place(*twin, Place(*bar, model.GetGain(channel) + bar->minimum()));
    edit->setText(texts::Level(p));
    twinEdit->setText(texts::Level(p));
}

void ModelRefresh::Polarity(int channel)
{
    const QString s = Suffix(channel);
    auto* phase = Need<BitmapButton>(QStringLiteral("rzbPhase") + s);
    auto* twin = Need<BitmapButton>(QStringLiteral("rzbPhaseBackup") + s);
    if (!complete) return;
    phase->setDown(model.GetPolarity(channel));
    twin->setDown(phase->isDown());
    const QString caption =
        window.Translate(phase->isDown() ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    phase->setCaption(caption);
    twin->setCaption(caption);
}

void ModelRefresh::Delay(int channel)
{
    const QString s = Suffix(channel);
    auto* bar = Need<TrackBar>(QStringLiteral("isDelay") + s);
    auto* knob = Need<QWidget>(QStringLiteral("imDelay") + s);  // the knob picture
    auto* line = Need<Label>(QStringLiteral("lbDelayLine") + s);
    if (!complete) return;
    const int samples = Place(*bar, model.GetDelay(channel));
    const long long travel = line->width() - KnobLineMargin;
    const int left = bar->maximum() > 0 ? int(samples * travel / bar->maximum()) + KnobLineStart : KnobLineStart;
    knob->move(left, knob->y());
}

void ModelRefresh::LinkColumn(int channel)
{
    if (!complete || !window.fmLinkSel) return;
    // Bits beyond the channel's side name no channel.
    const int sideBits = (1 << SideCount(channel)) - 1;
    window.fmLinkSel->SetColumn(channel, model.GetLinkMask(channel) & sideBits);
}

void ModelRefresh::Mute(int channel)
{
    const QString s = Suffix(channel);
    auto* mute = Need<BitmapButton>(QStringLiteral("rzbMute") + s);
    auto* twin = Need<BitmapButton>(QStringLiteral("rzbMuteBackup") + s);
    if (!complete) return;
    mute->setDown(model.IsMuted(channel));
    twin->setDown(mute->isDown());
    window.MarkCurveChanged(channel);
}

void ModelRefresh::BypassText(const QString& viewName, const QString& buttonName, bool bypassed, bool repaint)
{
    auto* view = Need<LMyFFTDrawHpLp6dB>(viewName);
    Need<QWidget>(buttonName);  // holds no state; only part of the step
    if (!complete) return;
    view->DrawTextA(view->width() / 3, view->height() / 4, 60, ButtonFace, QStringLiteral("Times New Roman"),
                    bypassed ? QStringLiteral("BYPASS") : QString());
    if (repaint) view->update();
}

}  // namespace kt58
