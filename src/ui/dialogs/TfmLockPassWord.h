#pragma once

#include "link/Commands.h"

#include <QDialog>

#include <functional>

namespace kt58 {

class BitmapButton;
class Label;
class PasswordEntry;

// Asks for the front-panel password while a connecting device reports its panel locked. The
// device checks the password: OK hands the four typed characters (upper case) on through
// submitted(); Cancel raises cancelled(). The waiting for the verdict is the caller's.
class TfmLockPassWord : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;
    using Password = PasswordBytes;

    explicit TfmLockPassWord(Translate translate, QWidget* parent = nullptr);

    // The four password bytes of a typed text: upper case, blanks after a shorter text.
    static Password PasswordOf(const QString& text);

    // The entry shows "****" again, focused with everything selected (after a refused try).
    void ResetEntry();

    void RzBmpButton1Click();  // OK
    void bnCancelClick();

signals:
    void submitted(const Password& password);
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { bnCancelClick(); }

private:
    Translate translate;
    Label* lblLockPassword = nullptr;
    PasswordEntry* edName = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* bnCancel = nullptr;
};

}  // namespace kt58
