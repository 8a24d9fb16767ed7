#include "controls/BandTablePanel.h"

#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace kt58 {

const QColor BandTablePanel::HighlightColor{0, 176, 0};
const QColor BandTablePanel::BypassedColor{255, 128, 128};

namespace {

constexpr int TopRowOffset = 8;  // number label below the title row
constexpr int SpinWidth = 20;
constexpr int NumberLabelLeft = 12;
constexpr int NumberLabelWidth = 20;

}  // namespace

BandTablePanel::BandTablePanel(BandTableStyle style, QWidget* parent) : BandTableCore(std::move(style), parent)
{
    for (int i = 0; i < TitleCount(); ++i) Title(i)->setAlignment(Qt::AlignCenter);
    normalEditColor_ = RowAt(0).edit[0]->palette().color(QPalette::Text);
    LayOut(true);
}

void BandTablePanel::LayOut(bool constructing)
{
    const int titleHeight = titleVisable_ ? 13 : 0;
    RecordLayoutSize();
    const int colW = (width() - 68) / 5;
    const int rowH = (height() - topBottomSpace_ - titleHeight - 16) / GetChannelNumber();

    for (int i = 0; i < TitleCount(); ++i) {
        QLabel* title = Title(i);
        title->setVisible(titleVisable_);
        if (i == 0)
            title->setGeometry(constructing ? 8 : 12, topBottomSpace_, 20, rowH);
        else
            title->setGeometry(i * 8 + (i - 1) * colW + 33, topBottomSpace_, colW - 15, rowH);
    }

    const int numberHeight = QFontMetrics(RowAt(0).number->font()).height();
    const int left0 = NumberLabelLeft + NumberLabelWidth;  // right edge of the number column
    const std::array<int, 3> editLeft{left0 + 8, left0 + colW + 16, left0 + 2 * colW + 24};
    const int editWidth = updownVisable_ ? colW - SpinWidth : colW;

    for (int i = 0; i < Style().rowCount; ++i) {
        if (i >= GetChannelNumber()) {
            ParkRow(i);
            continue;
        }
        Row& row = RowAt(i);
        const int labelTop = topBottomSpace_ + titleHeight + rowH * i + TopRowOffset;
        row.number->setGeometry(NumberLabelLeft, labelTop, NumberLabelWidth, numberHeight);
        row.number->setVisible(true);

        for (std::size_t f = 0; f < FieldCount; ++f) {
            ValueEdit* edit = row.edit[f];
            edit->setGeometry(editLeft[f], labelTop - 1, editWidth, EditHeight);
            edit->setVisible(true);
            const int spinLeft = constructing ? edit->x() + edit->width() : edit->x() + edit->width() - SpinWidth + 20;
            const int spinHeight = constructing ? EditHeight : EditHeight - 2;
            row.spin[f]->setGeometry(spinLeft, edit->y() + 1, SpinWidth, spinHeight);
            row.frame[f]->setGeometry(spinLeft - 1, edit->y(), SpinWidth + 2, constructing ? EditHeight + 2 : EditHeight);
            row.spin[f]->setVisible(updownVisable_);
            row.frame[f]->setVisible(updownVisable_);
            row.frame[f]->lower();
        }

        row.typeList->setGeometry(left0 + 3 * colW + 32, labelTop - 1, colW + 8, rowH);
        RefillTypeList(i);
        row.typeList->setVisible(true);

        row.bypassControl->setGeometry(left0 + 4 * colW + 46, labelTop - 1, colW - 14, EditHeight);
        row.bypassControl->setText(BypassCaption());
        row.bypassControl->setVisible(true);
    }
}

void BandTablePanel::ChangeLanguage()
{
    for (int i = 0; i < GetChannelNumber(); ++i) {
        RefillTypeList(i);
        RowAt(i).bypassControl->setText(BypassCaption());
    }
}

void BandTablePanel::SetEqParamValue(int row, double hz, double qIndex, double gainDb, int type, bool bypass)
{
    if (ValidRow(row)) {
        StoreFrequency(row, hz);
        StoreGain(row, gainDb, true);
        StoreType(row, type);
        RowAt(row).bypass = bypass;
        StoreQIndex(row, qIndex);
    }
    Change();
}

void BandTablePanel::SetNowIndex(int i)
{
    if (i == -1) {
        SetColor(nowIndex_, normalEditColor_);
        return;
    }
    if (i != nowIndex_) {
        SetColor(nowIndex_, normalEditColor_);
        nowIndex_ = i;
        SetColor(i, HighlightColor);
        return;
    }
    if (prevIndex_ == nowIndex_) return;
    SetColor(prevIndex_, normalEditColor_);
    prevIndex_ = nowIndex_;
    SetColor(nowIndex_, HighlightColor);
}

void BandTablePanel::ColourBypassButton(int row)
{
    const Row& r = RowAt(row);
    static_cast<ColourButton*>(r.bypassControl)->setFaceColour(r.bypass ? BypassedColor : bypassBackColor_);
}

void BandTablePanel::Change()
{
    // The buttons follow their bands whether or not anyone listens.
    for (int i = 0; i < GetChannelNumber(); ++i) ColourBypassButton(i);
    BandTableCore::Change();
}

void BandTablePanel::EditPressed(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position)
{
    BeginUserAction(row);
    emit OnEditMouseDown(row, button, modifiers, position);
}

bool BandTablePanel::TypeWheelHandled(int row, int delta, Qt::KeyboardModifiers modifiers, QPoint position)
{
    bool handled = false;
    emit OnPeqTypeMouseWheel(row, delta, modifiers, position, &handled);
    return handled;
}

void BandTablePanel::SetUpdownVisable(bool visible)
{
    if (visible == updownVisable_) return;
    for (int i = 0; i < GetChannelNumber(); ++i)
        for (UpDown* spin : RowAt(i).spin) spin->setVisible(visible);
    updownVisable_ = visible;
    RePaint();
}

void BandTablePanel::SetTitleVisable(bool visible)
{
    if (visible == titleVisable_) return;
    for (int i = 0; i < TitleCount(); ++i) Title(i)->setVisible(visible);
    titleVisable_ = visible;
    RePaint();
}

void BandTablePanel::SetTopBottomSpace(int pixels) { topBottomSpace_ = pixels & 0xFF; }

void BandTablePanel::SetLabelColor(const QColor& colour)
{
    if (colour == labelColor_) return;
    for (int i = 0; i < TitleCount(); ++i) SetColourRole(Title(i), QPalette::WindowText, colour);
    labelColor_ = colour;
    RePaint();
}

void BandTablePanel::SetEditBackColor(const QColor& colour)
{
    if (colour == editBackColor_) return;
    editBackColor_ = colour;
    for (int i = 0; i < GetChannelNumber(); ++i) {
        Row& row = RowAt(i);
        for (ValueEdit* edit : row.edit) SetColourRole(edit, QPalette::Base, colour);
        SetColourRole(row.typeList, QPalette::Base, colour);
        SetColourRole(row.typeList, QPalette::Button, colour);
    }
    RePaint();
}

void BandTablePanel::SetBypassBackColor(const QColor& colour)
{
    if (colour == bypassBackColor_) return;
    bypassBackColor_ = colour;
    for (int i = 0; i < GetChannelNumber(); ++i) ColourBypassButton(i);
    RePaint();
}

}  // namespace kt58
