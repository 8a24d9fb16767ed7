/*
 * Builds the message list window: a plain text editor with a vertical scroll bar that is always
 * shown, above a Clear button aligned right. Text() reads the editor's content and Clear empties
 * it.
 */
#include "ui/dialogs/TfmMemo.h"

#include "platform/BitmapButton.h"
#include "ui/dialogs/DialogStyle.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kt58 {

TfmMemo::TfmMemo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmMemo"));
    setWindowTitle(QStringLiteral("Message List"));
    ApplyDialogStyle(*this);
    resize(420, 320);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor starts with the single line "Memo", which Text() returns until it is cleared or
    // edited.
    memo->setPlainText(QStringLiteral("Memo"));
    bnClearMemo = new BitmapButton(QStringLiteral("Clear"), this);
    bnClearMemo->setObjectName(QStringLiteral("bnClearMemo"));
    bnClearMemo->setFixedSize(90, 28);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(memo);
    layout->addWidget(bnClearMemo, 0, Qt::AlignRight);
    connect(bnClearMemo, &BitmapButton::clicked, this, &TfmMemo::bnClearMemoClick);
}

QString TfmMemo::Text() const { return memo->toPlainText(); }

void TfmMemo::bnClearMemoClick() { memo->clear(); }

}  // namespace kt58
