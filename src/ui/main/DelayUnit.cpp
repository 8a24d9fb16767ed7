// The delay-unit buttons of the Delay page: every channel's delay shown in ms, m or ft.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/ValueScales.h"
#include "model/LUnitControl.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

namespace kt58 {

void TfmMain::rzbUnit0Click(QObject* sender)
{
    if (!sender) return;
    const int unit = Tag(sender);  // 0 ms, 1 m, 2 ft
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString s = QString::fromStdString(ChannelSuffix(ch));
        auto* edit = Find<ValueEdit>(QStringLiteral("cvdDelay") + s);
        auto* bar = Find<TrackBar>(QStringLiteral("isDelay") + s);
        auto* time = Find<Label>(QStringLiteral("lbFftDelayTime") + s);
        if (!edit || !bar || !time) return;
        const QString text = QString::fromStdString(DelayText(bar->position(), unit));
        edit->setText(text);
        time->setText(text);
    }
    // The texts follow also while the window fills its controls; the model only on a click.
    if (!updating) unitControl->SetDelayUnit(std::uint16_t(unit));
}

}  // namespace kt58
