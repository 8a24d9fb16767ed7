/*
 * Keeps each channel's gain slider, mute button and polarity button equal between the channel page
 * and the Gain page, stores user changes in the model, and passes them to the link editor for
 * mirroring. The constructor connects both sets of every channel to three shared handlers, each
 * told which page the sender is on. A handler finds the channel by the sender's Tag, copies the
 * state to the twin control and then writes the model. The Show methods go the other way and place
 * model values into both pages without writing the model.
 */
#include "editors/GainEditor.h"

#include "common/Channels.h"
#include "editors/ControlTexts.h"
#include "editors/EditorHost.h"
#include "editors/LinkEditor.h"
#include "editors/PlacedPosition.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

namespace kt58 {

namespace {

// One channel's gain, mute and polarity controls on one of the two pages.
struct GainSet {
    TrackBar* isGain;
    ValueEdit* cvdGain;
    BitmapButton* rzbMute;
    BitmapButton* rzbPhase;
};

// Picks one channel's controls on the Gain page (backup) or on the channel page; the channel is
// not range-checked here, so callers pass a valid one.
GainSet SetOf(const pages::PageAreaControls& pages, int channel, bool backup)
{
    if (backup) {
        const pages::GainStripControls& s = pages.gain.strips[std::size_t(channel)];
        return {s.isGainBackup, s.cvdGainBackup, s.rzbMuteBackup, s.rzbPhaseBackup};
    }
    const pages::ChannelPageControls& c = pages.channels[std::size_t(channel)];
    return {c.isGain, c.cvdGain, c.rzbMute, c.rzbPhase};
}

}  // namespace

GainEditor::GainEditor(EditorHost& host_, const pages::PageAreaControls& pages_, LinkEditor& links_)
    : host(host_), pages(pages_), links(links_)
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        for (bool backup : {false, true}) {
            const GainSet set = SetOf(pages, ch, backup);
            TrackBar* bar = set.isGain;
            BitmapButton* mute = set.rzbMute;
            BitmapButton* phase = set.rzbPhase;
            // Each lambda captures the control itself as the sender and the page it belongs to, so
            // one handler serves all channels on both pages.
            QObject::connect(bar, &TrackBar::changed, &connections, [this, bar, backup] { GainChanged(bar, backup); });
            QObject::connect(mute, &BitmapButton::clicked, &connections, [this, mute, backup] { MuteClicked(mute, backup); });
            QObject::connect(phase, &BitmapButton::clicked, &connections,
                             [this, phase, backup] { PhaseClicked(phase, backup); });
        }
    }
}

void GainEditor::isGainInAChange(QObject* sender) { GainChanged(sender, false); }
void GainEditor::isGainBackupInAChange(QObject* sender) { GainChanged(sender, true); }
void GainEditor::rzbMuteInAClick(QObject* sender) { MuteClicked(sender, false); }
void GainEditor::rzbMuteBackupInAClick(QObject* sender) { MuteClicked(sender, true); }
void GainEditor::rzbPhaseInAClick(QObject* sender) { PhaseClicked(sender, false); }
void GainEditor::rzbPhaseBackupInAClick(QObject* sender) { PhaseClicked(sender, true); }

void GainEditor::GainChanged(QObject* sender, bool backup)
{
    // The updating check keeps positions placed by ShowGain from being stored and mirrored back.
    if (host.IsUpdating() || !sender) return;
    const int ch = Tag(sender);
    if (!IsValidChannel(ch)) return;
    const GainSet own = SetOf(pages, ch, backup);
    const GainSet twin = SetOf(pages, ch, !backup);
    const int p = own.isGain->position();
    // The twin's own handler runs inside this call when its position changes; its twin is this
    // slider, already at p, so the nesting ends there.
    twin.isGain->setPosition(p);
    const QString text = texts::Level(p);
    own.cvdGain->setText(text);
    twin.cvdGain->setText(text);
    // The model's level code is the position above the slider's minimum (0..400).
    host.Model().SetGain(ch, std::uint16_t(p - own.isGain->minimum()));
    links.MirrorGain(ch, p);
}

// Mute and polarity act on clicks only, whatever the updating flag: the program sets these
// buttons through their down state, which raises no click.
void GainEditor::MuteClicked(QObject* sender, bool backup)
{
    if (!sender) return;
    const int ch = Tag(sender);
    if (!IsValidChannel(ch)) return;
    // The sender's down state is taken as the new state; setting the twin through its down state
    // raises no click, so no second handler runs.
    const bool down = SetOf(pages, ch, backup).rzbMute->isDown();
    SetOf(pages, ch, !backup).rzbMute->setDown(down);
    host.Model().SetMute(ch, down ? 1 : 0);
    links.MirrorMute(ch, down);
}

void GainEditor::PhaseClicked(QObject* sender, bool backup)
{
    if (!sender) return;
    const int ch = Tag(sender);
    if (!IsValidChannel(ch)) return;
    BitmapButton& own = *SetOf(pages, ch, backup).rzbPhase;
    BitmapButton& twin = *SetOf(pages, ch, !backup).rzbPhase;
    const bool down = own.isDown();
    twin.setDown(down);
    // The caption for the new state comes from the link editor and is copied so both buttons read
    // alike.
    own.setCaption(links.PolarityCaption(down));
    twin.setCaption(own.caption());
    host.Model().SetPolarity(ch, down ? 1 : 0);
    links.MirrorPolarity(ch, down);
}

void GainEditor::ShowGain(int channel, const LUnitControl& model)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    const pages::GainStripControls& twin = pages.gain.strips[std::size_t(channel)];
    // The level code is the bar's position less its minimum (-280); the Gain page's twin follows.
    const int p =
        placed::Place(*twin.isGainBackup, placed::Place(*page.isGain, model.GetGain(channel) + page.isGain->minimum()));
    page.cvdGain->setText(texts::Level(p));
    twin.cvdGainBackup->setText(texts::Level(p));
}

void GainEditor::ShowPolarity(int channel, const LUnitControl& model)
{
    BitmapButton& phase = *pages.channels[std::size_t(channel)].rzbPhase;
    BitmapButton& twin = *pages.gain.strips[std::size_t(channel)].rzbPhaseBackup;
    // The twin copies the page button's resulting down state, not the model value.
    phase.setDown(model.GetPolarity(channel));
    twin.setDown(phase.isDown());
    // Here the caption is translated from the shown state, whereas a click takes it from the link
    // editor.
    const QString caption = host.Translate(phase.isDown() ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    phase.setCaption(caption);
    twin.setCaption(caption);
}

void GainEditor::ShowMute(int channel, const LUnitControl& model)
{
    BitmapButton& mute = *pages.channels[std::size_t(channel)].rzbMute;
    BitmapButton& twin = *pages.gain.strips[std::size_t(channel)].rzbMuteBackup;
    // Setting down states raises no click, so showing mute neither stores nor mirrors anything.
    mute.setDown(model.IsMuted(channel));
    twin.setDown(mute.isDown());
}

}  // namespace kt58
