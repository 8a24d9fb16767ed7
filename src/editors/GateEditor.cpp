/*
 * Wires each input's gate bars, value edits, headers and some presses on the Gate page, and turns
 * their events into chart redraws, model writes and link mirroring. A table of per-parameter
 * handlers drives the connections. Each named handler leads into Changed for bar moves or into
 * Entry for typed text, both keyed by a Parameter that indexes dc::Bars to find the bar-and-edit
 * pair. Changed shows the value, redraws the chart, rewrites the gate record through SetGateParam,
 * then mirrors the value and re-shows the other link members. ShowGate runs the other way and
 * places record fields into the bars.
 */
#include "editors/GateEditor.h"

#include "common/Channels.h"

#include "editors/ControlTexts.h"
#include "editors/DynamicsControls.h"
#include "editors/DynamicsEditor.h"
#include "editors/EditorHost.h"
#include "editors/PlacedPosition.h"
#include "editors/TypedEntry.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <cstdint>
#include <vector>

namespace kt58 {

namespace dc = dynamicscontrols;

namespace {

// The enum's value indexes dc::Bars, so the enum and that table must list the parameters in the
// same order.
std::size_t Index(GateEditor::Parameter parameter) { return std::size_t(parameter); }

// Only the threshold takes decibel text; attack, release and hold are all read as milliseconds.
DynamicsEntry::Rule RuleOf(GateEditor::Parameter parameter)
{
    return parameter == GateEditor::Parameter::Threshold ? DynamicsEntry::Rule::Threshold
                                                         : DynamicsEntry::Rule::Milliseconds;
}

}  // namespace

GateEditor::GateEditor(EditorHost& host_, const pages::PageAreaControls& pages_, DynamicsEditor& charts_,
                       LinkEditor& links_)
    : host(host_), pages(pages_), charts(charts_), links(links_)
{
    using P = Parameter;
    using Change = void (GateEditor::*)(QObject*);
    using KeyDown = void (GateEditor::*)(QObject*, int);
    // One row per parameter binds its bar-change, Enter-key and leave handlers as member pointers,
    // which are called through this->*.
    struct Row {
        P parameter;
        Change change;
        KeyDown keyDown;
        Change exit;
    };
    const Row rows[] = {
        {P::Threshold, &GateEditor::isGateThresholdInAChange, &GateEditor::cvdGateThresholdInAKeyDown,
         &GateEditor::cvdGateThresholdInAExit},
        {P::Attack, &GateEditor::isGateAttackInAChange, &GateEditor::cvdGateAttackInAKeyDown,
         &GateEditor::cvdGateAttackInAExit},
        {P::Release, &GateEditor::isGateReleaseInAChange, &GateEditor::cvdGateReleaseInAKeyDown,
         &GateEditor::cvdGateReleaseInAExit},
        {P::Hold, &GateEditor::isGateHoldInAChange, &GateEditor::cvdGateHoldInAKeyDown, &GateEditor::cvdGateHoldInAExit},
    };
    for (int input = 0; input < InputCount; ++input) {
        const pages::DynamicsChannelControls& gate = pages.gate.channels[std::size_t(input)];
        for (const Row& row : rows) {
            const pages::DynamicsBarControls& controls = gate.*dc::Bars[Index(row.parameter)];
            TrackBar* bar = controls.bar;
            // The lambda captures the bar as the sender and the row by value, so the call does not
            // depend on the local table, which ends with the constructor.
            QObject::connect(bar, &TrackBar::changed, &connections, [this, bar, row] { (this->*row.change)(bar); });
            dc::ConnectEntry(
                controls.edit, connections, [this, row](QObject* edit, int key) { (this->*row.keyDown)(edit, key); },
                [this, row](QObject* edit) { (this->*row.exit)(edit); });
        }
        // The presses bound on this page: every threshold edit, InA's attack and release edits,
        // every hold bar and every header.
        std::vector<ValueEdit*> edits{gate.threshold.edit};
        if (input == 0) edits.insert(edits.end(), {gate.attack.edit, gate.release.edit});
        for (ValueEdit* edit : edits)
            QObject::connect(edit, &ValueEdit::mousePressed, &connections,
                             [this, edit] { cvdGateThresholdInAMouseDown(edit); });
        TrackBar* hold = gate.hold.bar;
        QObject::connect(hold, &TrackBar::mousePressed, &connections, [this, hold] { isGateThresholdInAMouseDown(hold); });
        Label* header = gate.header;
        QObject::connect(header, &Label::mousePressed, &connections, [this, header] { lbGateInAMouseDown(header); });
    }
}

void GateEditor::SetGateParam(int input, Parameter parameter, int value)
{
    // The updating check returns before the model is read, so values placed from the model are not
    // written back; an index outside the inputs is ignored.
    if (host.IsUpdating() || !IsInput(input)) return;
    // The whole record is read, one field is replaced and the record is written back, so the other
    // three parameters keep their stored values.
    GateRecord record = host.Model().GetGate(input);
    switch (parameter) {
    // The threshold bar's position is shifted into a code by ThresholdCodeOfZeroDb; the time
    // fields take the position as it is.
    case Parameter::Threshold: record.threshold = std::uint16_t(value + ThresholdCodeOfZeroDb); break;
    case Parameter::Attack: record.attack = std::uint16_t(value); break;
    case Parameter::Release: record.release = std::uint16_t(value); break;
    case Parameter::Hold: record.hold = std::uint16_t(value); break;
    }
    host.Model().SetGate(input, record);
}

void GateEditor::isGateThresholdInAChange(QObject* sender) { Changed(sender, Parameter::Threshold); }
void GateEditor::isGateAttackInAChange(QObject* sender) { Changed(sender, Parameter::Attack); }
void GateEditor::isGateReleaseInAChange(QObject* sender) { Changed(sender, Parameter::Release); }
void GateEditor::isGateHoldInAChange(QObject* sender) { Changed(sender, Parameter::Hold); }

void GateEditor::Changed(QObject* sender, Parameter parameter)
{
    if (host.IsUpdating()) return;
    auto* bar = qobject_cast<TrackBar*>(sender);
    const int input = dc::ChannelOf(bar, true);
    // A negative channel stops the handler before the bar is read.
    if (input < 0) return;
    const int p = bar->position();
    // The chart first follows the moved input; after the edit shows the new text, the chart's
    // curve is redrawn from the threshold bar.
    charts.SetGateChannel(input);
    const pages::DynamicsBarControls& controls = pages.gate.channels[std::size_t(input)].*dc::Bars[Index(parameter)];
    controls.edit->setText(parameter == Parameter::Threshold ? texts::Threshold(p) : texts::GateTime(p));
    // The chart's threshold comes from the input's threshold bar, whichever bar moved.
    charts.DrawGateCurve(input);
    SetGateParam(input, parameter, p);
    // Mirroring puts the value on the other members' bars; ShowOtherMembers then re-shows each
    // member's record from the model, which the write above stored for the whole group.
    links.MirrorGate(input, parameter, p);
    links.ShowOtherMembers(input, [this](int member) { ShowGate(member, host.Model()); });
}

void GateEditor::cvdGateThresholdInAMouseDown(QObject* sender)
{
    // Each press handler checks the sender's type, so a sender of another kind draws nothing.
    if (qobject_cast<ValueEdit*>(sender)) charts.DrawGateCurve(dc::ChannelOf(sender, true));
}

void GateEditor::isGateThresholdInAMouseDown(QObject* sender)
{
    if (qobject_cast<TrackBar*>(sender)) charts.DrawGateCurve(dc::ChannelOf(sender, true));
}

void GateEditor::lbGateInAMouseDown(QObject* sender)
{
    if (qobject_cast<Label*>(sender)) charts.DrawGateCurve(dc::ChannelOf(sender, true));
}

void GateEditor::cvdGateThresholdInAKeyDown(QObject* sender, int key)
{
    // Only Enter commits from the key handler; other keys leave the text for further typing.
    if (typedentry::IsEnterKey(key)) Entry(sender, Parameter::Threshold);
}
void GateEditor::cvdGateThresholdInAExit(QObject* sender) { Entry(sender, Parameter::Threshold); }
void GateEditor::cvdGateAttackInAKeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, Parameter::Attack);
}
void GateEditor::cvdGateAttackInAExit(QObject* sender) { Entry(sender, Parameter::Attack); }
void GateEditor::cvdGateReleaseInAKeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, Parameter::Release);
}
void GateEditor::cvdGateReleaseInAExit(QObject* sender) { Entry(sender, Parameter::Release); }
void GateEditor::cvdGateHoldInAKeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, Parameter::Hold);
}
void GateEditor::cvdGateHoldInAExit(QObject* sender) { Entry(sender, Parameter::Hold); }

void GateEditor::Entry(QObject* sender, Parameter parameter)
{
    // Typed text is not stored here: dc::Enter reads it by the parameter's rule and moves the
    // matching bar, whose change handler then stores and mirrors the value.
    dc::Enter(sender, pages.gate, true, dc::Bars[Index(parameter)], RuleOf(parameter));
}

void GateEditor::ShowGate(int input, const LUnitControl& model)
{
    const pages::DynamicsChannelControls& gate = pages.gate.channels[std::size_t(input)];
    const GateRecord r = model.GetGate(input);
    // A threshold code is the bar's position less its minimum (-180, half decibels).
    gate.threshold.edit->setText(texts::Threshold(placed::Place(*gate.threshold.bar, r.threshold + gate.threshold.bar->minimum())));
    // Times are placed as stored, with no offset, and each edit shows the position Place returns.
    gate.attack.edit->setText(texts::GateTime(placed::Place(*gate.attack.bar, r.attack)));
    gate.release.edit->setText(texts::GateTime(placed::Place(*gate.release.bar, r.release)));
    gate.hold.edit->setText(texts::GateTime(placed::Place(*gate.hold.bar, r.hold)));
}

}  // namespace kt58
