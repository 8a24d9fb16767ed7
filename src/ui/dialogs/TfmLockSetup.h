#pragma once

#include <QDialog>

#include <functional>

class QTimer;

namespace kt58 {

class BitmapButton;
class CommandHost;
class Label;
class PasswordEntry;

// Sets the front-panel password. OK sends the lock command and the disconnect command (both
// appended) and, 100 ms later, asks the main window for its delayed disconnect
// (disconnectRequested) and closes: setting a lock always ends the link, and the next
// connection meets the locked panel. Cancel sends nothing. GUI thread only.
class TfmLockSetup : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;
    // The password offered in the edit each time the dialog opens.
    using OfferedPassword = std::function<QString()>;

    static constexpr int CloseDelayMs = 100;

    TfmLockSetup(CommandHost& host, Translate translate, OfferedPassword offered, QWidget* parent = nullptr);

    void btnOKClick();
    void btnExitClick();
    void tmCloseTimer();

signals:
    // Start the main window's delayed disconnect (tmDisconnect).
    void disconnectRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { btnExitClick(); }

private:
    CommandHost& host;
    Translate translate;
    OfferedPassword offered;
    Label* lblLockPassword = nullptr;
    PasswordEntry* edName = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnExit = nullptr;
    QTimer* tmClose = nullptr;
};

}  // namespace kt58
