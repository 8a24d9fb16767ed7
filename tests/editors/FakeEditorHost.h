#pragma once

#include "curves/CurveModels.h"
#include "editors/EditorHost.h"
#include "link/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"

#include <vector>

namespace kt58::test {

// The main window as the editors see it, without a window: its own model (whose host it also
// is, recording what would be sent), curve models without views, the updating flag, English
// keys as their own text.
class FakeEditorHost : public EditorHost, public ModelHost {
public:
    LUnitControl& Model() override { return model; }
    void SendCommand(const LCmd& command, bool append) override { sent.push_back({command.GetCode(), append}); }
    CurveModels& Curves() override { return curves; }
    bool IsUpdating() const override { return updating; }
    void SetUpdating(bool on) override { updating = on; }
    QString Translate(const QString& key) const override { return key; }
    int CurrentPage() const override { return currentPage; }
    int ExtraHeight() const override { return extraHeight; }
    int GetDeviceId() const override { return 1; }
    void MarkCurveChanged(int channel) override { marked.push_back(channel); }

    struct Sent {
        std::uint8_t code;
        bool append;
    };
    bool updating = false;
    int currentPage = 11;
    int extraHeight = 0;
    std::vector<Sent> sent;
    std::vector<int> marked;
    LUnitControl model{*this};
    CurveModels curves;
};

}  // namespace kt58::test
