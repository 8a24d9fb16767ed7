#pragma once

#include <QString>

class QWidget;

namespace kt58 {

class EditorHost;
class Editors;
class LinkSelectionPanel;
class LUnitControl;
struct FrameControls;

// TfmMain::RefreshFromModel, step by step: every control of the main window and of the dialogs
// that exist shows the model, then every curve is recomputed. The window's updating flag is
// raised for the control writes (so value handlers and model setters stay quiet) and lowered
// afterwards whatever happens. Nothing is sent. GUI thread only.
//
// Controls are reached through the window's typed pages. A code outside its control's range is
// clamped, or skipped where no clamp makes sense, and the refresh goes on.
class ModelRefresh {
public:
    // What the refresh works on: the window (its flag, language, curve models and its own
    // model's bypass masks), its controls and editors, and the window state it shows.
    struct Context {
        EditorHost& window;
        const FrameControls& frame;
        Editors& editors;
        int currentPreset = 0;         // 0 = F00, 1..20 = U01..U20
        bool initialising = false;     // start-up leaves the transfer-curve charts alone
        // Dialogs the refresh keeps in step once they exist; null until then. The test-signal
        // dialog is reached through its controls' names.
        QWidget* testSignalDialog = nullptr;
        LinkSelectionPanel* linkDialog = nullptr;
    };

    ModelRefresh(const Context& context, const LUnitControl& model);
    void Run();

private:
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

    Context context;
    const LUnitControl& model;
};

}  // namespace kt58
