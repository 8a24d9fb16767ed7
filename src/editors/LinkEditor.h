#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace kt58 {

class EditorHost;
class LinkSelectionPanel;
class LUnitControl;
namespace pages {
struct PageAreaControls;
struct PageBarControls;
}  // namespace pages

// Link groups: channels of one side that follow one head. The model stores an edit for the
// whole group; this class shows it on every member's controls (the mirrors), changes a
// channel's link mask, copies one channel onto another and brings the window back in step with
// the device after a link change or copy. It keeps no state: the link masks live in the model.
//
// The mirrors write controls only; they never store or send. Gain, delay and the dynamics
// mirrors raise the window's updating flag around their writes (so the value handlers the
// writes set off return at once) and leave it lowered; mute and polarity set buttons' down
// state, which raises no click, and leave the flag alone. GUI thread only.
class LinkEditor {
public:
    // The value of a dynamics mirror is the control's position; the text follows from it.
    enum class CompParameter : int { Threshold = 0, Attack = 1, Release = 2, Ratio = 3, Knee = 4 };
    enum class GateParameter : int { Threshold = 0, Attack = 1, Release = 2, Hold = 3 };
    enum class LimitParameter : int { Threshold = 0, Attack = 1, Release = 2, Knee = 3 };

    LinkEditor(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar);

    // The channel's own link mask (bit k = channel k of its side).
    std::uint16_t GetLinkMask(int channel) const;
    // The mask of the channels that follow along with the channel: the model's group rule, so
    // what is shown is what the model stores. Holds the channel's own bit.
    std::uint16_t FindLinkGroup(int channel) const;
    // Stores the mask; unless updating, the device gets it (0x3B, appended).
    void SetChannelLink(int channel, std::uint16_t mask);
    // After an edit stored the channel's whole record for its group: show(member) writes each
    // other member's controls from the model, with the updating flag raised. Nothing when the
    // channel is linked to nobody.
    void ShowOtherMembers(int channel, const std::function<void(int member)>& show);

    // The link dialog from the model: the channel's column of link buttons (bits of its side
    // only), and after every column the page buttons' captions and the overlays the links
    // allow. Sends nothing; the caller raises the updating flag.
    void ShowLinkColumn(LinkSelectionPanel& dialog, int channel, const LUnitControl& model);
    void ShowLinkCaptions(LinkSelectionPanel& dialog);

    // Gain position (-280..120) with its level text, on both pages, for every member.
    void MirrorGain(int channel, int position);
    // Delay in samples with the knob at knobLeft, its dash line, time label, field and slider.
    void MirrorDelay(int channel, int samples, int knobLeft);
    // Ratio and knee skip the given output, whose up-down already shows the value.
    void MirrorComp(int output, CompParameter parameter, int value);
    void MirrorGate(int input, GateParameter parameter, int value);
    // Knee skips the given output.
    void MirrorLimit(int output, LimitParameter parameter, int value);
    void MirrorPolarity(int channel, bool on);
    void MirrorMute(int channel, bool on);
    // The polarity buttons' caption in the current language.
    QString PolarityCaption(bool on) const;

    // Copies source's settings onto destination (both of one side). Online the device copies
    // (0x2A, appended) and, with refresh, the next acknowledge re-reads the whole device; the
    // model is left alone. Offline the model copies onto every member of destination's group
    // and, with refresh, every control is refilled.
    void CopyChannel(int source, int destination, bool refresh);
    // After link or copy changes. Online: level polling stops, the end-of-bulk request (0x12,
    // appended) is acknowledged with a full re-read that ends in a refresh and restarts
    // polling; the link button takes the focus. Offline: every control from the model.
    void ResyncAfterLink();
    // The member's page button (and an input's graphic-EQ selector) names its head: "InA" for
    // a head, "B=A", "3=1" for a member.
    void SetLinkCaption(int head, int member);

private:
    // Calls visit(member) for every channel of the channel's group, ascending.
    template <typename Visit>
    void ForEachMember(int channel, Visit&& visit) const;

    EditorHost& host;
    const pages::PageAreaControls& pages;
    const pages::PageBarControls& pageBar;
};

}  // namespace kt58
