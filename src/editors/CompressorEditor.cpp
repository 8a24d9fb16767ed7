/*
 * Wires each output's compressor controls on the Comp page to the model, the dynamics chart and
 * the link group. Bar moves and up-down steps go through BarChanged or StepChanging. These
 * schedule a chart redraw, store the changed field through SetCompParam, hand the value to
 * LinkEditor for the group's other outputs, and refresh those outputs with ShowCompressor. Typed
 * values go through Entry to the dynamicscontrols entry code. Presses on bars, edits and headers
 * only pick the chart's output and store nothing.
 */
#include "editors/CompressorEditor.h"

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

using P = CompressorEditor::Parameter;

// Ratio and knee are stepped by up-downs and the other three parameters have bars; this test picks
// the control kind everywhere below.
bool OnUpDown(P parameter) { return parameter == P::Ratio || parameter == P::Knee; }

dc::StepMember StepOf(P parameter)
{
    // Callers pass only parameters for which OnUpDown holds; any parameter but Ratio maps to the
    // knee controls.
    return parameter == P::Ratio ? &pages::DynamicsChannelControls::ratio : &pages::DynamicsChannelControls::knee;
}

DynamicsEntry::Rule RuleOf(P parameter)
{
    switch (parameter) {
    case P::Threshold: return DynamicsEntry::Rule::Threshold;
    case P::Ratio: return DynamicsEntry::Rule::Ratio;
    case P::Knee: return DynamicsEntry::Rule::Knee;
    case P::Attack:
    case P::Release: break;
    }
    // Attack and release share the millisecond entry rule.
    return DynamicsEntry::Rule::Milliseconds;
}

}  // namespace

CompressorEditor::CompressorEditor(EditorHost& host_, const pages::PageAreaControls& pages_, DynamicsEditor& charts_,
                                   LinkEditor& links_)
    : host(host_), pages(pages_), charts(charts_), links(links_)
{
    using Change = void (CompressorEditor::*)(QObject*);
    using Changing = void (CompressorEditor::*)(QObject*, int);
    using KeyDown = void (CompressorEditor::*)(QObject*, int);
    // Bar rows fill change and up-down rows fill changing, leaving the other one null. The loop
    // calls only the member that matches OnUpDown.
    struct Row {
        P parameter;
        Change change;  // bars
        Changing changing;  // up-downs
        KeyDown keyDown;
        Change exit;
    };
    const Row rows[] = {
        {P::Threshold, &CompressorEditor::isCompThresholdOut1Change, nullptr, &CompressorEditor::cvdCompThresholdOut1KeyDown,
         &CompressorEditor::cvdCompThresholdOut1Exit},
        {P::Attack, &CompressorEditor::isCompAttackOut1Change, nullptr, &CompressorEditor::cvdCompAttackOut1KeyDown,
         &CompressorEditor::cvdCompAttackOut1Exit},
        {P::Release, &CompressorEditor::isCompReleaseOut1Change, nullptr, &CompressorEditor::cvdCompReleaseOut1KeyDown,
         &CompressorEditor::cvdCompReleaseOut1Exit},
        {P::Ratio, nullptr, &CompressorEditor::udCompRatioOut1ChangingEx, &CompressorEditor::cvdCompRatioOut1KeyDown,
         &CompressorEditor::cvdCompRatioOut1Exit},
        {P::Knee, nullptr, &CompressorEditor::udCompKneeOut1ChangingEx, &CompressorEditor::cvdCompKneeOut1KeyDown,
         &CompressorEditor::cvdCompKneeOut1Exit},
    };
    // Only outputs have compressor controls: channel indices from InputCount up to ChannelCount.
    for (int output = InputCount; output < ChannelCount; ++output) {
        const pages::DynamicsChannelControls& comp = pages.comp.channels[std::size_t(output)];
        for (const Row& row : rows) {
            ValueEdit* edit = nullptr;
            if (OnUpDown(row.parameter)) {
                const pages::DynamicsStepControls& controls = comp.*StepOf(row.parameter);
                UpDown* upDown = controls.upDown;
                QObject::connect(upDown, &UpDown::changing, &connections,
                                 [this, upDown, row](int value) { (this->*row.changing)(upDown, value); });
                edit = controls.edit;
            } else {
                // The bar member is looked up by the parameter's enum value in dc::Bars.
                const pages::DynamicsBarControls& controls = comp.*dc::Bars[std::size_t(row.parameter)];
                TrackBar* bar = controls.bar;
                QObject::connect(bar, &TrackBar::changed, &connections, [this, bar, row] { (this->*row.change)(bar); });
                // Every bar, not only the threshold bar, uses this press handler; the handler only
                // checks that the sender is a bar.
                QObject::connect(bar, &TrackBar::mousePressed, &connections,
                                 [this, bar] { isCompThresholdOut1MouseDown(bar); });
                edit = controls.edit;
            }
            dc::ConnectEntry(
                edit, connections, [this, row](QObject* sender, int key) { (this->*row.keyDown)(sender, key); },
                [this, row](QObject* sender) { (this->*row.exit)(sender); });
            // Every edit shares the threshold edit's press handler in the same way.
            QObject::connect(edit, &ValueEdit::mousePressed, &connections,
                             [this, edit] { cvdCompThresholdOut1MouseDown(edit); });
        }
        Label* header = comp.header;
        QObject::connect(header, &Label::mousePressed, &connections, [this, header] { lbCompOut1MouseDown(header); });
    }
}

void CompressorEditor::SetCompParam(int output, Parameter parameter, int value)
{
    // While the window is updating (the caller raises the flag around ShowCompressor), control
    // changes must not write back. A non-output index is ignored as well.
    if (host.IsUpdating() || !IsOutput(output)) return;
    // This is a read-modify-write, so the other four fields keep their model values.
    CompressorRecord record = host.Model().GetCompressor(output);
    switch (parameter) {
    // Per the header's +180 offset, bar position -40 (-20 dB) stores code 140. The cast to 16 bits
    // wraps any negative sum.
    case P::Threshold: record.threshold = std::uint16_t(value + ThresholdCodeOfZeroDb); break;
    case P::Attack: record.attack = std::uint16_t(value); break;
    case P::Release: record.release = std::uint16_t(value); break;
    case P::Ratio: record.ratio = std::uint16_t(value); break;
    case P::Knee: record.knee = std::uint16_t(value); break;
    }
    host.Model().SetCompressor(output, record);
}

void CompressorEditor::isCompThresholdOut1Change(QObject* sender) { BarChanged(sender, P::Threshold); }
void CompressorEditor::isCompAttackOut1Change(QObject* sender) { BarChanged(sender, P::Attack); }
void CompressorEditor::isCompReleaseOut1Change(QObject* sender) { BarChanged(sender, P::Release); }
void CompressorEditor::udCompRatioOut1ChangingEx(QObject* sender, int newValue) { StepChanging(sender, P::Ratio, newValue); }
void CompressorEditor::udCompKneeOut1ChangingEx(QObject* sender, int newValue) { StepChanging(sender, P::Knee, newValue); }

// The bars write no text: the mirror writes it on every output of the group, this one included.
void CompressorEditor::BarChanged(QObject* sender, Parameter parameter)
{
    if (host.IsUpdating()) return;
    auto* bar = qobject_cast<TrackBar*>(sender);
    // A negative result means the sender names no output, and the handler ends.
    const int output = dc::ChannelOf(bar, false);
    if (output < 0) return;
    const int p = bar->position();
    // This only schedules the redraw, which runs later and so sees the value that SetCompParam
    // stores below.
    charts.ScheduleCompDraw(output);
    charts.SetCompChannel(output);
    SetCompParam(output, parameter, p);
    links.MirrorComp(output, parameter, p);
    // ShowOtherMembers runs ShowCompressor for each other member, so their bars, up-downs and
    // texts match the model after the mirror.
    links.ShowOtherMembers(output, [this](int member) { ShowCompressor(member, host.Model()); });
}

void CompressorEditor::StepChanging(QObject* sender, Parameter parameter, int newValue)
{
    if (host.IsUpdating()) return;
    auto* upDown = qobject_cast<UpDown*>(sender);
    const int output = dc::ChannelOf(upDown, false);
    // An arrow pressed at either end reports a value the up-down will not take.
    if (output < 0 || newValue < upDown->minimum() || newValue > upDown->maximum()) return;
    charts.SetCompChannel(output);
    // The text is written here because the up-down has not taken the value yet. StepOf picks the
    // ratio or the knee edit.
    ValueEdit& edit = *(pages.comp.channels[std::size_t(output)].*StepOf(parameter)).edit;
    edit.setText(parameter == P::Ratio ? texts::Ratio(newValue) : texts::Knee(newValue));
    // The redraw reads the up-down after it has taken the value.
    charts.ScheduleCompDraw(output);
    SetCompParam(output, parameter, newValue);
    links.MirrorComp(output, parameter, newValue);
    links.ShowOtherMembers(output, [this](int member) { ShowCompressor(member, host.Model()); });
}

void CompressorEditor::isCompThresholdOut1MouseDown(QObject* sender)
{
    // A non-bar sender is ignored. The chart switches to the sender's output without any store.
    if (qobject_cast<TrackBar*>(sender)) charts.DrawCompCurve(dc::ChannelOf(sender, false));
}

void CompressorEditor::cvdCompThresholdOut1MouseDown(QObject* sender)
{
    if (qobject_cast<ValueEdit*>(sender)) charts.DrawCompCurve(dc::ChannelOf(sender, false));
}

void CompressorEditor::lbCompOut1MouseDown(QObject* sender)
{
    if (qobject_cast<Label*>(sender)) charts.DrawCompCurve(dc::ChannelOf(sender, false));
}

void CompressorEditor::cvdCompThresholdOut1KeyDown(QObject* sender, int key)
{
    // Other keys are left to the edit; only Enter commits the typed value.
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Threshold);
}
void CompressorEditor::cvdCompThresholdOut1Exit(QObject* sender) { Entry(sender, P::Threshold); }
void CompressorEditor::cvdCompAttackOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Attack);
}
void CompressorEditor::cvdCompAttackOut1Exit(QObject* sender) { Entry(sender, P::Attack); }
void CompressorEditor::cvdCompReleaseOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Release);
}
void CompressorEditor::cvdCompReleaseOut1Exit(QObject* sender) { Entry(sender, P::Release); }
void CompressorEditor::cvdCompRatioOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Ratio);
}
void CompressorEditor::cvdCompRatioOut1Exit(QObject* sender) { Entry(sender, P::Ratio); }
void CompressorEditor::cvdCompKneeOut1KeyDown(QObject* sender, int key)
{
    if (typedentry::IsEnterKey(key)) Entry(sender, P::Knee);
}
void CompressorEditor::cvdCompKneeOut1Exit(QObject* sender) { Entry(sender, P::Knee); }

void CompressorEditor::Entry(QObject* sender, Parameter parameter)
{
    // The member is chosen as in the constructor, so a typed value goes to the same bar or up-down
    // the user would move.
    if (OnUpDown(parameter)) dc::Enter(sender, pages.comp, false, StepOf(parameter), RuleOf(parameter));
    else dc::Enter(sender, pages.comp, false, dc::Bars[std::size_t(parameter)], RuleOf(parameter));
}

void CompressorEditor::ShowCompressor(int output, const LUnitControl& model)
{
    // output must index an existing channel entry; nothing here checks its range.
    const pages::DynamicsChannelControls& comp = pages.comp.channels[std::size_t(output)];
    const CompressorRecord r = model.GetCompressor(output);
    // A threshold code is the bar's position less its minimum (-180, half decibels).
    comp.threshold.edit->setText(texts::Threshold(placed::Place(*comp.threshold.bar, r.threshold + comp.threshold.bar->minimum())));
    // A ratio index past the up-down's top shows as its top, "Limit".
    comp.ratio.edit->setText(texts::Ratio(placed::Place(*comp.ratio.upDown, r.ratio)));
    // The text is made from the position Place returns rather than from the raw record value, so
    // it shows what the bar holds.
    comp.attack.edit->setText(texts::DynamicsTime(placed::Place(*comp.attack.bar, r.attack)));
    comp.release.edit->setText(texts::DynamicsTime(placed::Place(*comp.release.bar, r.release)));
    comp.knee.edit->setText(texts::Knee(placed::Place(*comp.knee.upDown, r.knee)));
}

}  // namespace kt58
