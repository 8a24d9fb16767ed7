/*
 * Keeps a capped, scrolling list of trace lines in a resizable window with a Clear button. Lines
 * arrive through AppendLine and are kept only while the window is visible. showEvent and hideEvent
 * announce that state through collectingChanged, so the senders know when to produce lines.
 */
#include "ui/dialogs/TfmHidData.h"

#include "platform/BitmapButton.h"
#include "ui/dialogs/DialogStyle.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kt58 {

// A limit below 1 becomes 1, which keeps only the newest line.
TfmHidData::TfmHidData(QWidget* parent, int lineLimit_) : QDialog(parent), lineLimit(std::max(lineLimit_, 1))
{
    setObjectName(QStringLiteral("fmHidData"));
    setWindowTitle(QStringLiteral("Hid Data"));
    ApplyDialogStyle(*this);
    resize(1022, 541);
    hbHidData = new QListWidget(this);
    hbHidData->setObjectName(QStringLiteral("hbHidData"));
    hbHidData->setUniformItemSizes(true);
    bnClear = new BitmapButton(QStringLiteral("Clear"), this);
    bnClear->setObjectName(QStringLiteral("bnClear"));
    bnClear->setFixedSize(90, 26);
    // The list fills the window, 1014 x 505 at the window's design size.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(hbHidData);
    layout->addWidget(bnClear, 0, Qt::AlignRight);
    connect(bnClear, &BitmapButton::clicked, this, &TfmHidData::bnClearClick);
}

void TfmHidData::AppendLine(const QString& line)
{
    if (!isVisible()) return;
    hbHidData->addItem(line);
    while (hbHidData->count() > lineLimit) delete hbHidData->takeItem(0);
}

void TfmHidData::bnClearClick() { hbHidData->clear(); }

int TfmHidData::LineCount() const { return hbHidData->count(); }

QString TfmHidData::LineAt(int row) const
{
    const QListWidgetItem* item = hbHidData->item(row);
    // A row out of range gives an empty string.
    return item ? item->text() : QString();
}

void TfmHidData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    emit collectingChanged(true);
}

void TfmHidData::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit collectingChanged(false);
}

}  // namespace kt58
