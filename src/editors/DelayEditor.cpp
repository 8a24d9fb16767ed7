#include "editors/DelayEditor.h"

#include "common/Channels.h"
#include "common/ValueScales.h"
#include "editors/EditorHost.h"
#include "editors/pages/DelayLineLabel.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <algorithm>

namespace kt58 {

namespace {

constexpr int KnobLineStart = 40;   // knob Left at delay 0
constexpr int KnobLineMargin = 90;  // line width the knob cannot travel
constexpr int MaxDashes = 132;

}  // namespace

DelayEditor::DelayEditor(EditorHost& host_, const pages::PageAreaControls& pages_) : host(host_), pages(pages_) {}

void DelayEditor::rzbUnit0Click(QObject* sender)
{
    if (!sender) return;
    const int unit = Tag(sender);
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::DelayRowControls& row = pages.delay.rows[std::size_t(ch)];
        const QString text = QString::fromStdString(DelayText(row.isDelay->position(), unit));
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
    const long long travel = row.lbDelayLine->width() - KnobLineMargin;
    const int left = bar.maximum() > 0 ? int(bar.position() * travel / bar.maximum()) + KnobLineStart : KnobLineStart;
    row.imDelay->move(left, row.imDelay->y());
}

void DelayEditor::UpdateDelayLine(int channel)
{
    if (!IsValidChannel(channel)) return;
    const pages::DelayRowControls& row = pages.delay.rows[std::size_t(channel)];
    const QWidget& knob = *row.imDelay;
    row.lbFftDelayTime->move(knob.x() + knob.width(), knob.y() + knob.height() / 4);
    const int dashes = std::clamp((knob.x() - KnobLineStart) / pages::DelayLineLabel::CharacterPixels, 0, MaxDashes);
    row.lbDelayLine->setText(QString(dashes, QLatin1Char('-')));
}

}  // namespace kt58
