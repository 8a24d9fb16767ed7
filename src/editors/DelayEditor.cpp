#include "editors/DelayEditor.h"

#include "common/Channels.h"
#include "editors/DelayLine.h"
#include "editors/EditorHost.h"
#include "editors/LinkEditor.h"
#include "editors/pages/DelayLineLabel.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

namespace kt58 {

namespace {

// The row of the control that raised an event: its Tag is the channel.
const pages::DelayRowControls* RowOf(const pages::PageAreaControls& pages, const QObject* sender)
{
    if (!sender) return nullptr;
    const int ch = Tag(sender);
    return IsValidChannel(ch) ? &pages.delay.rows[std::size_t(ch)] : nullptr;
}

}  // namespace

DelayEditor::DelayEditor(EditorHost& host_, const pages::PageAreaControls& pages_, LinkEditor& links_)
    : host(host_), pages(pages_), links(links_)
{
    for (const pages::DelayRowControls& row : pages.delay.rows) {
        TrackBar* bar = row.isDelay;
        ValueEdit* field = row.cvdDelay;
        Label* line = row.lbDelayLine;
        QObject::connect(bar, &TrackBar::changed, &connections, [this, bar] { isDelayInAChange(bar); });
        QObject::connect(field, &ValueEdit::keyPressed, &connections,
                         [this, field](int key) { cvdDelayInBKeyDown(field, key); });
        QObject::connect(field, &ValueEdit::focusLost, &connections, [this, field] { cvdDelayInAExit(field); });
        QObject::connect(line, &Label::mousePressed, &connections,
                         [this, line](Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) { lbDelayLineInAMouseDown(line, at); });
        QObject::connect(line, &Label::mouseMoved, &connections,
                         [this, line](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint at) {
                             lbDelayLineInAMouseMove(line, buttons, at);
                         });
        QObject::connect(line, &Label::mouseReleased, &connections, [this, line] { lbDelayLineInAMouseUp(line); });
    }
    for (BitmapButton* button : pages.delay.rzbUnit)
        QObject::connect(button, &BitmapButton::clicked, &connections, [this, button] { rzbUnit0Click(button); });
}

int DelayEditor::ShownUnit() const { return delayline::ShownUnit(host.Model().GetDelayUnit()); }

void DelayEditor::isDelayInAChange(QObject* sender)
{
    if (host.IsUpdating()) return;
    const pages::DelayRowControls* row = RowOf(pages, sender);
    if (!row) return;
    const int ch = Tag(sender);
    const int samples = row->isDelay->position();
    PlaceKnob(ch);
    const QString text = delayline::DelayText(samples, ShownUnit());
    row->cvdDelay->setText(text);
    row->lbFftDelayTime->setText(text);
    host.Model().SetDelay(ch, std::uint16_t(samples));
    links.MirrorDelay(ch, samples, row->imDelay->x());
}

void DelayEditor::rzbUnit0Click(QObject* sender)
{
    if (!sender) return;
    const int unit = Tag(sender);
    for (const pages::DelayRowControls& row : pages.delay.rows) {
        const QString text = delayline::DelayText(row.isDelay->position(), unit);
        row.cvdDelay->setText(text);
        row.lbFftDelayTime->setText(text);
    }
    // The texts follow also while the window fills its controls; the model only on a click.
    if (!host.IsUpdating()) host.Model().SetDelayUnit(std::uint16_t(unit));
}

void DelayEditor::PlaceKnob(int channel)
{
    if (!IsValidChannel(channel)) return;
    const pages::DelayRowControls& row = pages.delay.rows[std::size_t(channel)];
    const TrackBar& bar = *row.isDelay;
    const int left = delayline::KnobLeft(bar.position(), bar.maximum(), row.lbDelayLine->width());
    row.imDelay->move(left, row.imDelay->y());
    delayline::FollowKnob(row);
}

void DelayEditor::UpdateDelayLine(int channel)
{
    if (IsValidChannel(channel)) delayline::FollowKnob(pages.delay.rows[std::size_t(channel)]);
}

void DelayEditor::lbDelayLineInAMouseDown(QObject* sender, QPoint position)
{
    const pages::DelayRowControls* row = RowOf(pages, sender);
    if (row && delayline::InGrabZone(position, row->imDelay->x(), row->lbDelayLine->height())) delayDragging = 1;
}

void DelayEditor::lbDelayLineInAMouseMove(QObject* sender, Qt::MouseButtons buttons, QPoint position)
{
    const pages::DelayRowControls* row = RowOf(pages, sender);
    if (!row) return;
    Label& line = *row->lbDelayLine;
    // A drag whose release never reached a line (another window took the mouse) ends here.
    if (buttons == Qt::NoButton) delayDragging = 0;
    if (!delayDragging) {
        const bool grab = delayline::InGrabZone(position, row->imDelay->x(), line.height());
        line.setCursor(grab ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const auto samples = delayline::DragDelay(position.x(), row->isDelay->maximum(), line.width());
    if (!samples) return;  // a line too narrow to travel on
    // The slider clamps the delay; its change handler moves the knob and stores and mirrors.
    row->isDelay->setPosition(*samples);
    line.setText(QString(delayline::DragDashes(position.x(), line.width()), QLatin1Char('-')));
}

void DelayEditor::lbDelayLineInAMouseUp(QObject* /*sender*/) { delayDragging = 0; }

void DelayEditor::cvdDelayInBKeyDown(QObject* sender, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) ApplyTypedDelay(sender);
}

void DelayEditor::cvdDelayInAExit(QObject* sender) { ApplyTypedDelay(sender); }

void DelayEditor::ApplyTypedDelay(QObject* sender)
{
    const pages::DelayRowControls* row = RowOf(pages, sender);
    if (!row) return;
    ValueEdit& field = *row->cvdDelay;
    TrackBar& bar = *row->isDelay;
    const int unit = ShownUnit();
    const auto typed = delayline::ReadDelayText(field.text().toStdString(), unit);
    // The shown texts are rounded (967 samples show as "3.460m", which reads back as 966): the
    // value shown stands for the delay held, so only another value changes it.
    const auto shown = delayline::ReadDelayText(delayline::DelayText(bar.position(), unit).toStdString(), unit);
    field.clear();
    if (typed && typed != shown) bar.setPosition(delayline::TypedSamples(*typed, unit, bar.maximum()));
    field.setText(delayline::DelayText(bar.position(), unit));
    field.pressEndKey();
}

void DelayEditor::ShowDelay(int channel, const LUnitControl& model)
{
    pages.delay.rows[std::size_t(channel)].isDelay->setPosition(model.GetDelay(channel));
    PlaceKnob(channel);
}

void DelayEditor::ShowDelayUnit(const LUnitControl& model)
{
    int unit = model.GetDelayUnit();
    // No button names a unit the device does not define: such a delay is shown in ms, and the
    // model keeps its code until the user picks a unit.
    if (unit < 0 || unit >= int(pages.delay.rzbUnit.size())) unit = 0;
    BitmapButton* button = pages.delay.rzbUnit[std::size_t(unit)];
    button->setDown(true);
    rzbUnit0Click(button);
}

}  // namespace kt58
