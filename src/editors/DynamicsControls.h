#pragma once

#include "editors/DynamicsEntry.h"
#include "editors/pages/DynamicsPageControls.h"

#include <array>
#include <functional>

class QObject;

// What the gate, compressor and limiter editors share: a channel's controls by parameter
// number, the channel of a sending control, and the wiring and running of typed entry.
namespace kt58::dynamicscontrols {

using BarMember = pages::DynamicsBarControls pages::DynamicsChannelControls::*;
using StepMember = pages::DynamicsStepControls pages::DynamicsChannelControls::*;

// The bars in parameter order: threshold, attack, release, and the gate's hold.
inline constexpr std::array<BarMember, 4> Bars{&pages::DynamicsChannelControls::threshold,
                                               &pages::DynamicsChannelControls::attack,
                                               &pages::DynamicsChannelControls::release,
                                               &pages::DynamicsChannelControls::hold};

// The channel a control of a page's side carries in its Tag; -1 when it names none of that
// side (inputs for the gate page, outputs for the others).
int ChannelOf(const QObject* sender, bool inputs);

// Typed entry of a sending value edit into its channel's bar or up-down on the page; nothing
// when the sender is no value edit of a channel of the page's side.
void Enter(QObject* sender, const pages::DynamicsPageControls& page, bool inputs, BarMember sibling,
           DynamicsEntry::Rule rule);
void Enter(QObject* sender, const pages::DynamicsPageControls& page, bool inputs, StepMember sibling,
           DynamicsEntry::Rule rule);

// Calls keyDown with every key pressed in the edit and exit when it loses the focus, for as
// long as receiver lives.
void ConnectEntry(ValueEdit* edit, QObject& receiver, std::function<void(QObject*, int)> keyDown,
                  std::function<void(QObject*)> exit);

}  // namespace kt58::dynamicscontrols
