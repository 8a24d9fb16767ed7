/*
 * Shared plumbing for the dynamics editors. A sender's Tag gives its channel, which is checked
 * against the page's side. A member pointer then picks that channel's bar or up-down, and that
 * control becomes the sibling the typed entry runs against.
 */
#include "editors/DynamicsControls.h"

#include "common/Channels.h"
#include "editors/EntrySibling.h"
#include "editors/TypedEntry.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

namespace kt58::dynamicscontrols {

int ChannelOf(const QObject* sender, bool inputs)
{
    if (!sender) return -1;
    const int channel = Tag(sender);
    return (inputs ? IsInput(channel) : IsOutput(channel)) ? channel : -1;
}

void Enter(QObject* sender, const pages::DynamicsPageControls& page, bool inputs, BarMember sibling,
           DynamicsEntry::Rule rule)
{
    // qobject_cast yields null for a sender that is no ValueEdit, and ChannelOf turns null into
    // -1, so such senders stop at the next check.
    auto* edit = qobject_cast<ValueEdit*>(sender);
    const int channel = ChannelOf(edit, inputs);
    if (channel < 0) return;
    typedentry::Run(*edit, EntrySibling(*(page.channels[std::size_t(channel)].*sibling).bar), DynamicsEntry::Of(rule));
}

void Enter(QObject* sender, const pages::DynamicsPageControls& page, bool inputs, StepMember sibling,
           DynamicsEntry::Rule rule)
{
    auto* edit = qobject_cast<ValueEdit*>(sender);
    const int channel = ChannelOf(edit, inputs);
    if (channel < 0) return;
    typedentry::Run(*edit, EntrySibling(*(page.channels[std::size_t(channel)].*sibling).upDown),
                    DynamicsEntry::Of(rule));
}

void ConnectEntry(ValueEdit* edit, QObject& receiver, std::function<void(QObject*, int)> keyDown,
                  std::function<void(QObject*)> exit)
{
    // The lambdas capture the edit so each handler receives its sender. Qt drops both connections
    // when the receiver, their context object, is destroyed.
    QObject::connect(edit, &ValueEdit::keyPressed, &receiver, [edit, keyDown](int key) { keyDown(edit, key); });
    QObject::connect(edit, &ValueEdit::focusLost, &receiver, [edit, exit] { exit(edit); });
}

}  // namespace kt58::dynamicscontrols
