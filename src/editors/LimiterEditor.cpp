/*
 * Connects the Limit page's per-output controls to handlers and turns their changes into model
 * updates, link-group mirroring and chart redraws. The constructor walks a table of the three bar
 * parameters, so each output's threshold, attack and release bars share one connection pattern;
 * the knee up-down, the edits and the header are connected alongside. A bar or knee change is
 * ignored while updating. Otherwise it finds the output from the sender, selects that output in
 * the chart, sets the text and schedules the draw. It then stores the record through SetLimitParam
 * and lets the LinkEditor show the value on the other members. Typed values go through dc::Enter
 * with the rule that RuleOf picks.
 */
#include "editors/LimiterEditor.h"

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
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <cstdint>

namespace kt58 {

namespace dc = dynamicscontrols;

namespace {

using P = LimiterEditor::Parameter;

// Chooses how a typed value is read: threshold and knee each have their own rule, while attack and
// release both fall through to milliseconds.
DynamicsEntry::Rule RuleOf(P parameter)
{
    switch (parameter) {
    case P::Threshold: return DynamicsEntry::Rule::Threshold;
    case P::Knee: return DynamicsEntry::Rule::Knee;
    case P::Attack:
    case P::Release: break;
    }
    return DynamicsEntry::Rule::Milliseconds;
}

}  // namespace

// Each Row ties a bar parameter to its change, key and exit handlers. The lambdas capture the row
// by value, so every connection calls the handlers for its own parameter.
LimiterEditor::LimiterEditor(EditorHost& host_, const pages::PageAreaControls& pages_, DynamicsEditor& charts_,
                             LinkEditor& links_)
    : host(host_), pages(pages_), charts(charts_), links(links_)
{
    using Change = void (LimiterEditor::*)(QObject*);
    using KeyDown = void (LimiterEditor::*)(QObject*, int);
    struct Row {
        P parameter;
        Change change;
        KeyDown keyDown;
        Change exit;
    };
    const Row bars[] = {
        {P::Threshold, &LimiterEditor::isLimitThresholdOut1Change, &LimiterEditor::cvdLimitThresholdOut1KeyDown,
         &LimiterEditor::cvdLimitThresholdOut1Exit},
        {P::Attack, &LimiterEditor::isLimitAttackOut1Change, &LimiterEditor::cvdLimitAttackOut1KeyDown,
         &LimiterEditor::cvdLimitAttackOut1Exit},
        {P::Release, &LimiterEditor::isLimitReleaseOut1Change, &LimiterEditor::cvdLimitReleaseOut1KeyDown,
         &LimiterEditor::cvdLimitReleaseOut1Exit},
    };
    // Every value edit on the page, the knee's included, routes its press to
    // cvdLimitThresholdOut1MouseDown, which shows the edit's output in the chart whatever its
    // parameter.
    const auto pressSelects = [this](ValueEdit* edit) {
        QObject::connect(edit, &ValueEdit::mousePressed, &connections, [this, edit] { cvdLimitThresholdOut1MouseDown(edit); });
    };
    // Only outputs have limiter controls. The loop runs from InputCount to ChannelCount and
    // indexes pages.limit.channels by channel number, so that array is indexed by channel.
    for (int output = InputCount; output < ChannelCount; ++output) {
        const pages::DynamicsChannelControls& limit = pages.limit.channels[std::size_t(output)];
        for (const Row& row : bars) {
            // dc::Bars holds member pointers indexed by the Parameter value, so Threshold, Attack
            // and Release must keep the positions that table expects.
            const pages::DynamicsBarControls& controls = limit.*dc::Bars[std::size_t(row.parameter)];
            TrackBar* bar = controls.bar;
            QObject::connect(bar, &TrackBar::changed, &connections, [this, bar, row] { (this->*row.change)(bar); });
            // A press on any bar, not only the threshold bar, goes to
            // isLimitThresholdOut1MouseDown.
            QObject::connect(bar, &TrackBar::mousePressed, &connections, [this, bar] { isLimitThresholdOut1MouseDown(bar); });
            dc::ConnectEntry(
                controls.edit, connections, [this, row](QObject* sender, int key) { (this->*row.keyDown)(sender, key); },
                [this, row](QObject* sender) { (this->*row.exit)(sender); });
            pressSelects(controls.edit);
        }
        UpDown* knee = limit.knee.upDown;
        QObject::connect(knee, &UpDown::changing, &connections,
                         [this, knee](int value) { udLimitKneeOut1ChangingEx(knee, value); });
        dc::ConnectEntry(
            limit.knee.edit, connections, [this](QObject* sender, int key) { cvdLimitKneeOut1KeyDown(sender, key); },
            [this](QObject* sender) { cvdLimitKneeOut1Exit(sender); });
        pressSelects(limit.knee.edit);
        Label* header = limit.header;
        QObject::connect(header, &Label::mousePressed, &connections, [this, header] { lbLimitOut1MouseDown(header); });
    }
}

// Reads the output's whole record, replaces one field and writes it back, so the other three
// fields keep the model's values. The threshold is stored as position plus the zero-dB code: with
// the header's offset of 180, a position of -20 is stored as 160.
void LimiterEditor::SetLimitParam(int output, Parameter parameter, int value)
{
    // Returns while updating, so moving the bars to show the model never writes the value back.
    // Channels that are not outputs are ignored.
    if (host.IsUpdating() || !IsOutput(output)) return;
    LimiterRecord record = host.Model().GetLimiter(output);
    switch (parameter) {
    case P::Threshold: record.threshold = std::uint16_t(value + ThresholdCodeOfZeroDb); break;
    case P::Attack: record.attack = std::uint16_t(value); break;
    case P::Release: record.release = std::uint16_t(value); break;
    case P::Knee: record.knee = std::uint16_t(value); break;
    }
    host.Model().SetLimiter(output, record);
}

void LimiterEditor::isLimitThresholdOut1Change(QObject* sender) { BarChanged(sender, P::Threshold); }
void LimiterEditor::isLimitAttackOut1Change(QObject* sender) { BarChanged(sender, P::Attack); }
void LimiterEditor::isLimitReleaseOut1Change(QObject* sender) { BarChanged(sender, P::Release); }

void LimiterEditor::BarChanged(QObject* sender, Parameter parameter)
{
    if (host.IsUpdating()) return;
    auto* bar = qobject_cast<TrackBar*>(sender);
    // The output comes from the bar's Tag; a negative result drops the change before anything is
    // touched.
    const int output = dc::ChannelOf(bar, false);
    if (output < 0) return;
    const int p = bar->position();
    charts.SetLimitChannel(output);
    ValueEdit& edit = *(pages.limit.channels[std::size_t(output)].*dc::Bars[std::size_t(parameter)]).edit;
    edit.setText(parameter == P::Threshold ? texts::Threshold(p) : texts::DynamicsTime(p));
    charts.ScheduleLimitDraw(output);
    SetLimitParam(output, parameter, p);
    // MirrorLimit moves every member's bar and edit under an updating guard, so any change handler
    // those moves trigger returns early. ShowOtherMembers then reloads each other member's
    // controls from the model.
    links.MirrorLimit(output, parameter, p);
    links.ShowOtherMembers(output, [this](int member) { ShowLimiter(member, host.Model()); });
}

void LimiterEditor::udLimitKneeOut1ChangingEx(QObject* sender, int newValue)
{
    if (host.IsUpdating()) return;
    auto* upDown = qobject_cast<UpDown*>(sender);
    const int output = dc::ChannelOf(upDown, false);
    // An arrow pressed at either end reports a value the up-down will not take.
    if (output < 0 || newValue < upDown->minimum() || newValue > upDown->maximum()) return;
    charts.SetLimitChannel(output);
    pages.limit.channels[std::size_t(output)].knee.edit->setText(texts::Knee(newValue));
    // The redraw reads the up-down after it has taken the value.
    charts.ScheduleLimitDraw(output);
    SetLimitParam(output, P::Knee, newValue);
    links.MirrorLimit(output, P::Knee, newValue);
    links.ShowOtherMembers(output, [this](int member) { ShowLimiter(member, host.Model()); });
}

// All three press handlers check the sender's type and then draw the chart for the output its Tag
// names.
void LimiterEditor::isLimitThresholdOut1MouseDown(QObject* sender)
{
    if (qobject_cast<TrackBar*>(sender)) charts.DrawLimitCurve(dc::ChannelOf(sender, false));
}

void LimiterEditor::cvdLimitThresholdOut1MouseDown(QObject* sender)
{
    if (qobject_cast<ValueEdit*>(sender)) charts.DrawLimitCurve(dc::ChannelOf(sender, false));
}

void LimiterEditor::lbLimitOut1MouseDown(QObject* sender)
{
    if (qobject_cast<Label*>(sender)) charts.DrawLimitCurve(dc::ChannelOf(sender, false));
}

void LimiterEditor::cvdLimitThresholdOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Threshold);
}
void LimiterEditor::cvdLimitThresholdOut1Exit(QObject* sender) { Entry(sender, P::Threshold); }
void LimiterEditor::cvdLimitAttackOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Attack);
}
void LimiterEditor::cvdLimitAttackOut1Exit(QObject* sender) { Entry(sender, P::Attack); }
void LimiterEditor::cvdLimitReleaseOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Release);
}
void LimiterEditor::cvdLimitReleaseOut1Exit(QObject* sender) { Entry(sender, P::Release); }
void LimiterEditor::cvdLimitKneeOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Knee);
}
void LimiterEditor::cvdLimitKneeOut1Exit(QObject* sender) { Entry(sender, P::Knee); }

// The knee has no bar, so its entry targets the knee up-down's controls; the other parameters find
// their bar through dc::Bars.
void LimiterEditor::Entry(QObject* sender, Parameter parameter)
{
    if (parameter == P::Knee) dc::Enter(sender, pages.limit, false, &pages::DynamicsChannelControls::knee, RuleOf(parameter));
    else dc::Enter(sender, pages.limit, false, dc::Bars[std::size_t(parameter)], RuleOf(parameter));
}

// Each control is placed from the record through placed::Place, and its text is built from the
// value Place returns rather than from the raw record. For example, a threshold code of 160 on a
// bar with minimum -180 is placed at -20.
void LimiterEditor::ShowLimiter(int output, const LUnitControl& model)
{
    const pages::DynamicsChannelControls& limit = pages.limit.channels[std::size_t(output)];
    const LimiterRecord r = model.GetLimiter(output);
    // A threshold code is the bar's position less its minimum (-180, half decibels).
    limit.threshold.edit->setText(texts::Threshold(placed::Place(*limit.threshold.bar, r.threshold + limit.threshold.bar->minimum())));
    limit.attack.edit->setText(texts::DynamicsTime(placed::Place(*limit.attack.bar, r.attack)));
    limit.release.edit->setText(texts::DynamicsTime(placed::Place(*limit.release.bar, r.release)));
    limit.knee.edit->setText(texts::Knee(placed::Place(*limit.knee.upDown, r.knee)));
}

}  // namespace kt58
