/*
 * Turns each level reply from the device into meter positions and activity lamps across the
 * channel pages, the Gain page and the dynamics pages, and sets them all to zero on
 * ClearLevelMeters. OnLevelReply decodes the payload with DecodeLevels and converts each channel's
 * linear level to a segment count with LevelSegments. It writes that count to every meter the
 * channel has: inputs also feed the gate meters, and outputs feed the compressor and limiter
 * meters and lamps. The DynamicsEditor is only read, to learn which channel each dynamics page's
 * own panel follows.
 */
#include "editors/LevelMeterEditor.h"

#include "common/Channels.h"
#include "curves/views/LProgressBar.h"
#include "editors/DynamicsEditor.h"
#include "editors/EditorHost.h"
#include "editors/LevelReading.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"

namespace kt58 {

// Stores references only, so the host, the page controls and the dynamics editor must outlive this
// editor.
LevelMeterEditor::LevelMeterEditor(EditorHost& host_, const pages::PageAreaControls& pages_,
                                   const DynamicsEditor& dynamics_)
    : host(host_), pages(pages_), dynamics(dynamics_)
{
}

void LevelMeterEditor::OnLevelReply(const std::vector<std::uint8_t>& payload)
{
    // A payload shorter than 38 bytes decodes to nothing, so every meter and lamp keeps its last
    // position.
    const std::optional<LevelReading> reading = DecodeLevels(payload);
    if (!reading) return;
    const LUnitControl& model = host.Model();
    for (int c = 0; c < ChannelCount; ++c) {
        const auto ch = std::size_t(c);
        // Inputs and outputs use different threshold tables and offsets, so the same level can
        // light a different count: up to 9 segments on an input, up to 8 on an output.
        const int lit = LevelSegments(reading->levels[ch], IsInput(c));
        LProgressBar& channelMeter = *pages.channels[ch].pbLevel;
        LProgressBar& gainMeter = *pages.gain.strips[ch].pbLevelBackup;
        if (IsInput(c)) {
            gainMeter.SetPosition(lit);
            channelMeter.SetPosition(lit);
            pages.gate.meters[ch].pbLevel->SetPosition(lit);
            // The gate page's own panel shows only the channel the dynamics editor has selected
            // for it. Comp and Limit below use the same rule.
            if (dynamics.GateChannel() == c) pages.gate.pageMeter.pbLevel->SetPosition(lit);
            continue;
        }
        // k is the output's index counted from 0 and picks its activity bits. For example, the
        // first output has k = 0 and reads bit 0 for its compressor and bit 8 for its limiter.
        const int k = c - InputCount;
        pages.comp.meters[ch].pbLevel->SetPosition(lit);
        gainMeter.SetPosition(lit);
        channelMeter.SetPosition(lit);
        // A lamp lights only where the block's setting lets it act: a ratio above 1:1, a limiter
        // threshold below the top.
        const bool compressing = ((reading->activity >> k) & 1u) && model.GetCompressor(c).ratio != 0;
        const int comp = compressing ? 1 : 0;
        pages.comp.meters[ch].pbLimit->SetPosition(comp);
        if (dynamics.CompChannel() == c) {
            pages.comp.pageMeter.pbLimit->SetPosition(comp);
            pages.comp.pageMeter.pbLevel->SetPosition(lit);
        }
        pages.limit.meters[ch].pbLevel->SetPosition(lit);
        const bool limiting =
            ((reading->activity >> (8 + k)) & 1u) && model.GetLimiter(c).threshold < MaxThresholdCode;
        const int lim = limiting ? 1 : 0;
        pages.limit.meters[ch].pbLimit->SetPosition(lim);
        if (dynamics.LimitChannel() == c) {
            pages.limit.pageMeter.pbLimit->SetPosition(lim);
            pages.limit.pageMeter.pbLevel->SetPosition(lit);
        }
        // The channel page and the Gain strip have one combined lamp, lit when either the
        // compressor or the limiter lamp is lit.
        const int either = comp || lim ? 1 : 0;
        pages.gain.strips[ch].pbLimitBackup->SetPosition(either);
        pages.channels[ch].pbLimit->SetPosition(either);
    }
}

// Mirrors the layout OnLevelReply writes: level meters for every channel, gate meters for inputs
// only, and compressor and limiter meters and lamps for outputs only. The three page panels are
// zeroed afterwards.
void LevelMeterEditor::ClearLevelMeters()
{
    for (int c = 0; c < ChannelCount; ++c) {
        const auto ch = std::size_t(c);
        pages.channels[ch].pbLevel->SetPosition(0);
        pages.gain.strips[ch].pbLevelBackup->SetPosition(0);
        if (IsInput(c)) {
            pages.gate.meters[ch].pbLevel->SetPosition(0);
            continue;
        }
        pages.comp.meters[ch].pbLevel->SetPosition(0);
        pages.limit.meters[ch].pbLevel->SetPosition(0);
        pages.channels[ch].pbLimit->SetPosition(0);
        pages.gain.strips[ch].pbLimitBackup->SetPosition(0);
        pages.comp.meters[ch].pbLimit->SetPosition(0);
        pages.limit.meters[ch].pbLimit->SetPosition(0);
    }
    for (const pages::MeterPanelControls* panel : {&pages.gate.pageMeter, &pages.comp.pageMeter, &pages.limit.pageMeter}) {
        panel->pbLevel->SetPosition(0);
        // A panel may have no limit lamp, so a null pbLimit is skipped.
        if (panel->pbLimit) panel->pbLimit->SetPosition(0);
    }
}

}  // namespace kt58
