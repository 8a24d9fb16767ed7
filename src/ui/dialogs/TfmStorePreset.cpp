/*
 * The store form of the preset list. Once a name is confirmed, it closes and asks the host to
 * store. Only when online does it update its own row and emit presetStored.
 */
#include "ui/dialogs/TfmStorePreset.h"

#include "ui/dialogs/PresetHost.h"

namespace kt58 {

TfmStorePreset::TfmStorePreset(PresetHost& host, Translate translate, QWidget* parent)
    : PresetList(host, std::move(translate), TfmStoreName::Mode::Store, QStringLiteral("fmStorePreset"),
                 QStringLiteral("SID_SAVE_PRESET"), parent)
{
}

void TfmStorePreset::NameConfirmed(int index, const NameBytes14& name)
{
    const bool online = host.IsOnline();
    done(QDialog::Accepted);
    host.StorePreset(index, name);
    if (!online) return;
    SetPresetName(index, name);
    emit presetStored(index, name);
}

}  // namespace kt58
