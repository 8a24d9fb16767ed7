// The channel names on the main window: the Matrix page's name labels and the page buttons'
// hints.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/main/ControlTexts.h"

namespace kt58 {

std::array<std::uint8_t, 8> TfmMain::GetChannelName(int channel) const
{
    return unitControl->GetChannelName(channel);
}

void TfmMain::SetChannelName(int channel, const std::array<std::uint8_t, 8>& name)
{
    if (!IsValidChannel(channel)) return;
    const QString s = QString::fromStdString(ChannelSuffix(channel));
    auto* label = Find<Label>(QStringLiteral("lbMatrixChName") + s);
    auto* page = Find<BitmapButton>(QStringLiteral("rzbMenu") + s);
    if (!label || !page) return;
    const QString text = texts::NameText(name);
    label->setText(text);
    page->setHint(text);
    // Stored always; sent (appended) unless the window is filling its controls.
    unitControl->SetChannelName(channel, name);
}

}  // namespace kt58
