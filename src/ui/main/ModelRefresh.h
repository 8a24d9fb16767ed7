#pragma once

#include <QObject>
#include <QString>

namespace kt58 {

class LUnitControl;
class TfmMain;

// TfmMain::RefreshFromModel, step by step: every control of the main window and of the dialogs
// that exist shows the model, then every curve is recomputed. The window's updating flag is
// raised for the control writes (so value handlers and model setters stay quiet) and lowered
// afterwards whatever happens. Nothing is sent. GUI thread only.
//
// Each step looks up all of its controls before it writes any; a control the window lacks ends
// the refresh there (the window as built has them all). A code outside its control's range is
// clamped, or skipped where no clamp makes sense, and the refresh goes on.
class ModelRefresh {
public:
    ModelRefresh(TfmMain& window, const LUnitControl& model);
    void Run();

private:
    template <class T>
    T* Need(const QString& name)
    {
        T* control = qobject_cast<T*>(Lookup(name));
        if (!control) complete = false;
        return control;
    }
    QObject* Lookup(const QString& name) const;

    void WriteControls();
    void PresetBar();
    void MarkEveryCurve();
    void InputBlock(int input);
    void OutputBlock(int channel);
    void DelayUnit();
    void TestSignalDialog();
    void RoutingDiagram();
    void LinkDialog();
    void Curves();

    // Rows of the channel blocks (ModelRefreshChannels.cpp).
    void ChannelName(int channel);
    void GeqSliders(int input);
    void BandTable(int channel);
    void Gate(int input);
    void GateChart();
    void Crossover(int channel, bool highPass);
    void Routing(int channel);
    void MixLevels(int channel);
    void Compressor(int channel);
    void Limiter(int channel);
    void Gain(int channel);
    void Polarity(int channel);
    void Delay(int channel);
    void LinkColumn(int channel);
    void Mute(int channel);
    void BypassText(const QString& viewName, const QString& buttonName, bool bypassed, bool repaint);

    TfmMain& window;
    const LUnitControl& model;
    bool complete = true;  // false once a control was missing: the rest is left as it was
};

}  // namespace kt58
