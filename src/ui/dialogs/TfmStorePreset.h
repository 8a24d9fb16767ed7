#pragma once

#include "ui/dialogs/PresetList.h"

namespace kt58 {

// Stores the current settings on the device under U01..U20 with a name. Choosing a row opens
// the name dialog; its OK closes both and asks the host to store. Only a store made online
// puts the new name into the list and reports it (presetStored), for the recall list to show
// too: offline nothing is stored. GUI thread only.
class TfmStorePreset : public PresetList {
    Q_OBJECT

public:
    TfmStorePreset(PresetHost& host, Translate translate, QWidget* parent = nullptr);

signals:
    // index 0..19: row index + 1 of the recall list shows the same preset.
    void presetStored(int index, const NameBytes14& name);

protected:
    void NameConfirmed(int index, const NameBytes14& name) override;
};

}  // namespace kt58
