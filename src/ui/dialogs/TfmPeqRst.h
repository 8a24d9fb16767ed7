#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;

// Asks before an EQ goes back to its factory bands. The caller names the EQ with SetChannel and
// shows the dialog modally; OK hides it, asks for the reset (peqResetRequested for a channel's
// parametric EQ, geqResetRequested for an input's graphic EQ) and closes; Cancel, or closing
// the window, resets nothing. Captions follow the current language each time it is shown.
class TfmPeqRst : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmPeqRst(Translate translate, QWidget* parent = nullptr);

    // 0..8 the parametric EQ of that channel, 9..11 the graphic EQ of InA..InC (9 + input);
    // other values are ignored.
    void SetChannel(int channel);
    int Channel() const { return channel; }

    void btnOKClick();
    void btnExitClick();

signals:
    void peqResetRequested(int channel);
    void geqResetRequested(int code);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { btnExitClick(); }

private:
    Translate translate;
    int channel = 0;
    Label* lbReset = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnCancel = nullptr;
};

}  // namespace kt58
