// The rows of the channel blocks of the refresh from the model: each writes one family of
// controls of one channel from the model, reading texts back from the positions the controls
// took (a track bar or up-down clamps a code outside its range).
#include "ui/main/ModelRefresh.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "editors/ControlTexts.h"
#include "editors/EditorHost.h"
#include "editors/Editors.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"
#include "ui/main/FrameControls.h"
#include "ui/main/LinkSelectionPanel.h"

#include <algorithm>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

constexpr int MaxQIndex = sd::QIndexCount - 1;
constexpr int MaxBandType = sd::PeqTypeCount - 1;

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

// A threshold code is the bar's position less its minimum (-180, half decibels).
QString PlaceThreshold(const pages::DynamicsBarControls& threshold, int code)
{
    return texts::Threshold(Place(*threshold.bar, code + threshold.bar->minimum()));
}

}  // namespace

void ModelRefresh::ChannelName(int channel) { context.editors.matrix.ShowChannelName(channel, model.GetChannelName(channel)); }

void ModelRefresh::GeqSliders(int input)
{
    const pages::GeqInputControls& geq = context.frame.pages.geq.inputs[std::size_t(input)];
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        const int p = Place(*geq.isGeqCh[std::size_t(band)], model.GetGeqBand(input, band));
        geq.lbGeqGainCh[std::size_t(band)]->setText(texts::GeqGain(p));
    }
}

void ModelRefresh::BandTable(int channel)
{
    TMyPEQType8& table = *context.frame.pages.channels[std::size_t(channel)].peqPeq;
    // The table's change notifications during the fill refer to row 0.
    table.SetNowIndex(0);
    for (int band = 0; band < BandCount(channel); ++band) {
        const PeqBandRecord r = model.GetPeqBand(channel, band);
        // The table keeps whatever it is given, so codes are brought into the ranges of its
        // columns here, as the curve engine brings them for the curves.
        const float freq = float(IndexToFreq(std::min<int>(r.frequency, MaxFrequencyIndex)));
        const double gain = BandGainCodeToGain(std::min<int>(r.gain, MaxBandGainCode));
        const int q = std::min<int>(r.q, MaxQIndex);
        const int type = std::min<int>(r.type, MaxBandType);
        table.SetEqParamValue(band, freq, q, gain, type, model.IsPeqBandBypassed(channel, band));
    }
}

void ModelRefresh::Gate(int input)
{
    const pages::DynamicsChannelControls& gate = context.frame.pages.gate.channels[std::size_t(input)];
    const GateRecord r = model.GetGate(input);
    gate.threshold.edit->setText(PlaceThreshold(gate.threshold, r.threshold));
    gate.attack.edit->setText(texts::GateTime(Place(*gate.attack.bar, r.attack)));
    gate.release.edit->setText(texts::GateTime(Place(*gate.release.bar, r.release)));
    gate.hold.edit->setText(texts::GateTime(Place(*gate.hold.bar, r.hold)));
}

void ModelRefresh::Crossover(int channel, bool highPass)
{
    // The low cut is the high-pass filter, the high cut the low-pass one.
    const pages::ChannelPageControls& page = context.frame.pages.channels[std::size_t(channel)];
    const pages::CrossoverControls& filter = highPass ? page.lowCut : page.highCut;
    const CrossoverRecord r = model.GetCrossover(channel);
    const int index = highPass ? r.highPassFrequency : r.lowPassFrequency;
    const int type = highPass ? r.highPassType : r.lowPassType;
    filter.cvdFreq->setText(texts::CrossoverFrequency(Place(*filter.isFreq, index)));
    if (type == 0) {
        // Bypassed: the list keeps its slope for when the filter is switched on again.
        filter.rzbBypass->setDown(true);
        return;
    }
    // Slope codes past the list take its last (steepest) item, as the curve engine does.
    filter.rzcSlop->setCurrentIndex(std::min(type, filter.rzcSlop->count()) - 1);
    filter.rzbBypass->setDown(false);
}

void ModelRefresh::Routing(int channel)
{
    const pages::MatrixOutputControls& output = context.frame.pages.matrix.outputs[std::size_t(channel)];
    const std::uint16_t mask = model.GetMatrixMask(channel);
    for (int input = 0; input < InputCount; ++input) output.rzbMatrix[std::size_t(input)]->setDown(mask & (1u << input));
}

void ModelRefresh::MixLevels(int channel)
{
    const pages::MatrixOutputControls& output = context.frame.pages.matrix.outputs[std::size_t(channel)];
    for (int input = 0; input < InputCount; ++input) {
        UpDown& upDown = *output.udMixGain[std::size_t(input)];
        // The level code is the up-down's position less its minimum (-280). The mix editor
        // writes the text when the position changes; written here too, it is right either way.
        const int p = Place(upDown, model.GetMixLevel(channel, input) + upDown.minimum());
        output.cvdMatrix[std::size_t(input)]->setText(texts::Level(p));
    }
}

void ModelRefresh::Compressor(int channel)
{
    const pages::DynamicsChannelControls& comp = context.frame.pages.comp.channels[std::size_t(channel)];
    const CompressorRecord r = model.GetCompressor(channel);
    comp.threshold.edit->setText(PlaceThreshold(comp.threshold, r.threshold));
    // A ratio index past the up-down's top shows as its top, "Limit".
    comp.ratio.edit->setText(texts::Ratio(Place(*comp.ratio.upDown, r.ratio)));
    comp.attack.edit->setText(texts::DynamicsTime(Place(*comp.attack.bar, r.attack)));
    comp.release.edit->setText(texts::DynamicsTime(Place(*comp.release.bar, r.release)));
    comp.knee.edit->setText(texts::Knee(Place(*comp.knee.upDown, r.knee)));
}

void ModelRefresh::Limiter(int channel)
{
    const pages::DynamicsChannelControls& limit = context.frame.pages.limit.channels[std::size_t(channel)];
    const LimiterRecord r = model.GetLimiter(channel);
    limit.threshold.edit->setText(PlaceThreshold(limit.threshold, r.threshold));
    limit.attack.edit->setText(texts::DynamicsTime(Place(*limit.attack.bar, r.attack)));
    limit.release.edit->setText(texts::DynamicsTime(Place(*limit.release.bar, r.release)));
    limit.knee.edit->setText(texts::Knee(Place(*limit.knee.upDown, r.knee)));
}

void ModelRefresh::Gain(int channel)
{
    const pages::ChannelPageControls& page = context.frame.pages.channels[std::size_t(channel)];
    const pages::GainStripControls& twin = context.frame.pages.gain.strips[std::size_t(channel)];
    // The level code is the bar's position less its minimum (-280); the Gain page's twin follows.
    const int p = Place(*twin.isGainBackup, Place(*page.isGain, model.GetGain(channel) + page.isGain->minimum()));
    page.cvdGain->setText(texts::Level(p));
    twin.cvdGainBackup->setText(texts::Level(p));
}

void ModelRefresh::Polarity(int channel)
{
    BitmapButton& phase = *context.frame.pages.channels[std::size_t(channel)].rzbPhase;
    BitmapButton& twin = *context.frame.pages.gain.strips[std::size_t(channel)].rzbPhaseBackup;
    phase.setDown(model.GetPolarity(channel));
    twin.setDown(phase.isDown());
    const QString caption =
        context.window.Translate(phase.isDown() ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    phase.setCaption(caption);
    twin.setCaption(caption);
}

void ModelRefresh::Delay(int channel)
{
    context.frame.pages.delay.rows[std::size_t(channel)].isDelay->setPosition(model.GetDelay(channel));
    context.editors.delay.PlaceKnob(channel);
}

void ModelRefresh::LinkColumn(int channel)
{
    if (!context.linkDialog) return;
    // Bits beyond the channel's side name no channel.
    const int sideBits = (1 << SideCount(channel)) - 1;
    context.linkDialog->SetColumn(channel, model.GetLinkMask(channel) & sideBits);
}

void ModelRefresh::Mute(int channel)
{
    BitmapButton& mute = *context.frame.pages.channels[std::size_t(channel)].rzbMute;
    BitmapButton& twin = *context.frame.pages.gain.strips[std::size_t(channel)].rzbMuteBackup;
    mute.setDown(model.IsMuted(channel));
    twin.setDown(mute.isDown());
    context.editors.overlays.MarkCurveChanged(channel);
}

}  // namespace kt58
