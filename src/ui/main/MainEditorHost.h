#pragma once

#include "editors/EditorHost.h"

namespace kt58 {

class TfmMain;

// The main window as the page editors see it.
class MainEditorHost : public EditorHost {
public:
    explicit MainEditorHost(TfmMain& window) : window(window) {}

    LUnitControl& Model() override;
    void SendCommand(const LCmd& command, bool append) override;
    int GetDeviceId() const override;
    CurveModels& Curves() override;
    bool IsUpdating() const override;
    void SetUpdating(bool on) override;
    QString Translate(const QString& key) const override;
    int CurrentPage() const override;
    int ExtraHeight() const override;
    bool IsOnline() const override;
    void ExpectResync() override;
    void StopLevelPolling() override;
    void RefreshFromModel() override;
    void ShowEqReset(int code) override;

private:
    TfmMain& window;
};

}  // namespace kt58
