// The level meters and activity lamps from a level reply.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "curves/views/LProgressBar.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "ui/main/LevelMeters.h"

namespace kt58 {

namespace {

constexpr int LimiterThresholdOff = 40;  // the limiter threshold bar's top: the limiter never acts

// The suffix is appended to the meter and control names looked up below.
QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

}  // namespace

void TfmMain::OnLevelReply(const BSTM& payload)
{
    const std::optional<LevelReading> reading = DecodeLevels(payload);
    if (!reading) return;  // a short reply changes no meter
    // Every meter is found by name; the first one missing ends the update there.
    auto set = [this](const QString& name, int position) {
        auto* meter = Find<LProgressBar>(name);
        if (meter) meter->SetPosition(position);
        return meter != nullptr;
    };
    for (int c = 0; c < ChannelCount; ++c) {
        const QString s = Suffix(c);
        // Inputs and outputs convert a level to lit segments differently, so the input flag is
        // passed along.
        const int lit = LevelSegments(reading->levels[std::size_t(c)], IsInput(c));
        if (IsInput(c)) {
            if (!set(QStringLiteral("pbLevelBackup") + s, lit) || !set(QStringLiteral("pbLevel") + s, lit) ||
                !set(QStringLiteral("pbLevelGate") + s, lit))
                return;
            // The gate page's single meter mirrors only the channel the gate page currently shows.
            if (gateChannel == c && !set(QStringLiteral("pbLevelGateIn"), lit)) return;
            continue;
        }
        // k counts outputs from 0; the first output after the inputs has k = 0.
        const int k = c - InputCount;
        if (!set(QStringLiteral("pbLevelComp") + s, lit) || !set(QStringLiteral("pbLevelBackup") + s, lit) ||
            !set(QStringLiteral("pbLevel") + s, lit))
            return;
        auto* ratio = Find<UpDown>(QStringLiteral("udCompRatio") + s);
        if (!ratio) return;
        // Activity bit k marks the compressor of output k as acting. The lamp lights only if the
        // ratio up-down is also not at 0. For example, output 2 reads bit 2.
        const int comp = ((reading->activity >> k) & 1u) && ratio->position() != 0 ? 1 : 0;
        if (!set(QStringLiteral("pbLimitComp") + s, comp)) return;
        if (compChannel == c && (!set(QStringLiteral("pbLimitCompOut"), comp) || !set(QStringLiteral("pbLevelCompOut"), lit)))
            return;
        if (!set(QStringLiteral("pbLevelLimit") + s, lit)) return;
        auto* threshold = Find<TrackBar>(QStringLiteral("isLimitThreshold") + s);
        if (!threshold) return;
        // Limiter flags start at bit 8, so output 0 reads bit 8. The lamp stays off while the
        // threshold bar is at its top.
        const int lim = ((reading->activity >> (8 + k)) & 1u) && threshold->position() != LimiterThresholdOff ? 1 : 0;
        if (!set(QStringLiteral("pbLimitLimit") + s, lim)) return;
        if (limitChannel == c &&
            (!set(QStringLiteral("pbLimitLimitOut"), lim) || !set(QStringLiteral("pbLevelLimitOut"), lit)))
            return;
        // The combined lamps light when either the compressor or the limiter lamp is lit.
        const int either = comp || lim ? 1 : 0;
        if (!set(QStringLiteral("pbLimitBackup") + s, either) || !set(QStringLiteral("pbLimit") + s, either)) return;
    }
}

}  // namespace kt58
