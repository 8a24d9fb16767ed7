/*
 * The recall form of the preset list: the name dialog opens read-only, and confirming closes the
 * list before the host recalls the chosen index.
 */
#include "ui/dialogs/TfmRecallPreset.h"

#include "ui/dialogs/PresetHost.h"

namespace kt58 {

TfmRecallPreset::TfmRecallPreset(PresetHost& host, Translate translate, QWidget* parent)
    : PresetList(host, std::move(translate), TfmStoreName::Mode::Recall, QStringLiteral("fmRecallPreset"),
                 QStringLiteral("SID_RECALL_PRESET"), parent)
{
}

void TfmRecallPreset::NameConfirmed(int index, const NameBytes14&)
{
    done(QDialog::Accepted);
    host.RecallPreset(index);
}

}  // namespace kt58
