/*
 * Keeps the channels of a link group looking alike and handles copying and resynchronising around
 * linking. Link membership comes from the model; ForEachMember turns a channel's group bits into
 * channel indices on its own side. The Mirror functions use it to put one value on every member's
 * controls. The gain, delay and dynamics mirrors do this under UpdatingRaised, so the moved
 * controls' handlers return early instead of storing and sending again. Copying and resyncing send
 * a device command and expect a resync when online, and work on the model directly when offline.
 * SetLinkCaption labels a member's page-bar button, and for inputs its graphic-EQ selector, with
 * its link state.
 */
#include "editors/LinkEditor.h"

#include "common/Channels.h"
#include "editors/ControlTexts.h"
#include "editors/DelayLine.h"
#include "editors/EditorHost.h"
#include "editors/LinkSelectionPanel.h"
#include "editors/UpdatingRaised.h"
#include "editors/pages/PageAreaControls.h"
#include "editors/pages/PageBarControls.h"
#include "link/CommandCodes.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

namespace kt58 {

namespace {

// Copying and captions are refused unless both channels are valid and both are inputs or both are
// outputs.
bool SameSide(int a, int b) { return IsValidChannel(a) && IsValidChannel(b) && IsInput(a) == IsInput(b); }

// Two overloads, for a bar or an up-down with its edit, let the Mirror switches show any parameter
// with one call: the position first, then the text.
void Show(const pages::DynamicsBarControls& controls, int position, const QString& text)
{
    controls.bar->setPosition(position);
    controls.edit->setText(text);
}

void Show(const pages::DynamicsStepControls& controls, int position, const QString& text)
{
    controls.upDown->setPosition(position);
    controls.edit->setText(text);
}

// "InA" / "Out1" as a channel's own caption; its letter or digit in a member's "B=A".
QString OwnCaption(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }
QChar Mark(int channel) { return OwnCaption(channel).back(); }

}  // namespace

LinkEditor::LinkEditor(EditorHost& host_, const pages::PageAreaControls& pages_, const pages::PageBarControls& pageBar_)
    : host(host_), pages(pages_), pageBar(pageBar_)
{
}

template <typename Visit>
void LinkEditor::ForEachMember(int channel, Visit&& visit) const
{
    // An invalid channel visits nobody.
    if (!IsValidChannel(channel)) return;
    // Bits past the side's channels (a foreign mask may carry them) name nobody.
    const std::uint16_t group = FindLinkGroup(channel);
    // Bit i stands for channel SideBase(channel) + i, and only the side's first SideCount bits are
    // tested. For example, on a side starting at channel 3, a group of 0b101 visits channels 3 and
    // 5.
    for (int i = 0; i < SideCount(channel); ++i)
        if (group & (1u << i)) visit(SideBase(channel) + i);
}

std::uint16_t LinkEditor::GetLinkMask(int channel) const { return host.Model().GetLinkMask(channel); }

std::uint16_t LinkEditor::FindLinkGroup(int channel) const { return host.Model().GetLinkGroup(channel); }

void LinkEditor::SetChannelLink(int channel, std::uint16_t mask) { host.Model().SetLinkMask(channel, mask); }

void LinkEditor::ShowOtherMembers(int channel, const std::function<void(int member)>& show)
{
    // A group made only of the channel's own bit has no other member, so no guard is raised and
    // show is never called.
    if (FindLinkGroup(channel) == (1u << SideIndex(channel))) return;
    // The guard covers every show call, so controls moved to show a member do not store or send.
    UpdatingRaised raised(host);
    ForEachMember(channel, [&](int member) {
        if (member != channel) show(member);
    });
}

void LinkEditor::ShowLinkColumn(LinkSelectionPanel& dialog, int channel, const LUnitControl& model)
{
    // Bits beyond the channel's side name no channel.
    const int sideBits = (1 << SideCount(channel)) - 1;
    // sideBits keeps only the side's channels: a side of 3 channels gives 0b111, so a mask of
    // 0b1101 shows as 0b101.
    dialog.SetColumn(channel, model.GetLinkMask(channel) & sideBits);
}

void LinkEditor::ShowLinkCaptions(LinkSelectionPanel& dialog)
{
    dialog.RefreshOverlays();
    dialog.RefreshCaptions();
}

// The text is formatted once. Each member, the changed channel included, gets the same text and
// position on its channel page and on its Gain strip.
void LinkEditor::MirrorGain(int channel, int position)
{
    const QString text = texts::Level(position);
    UpdatingRaised raised(host);
    ForEachMember(channel, [&](int member) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(member)];
        const pages::GainStripControls& strip = pages.gain.strips[std::size_t(member)];
        page.cvdGain->setText(text);
        strip.cvdGainBackup->setText(text);
        page.isGain->setPosition(position);
        strip.isGainBackup->setPosition(position);
    });
}

// knobLeft moves the knob image sideways while keeping its height; FollowKnob then aligns the row
// to the knob. The text uses the delay unit currently set in the model.
void LinkEditor::MirrorDelay(int channel, int samples, int knobLeft)
{
    const QString text = delayline::DelayText(samples, delayline::ShownUnit(host.Model().GetDelayUnit()));
    UpdatingRaised raised(host);
    ForEachMember(channel, [&](int member) {
        const pages::DelayRowControls& row = pages.delay.rows[std::size_t(member)];
        row.imDelay->move(knobLeft, row.imDelay->y());
        delayline::FollowKnob(row);
        row.cvdDelay->setText(text);
        row.lbFftDelayTime->setText(text);
        row.isDelay->setPosition(samples);
    });
}

// The guard is raised before the output check, so it is released on either return. Ratio and knee
// are set only on the other members; the output that changed keeps its own control as it is.
void LinkEditor::MirrorComp(int output, CompParameter parameter, int value)
{
    UpdatingRaised raised(host);
    if (!IsOutput(output)) return;
    ForEachMember(output, [&](int member) {
        const pages::DynamicsChannelControls& comp = pages.comp.channels[std::size_t(member)];
        switch (parameter) {
        case CompParameter::Threshold: Show(comp.threshold, value, texts::Threshold(value)); break;
        case CompParameter::Attack: Show(comp.attack, value, texts::DynamicsTime(value)); break;
        case CompParameter::Release: Show(comp.release, value, texts::DynamicsTime(value)); break;
        case CompParameter::Ratio:
            if (member != output) Show(comp.ratio, value, texts::Ratio(value));
            break;
        case CompParameter::Knee:
            if (member != output) Show(comp.knee, value, texts::Knee(value));
            break;
        }
    });
}

// The gate works like MirrorComp but for inputs only. Attack, release and hold use gate time
// texts, and every member, the changed input included, is set.
void LinkEditor::MirrorGate(int input, GateParameter parameter, int value)
{
    UpdatingRaised raised(host);
    if (!IsInput(input)) return;
    ForEachMember(input, [&](int member) {
        const pages::DynamicsChannelControls& gate = pages.gate.channels[std::size_t(member)];
        switch (parameter) {
        case GateParameter::Threshold: Show(gate.threshold, value, texts::Threshold(value)); break;
        case GateParameter::Attack: Show(gate.attack, value, texts::GateTime(value)); break;
        case GateParameter::Release: Show(gate.release, value, texts::GateTime(value)); break;
        case GateParameter::Hold: Show(gate.hold, value, texts::GateTime(value)); break;
        }
    });
}

// As with MirrorComp, the knee is shown only on the other members; the output that changed keeps
// its up-down as the user left it.
void LinkEditor::MirrorLimit(int output, LimitParameter parameter, int value)
{
    UpdatingRaised raised(host);
    if (!IsOutput(output)) return;
    ForEachMember(output, [&](int member) {
        const pages::DynamicsChannelControls& limit = pages.limit.channels[std::size_t(member)];
        switch (parameter) {
        case LimitParameter::Threshold: Show(limit.threshold, value, texts::Threshold(value)); break;
        case LimitParameter::Attack: Show(limit.attack, value, texts::DynamicsTime(value)); break;
        case LimitParameter::Release: Show(limit.release, value, texts::DynamicsTime(value)); break;
        case LimitParameter::Knee:
            if (member != output) Show(limit.knee, value, texts::Knee(value));
            break;
        }
    });
}

QString LinkEditor::PolarityCaption(bool on) const
{
    return host.Translate(on ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
}

// No updating guard is raised here. Each member's phase buttons, on the channel page and the Gain
// strip, get the pressed state and the translated caption.
void LinkEditor::MirrorPolarity(int channel, bool on)
{
    const QString caption = PolarityCaption(on);
    ForEachMember(channel, [&](int member) {
        for (BitmapButton* button : {pages.channels[std::size_t(member)].rzbPhase,
                                     pages.gain.strips[std::size_t(member)].rzbPhaseBackup}) {
            button->setDown(on);
            button->setCaption(caption);
        }
    });
}

// No updating guard is raised here either. The mute buttons on both pages only change their
// pressed state.
void LinkEditor::MirrorMute(int channel, bool on)
{
    ForEachMember(channel, [&](int member) {
        pages.channels[std::size_t(member)].rzbMute->setDown(on);
        pages.gain.strips[std::size_t(member)].rzbMuteBackup->setDown(on);
    });
}

// Copying a channel onto itself or across sides does nothing. Online, one copy command goes to the
// device and the model is left alone; a resync is expected first when refresh is set. Offline,
// every member of the destination's link group receives the source's settings in the model.
void LinkEditor::CopyChannel(int source, int destination, bool refresh)
{
    if (source == destination || !SameSide(source, destination)) return;
    if (host.IsOnline()) {
        if (refresh) host.ExpectResync();
        host.SendCommand(CM_MCS_CMD(std::uint8_t(host.GetDeviceId()), Code::CopyChannel, std::uint8_t(source),
                                    std::uint8_t(destination)),
                         true);
        return;
    }
    LUnitControl& model = host.Model();
    ForEachMember(destination, [&](int member) { model.CopyChannel(source, member); });
    if (refresh) host.RefreshFromModel();
}

// Offline, the view is simply rebuilt from the model. Online, level polling stops and a resync is
// expected before the end-of-bulk command is sent, and focus then returns to the Link menu button.
void LinkEditor::ResyncAfterLink()
{
    if (!host.IsOnline()) {
        host.RefreshFromModel();
        return;
    }
    host.StopLevelPolling();
    host.ExpectResync();
    host.SendCommand(CM_MCS_CMD(std::uint8_t(host.GetDeviceId()), Code::EndOfBulk), true);
    pageBar.rzbMenuLink->setFocus();
}

void LinkEditor::SetLinkCaption(int head, int member)
{
    if (!SameSide(head, member)) return;
    // The head shows its own caption, such as "InA"; another member shows its mark, then "=", then
    // the head's mark, such as "B=A".
    const QString caption = head == member ? OwnCaption(head) : QString(Mark(member)) + QLatin1Char('=') + Mark(head);
    pageBar.rzbMenu[std::size_t(member)]->setCaption(caption);
    if (IsInput(member)) pages.geq.inputs[std::size_t(member)].rzbGeqSel->setCaption(caption);
}

}  // namespace kt58
