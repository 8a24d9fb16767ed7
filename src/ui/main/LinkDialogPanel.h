#pragma once

#include "ui/dialogs/TfmLinkSel.h"
#include "editors/LinkSelectionPanel.h"

namespace kt58 {

// The link selection dialog as the refresh from the model keeps it in step.
class LinkDialogPanel : public LinkSelectionPanel {
public:
    explicit LinkDialogPanel(TfmLinkSel& dialog) : dialog(dialog) {}

    void SetColumn(int channel, int mask) override { dialog.SetColumn(channel, mask); }
    void RefreshOverlays() override { dialog.RefreshOverlays(); }
    void RefreshCaptions() override { dialog.RefreshCaptions(); }

private:
    TfmLinkSel& dialog;
};

}  // namespace kt58
