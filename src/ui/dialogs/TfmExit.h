#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace kt58 {

class BitmapButton;

// Confirms quitting. Its captions are fetched in the current language each time it is shown.
// OK raises confirmed() (the main window then says goodbye to the device and closes); Cancel
// raises cancelled(). Either closes the dialog.
class TfmExit : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    explicit TfmExit(Translate translate, QWidget* parent = nullptr);

    // Shown without waiting, as when the main window is asked to close.
    void ShowModeless();

    void btnOKClick();
    void btnExitClick();

signals:
    void confirmed();
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Translate translate;
    QLabel* lbExit = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnCancel = nullptr;
};

}  // namespace kt58
