#pragma once

#include "editors/EditorHost.h"

namespace kt58 {

class ModelWiring;
class TfmMain;

// What the page editors need, as the main window provides it: sends, the device address and the
// updating flag go through the model's wiring to the device session; the window gives its
// model, curves, language, page and layout.
class MainEditorHost : public EditorHost {
public:
    MainEditorHost(TfmMain& window, ModelWiring& wiring) : window(window), wiring(wiring) {}

    LUnitControl& Model() override;
    void SendCommand(const LCmd& command, bool append) override;
    int GetDeviceId() const override;
    CurveModels& Curves() override;
    bool IsUpdating() const override;
    void SetUpdating(bool on) override;
    QString Translate(const QString& key) const override;
    int CurrentPage() const override;
    bool IsOnline() const override;
    void ExpectResync() override;
    void StopLevelPolling() override;
    void RefreshFromModel() override;
    void ShowEqReset(int code) override;

private:
    TfmMain& window;
    ModelWiring& wiring;
};

}  // namespace kt58
