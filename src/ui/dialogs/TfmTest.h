#pragma once

#include <QDialog>

#include <array>
#include <functional>

namespace kt58 {

class BitmapButton;
class CommandHost;
class DropDownList;
class GroupBox;
class RadioButton;

// Chooses the device's input source: the analog inputs or its test signal generator (pink
// noise, white noise, a sine at one of 31 frequencies). Every choice is sent at once (code
// 0x39, appended); the dialog keeps no model of its own, the refresh from the model sets its
// buttons and list with the updating flag raised. GUI thread only.
class TfmTest : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    // Modes as the device numbers them; each button's Tag.
    enum Mode { AnalogIn = 0, PinkNoise = 1, WhiteNoise = 2, SineWave = 3, ModeCount = 4 };
    static constexpr int SineFrequencyCount = 31;

    TfmTest(CommandHost& host, Translate translate, QWidget* parent = nullptr);

    // The click handler of all four mode buttons. Checking a button, from code too, runs it.
    void rbAnalogInClick(RadioButton* sender);
    // A frequency chosen in the list by the user.
    void cbSineFreqSelect();
    void bnExitClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SendMode(int mode);

    CommandHost& host;
    Translate translate;
    GroupBox* group = nullptr;
    std::array<RadioButton*, ModeCount> modeButtons{};
    DropDownList* cbSineFreq = nullptr;
    BitmapButton* bnExit = nullptr;
};

}  // namespace kt58
