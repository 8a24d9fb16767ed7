#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kt58 {

class BitmapButton;

// The message list: a memo that starts with the line "Memo" and a Clear button. Shown without
// waiting; closing only hides it.
class TfmMemo : public QDialog {
    Q_OBJECT

public:
    explicit TfmMemo(QWidget* parent = nullptr);

    QString Text() const;
    void bnClearMemoClick();

private:
    QPlainTextEdit* memo = nullptr;
    BitmapButton* bnClearMemo = nullptr;
};

}  // namespace kt58
