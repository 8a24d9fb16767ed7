#pragma once

#include "ui/dialogs/PresetList.h"

namespace kt58 {

// Recalls a preset stored on the device: F00 or U01..U20. Choosing a row opens the name dialog
// with the name shown but not editable; its OK closes both and asks the host to recall that
// preset. GUI thread only.
class TfmRecallPreset : public PresetList {
    Q_OBJECT

public:
    TfmRecallPreset(PresetHost& host, Translate translate, QWidget* parent = nullptr);

protected:
    void NameConfirmed(int index, const NameBytes14& name) override;
};

}  // namespace kt58
