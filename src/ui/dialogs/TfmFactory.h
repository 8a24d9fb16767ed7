#pragma once

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;

// Asks before the device is reset to its factory settings. OK raises factoryResetRequested()
// (the main window sends the reset) and closes; Cancel only closes. Captions follow the current
// language each time it is shown.
class TfmFactory : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmFactory(Translate translate, QWidget* parent = nullptr);

    void btnOKClick();
    void bnCancelClick();

signals:
    void factoryResetRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Translate translate;
    Label* lbMessage = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* bnCancel = nullptr;
};

}  // namespace kt58
