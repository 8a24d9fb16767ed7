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
// keys as their own text, and a device that is offline unless a test says otherwise (resync
// requests, level-poll stops and refreshes are counted; the EQ reset question is only noted).
class FakeEditorHost : public EditorHost, public ModelHost {
public:
    LUnitControl& Model() override { return model; }
    void SendCommand(const LCmd& command, bool append) override
    {
        sent.push_back({command.GetCode(), append, command.GetPayload()});
    }
    CurveModels& Curves() override { return curves; }
    bool IsUpdating() const override { return updating; }
    void SetUpdating(bool on) override { updating = on; }
    QString Translate(const QString& key) const override { return key; }
    int CurrentPage() const override { return currentPage; }
    int GetDeviceId() const override { return 1; }
    bool IsOnline() const override { return online; }
    void ExpectResync() override { ++resyncsExpected; }
    void StopLevelPolling() override { ++levelPollStops; }
    void RefreshFromModel() override { ++refreshes; }
    void ShowEqReset(int code) override { eqResets.push_back(code); }
    void MarkCurveChanged(int channel) override { marked.push_back(channel); }

    struct Sent {
        std::uint8_t code;
        bool append;
        BSTM payload;
    };
    bool updating = false;
    bool online = false;
    int resyncsExpected = 0;
    int levelPollStops = 0;
    int refreshes = 0;
    int currentPage = 11;
    std::vector<Sent> sent;
    std::vector<int> marked;
    std::vector<int> eqResets;  // the codes the reset question was shown for
    LUnitControl model{*this};
    CurveModels curves;
};

}  // namespace kt58::test
