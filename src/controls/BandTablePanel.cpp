/*
 * Lays the band table out as a fixed grid: a number column, then five equal columns for frequency,
 * Q, gain, the type list and the bypass control. Rows sit below an optional title row. LayOut
 * measures the widget, places the shown rows and parks the rest, and PlaceLateRow treats rows made
 * later the same way. On top of the shared table, it highlights the current row's fields, colours
 * each shown bypass button by its band on every Change, and passes field presses and type-list
 * wheel turns on as signals. Its look setters store a property and call RePaint.
 */
#include "controls/BandTablePanel.h"

#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

namespace kt58 {

// The text colour of the current row's fields, and the face of a bypass button whose band is
// bypassed.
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
    // Row 0 always has controls after the base constructor. Its field's text colour is the one
    // every row returns to when it loses the highlight.
    normalEditColor_ = RowAt(0).edit[0]->palette().color(QPalette::Text);
    LayOut(true);
}

BandTablePanel::Metrics BandTablePanel::LayoutMetrics(bool constructing) const
{
    Metrics m;
    m.constructing = constructing;
    m.titleHeight = titleVisable_ ? 13 : 0;
    // The number column and the margins take 68 pixels and the rest splits five ways: a width of
    // 468 gives colW 80.
    m.colW = (width() - 68) / 5;
    // ChannelNumber is never below 1, so this never divides by zero. Height 300, space 8, titles
    // shown and 8 rows give (300 - 8 - 13 - 16) / 8 = 32.
    m.rowH = (height() - topBottomSpace_ - m.titleHeight - 16) / GetChannelNumber();
    m.numberHeight = QFontMetrics(RowAt(0).number->font()).height();
    return m;
}

void BandTablePanel::LayOut(bool constructing)
{
    RecordLayoutSize();
    const Metrics m = LayoutMetrics(constructing);

    for (int i = 0; i < TitleCount(); ++i) {
        QLabel* title = Title(i);
        title->setVisible(titleVisable_);
        // Title 0 sits over the numbers, 4 pixels further right after construction. With colW 80,
        // title 1 starts at 41 and title 2 at 129, one pixel right of their fields.
        if (i == 0)
            title->setGeometry(constructing ? 8 : 12, topBottomSpace_, 20, m.rowH);
        else
            title->setGeometry(i * 8 + (i - 1) * m.colW + 33, topBottomSpace_, m.colW - 15, m.rowH);
    }

    for (int i = 0; i < Style().rowCount; ++i) {
        // Controls would make an unbuilt row at once, so construction skips such rows. Later,
        // PlaceRow makes a shown row's controls, while ParkRow leaves an unbuilt row untouched.
        if (constructing && !RowBuilt(i)) continue;  // placed when its controls are made
        if (i < GetChannelNumber())
            PlaceRow(i, m);
        else
            ParkRow(i);
    }
}

void BandTablePanel::PlaceRow(int i, const Metrics& m)
{
    const int left0 = NumberLabelLeft + NumberLabelWidth;  // right edge of the number column
    const std::array<int, 3> editLeft{left0 + 8, left0 + m.colW + 16, left0 + 2 * m.colW + 24};
    const int editWidth = updownVisable_ ? m.colW - SpinWidth : m.colW;

    Row& row = Controls(i);
    const int labelTop = topBottomSpace_ + m.titleHeight + m.rowH * i + TopRowOffset;
    row.number->setGeometry(NumberLabelLeft, labelTop, NumberLabelWidth, m.numberHeight);
    row.number->setVisible(true);

    for (std::size_t f = 0; f < FieldCount; ++f) {
        ValueEdit* edit = row.edit[f];
        edit->setGeometry(editLeft[f], labelTop - 1, editWidth, EditHeight);
        edit->setVisible(true);
        const int spinLeft = m.constructing ? edit->x() + edit->width() : edit->x() + edit->width() - SpinWidth + 20;
        const int spinHeight = m.constructing ? EditHeight : EditHeight - 2;
        row.spin[f]->setGeometry(spinLeft, edit->y() + 1, SpinWidth, spinHeight);
        // The style must have spin frames. Each frame is one pixel larger than its spin on every
        // side and is lowered beneath it, so it shows as a border.
        row.frame[f]->setGeometry(spinLeft - 1, edit->y(), SpinWidth + 2, m.constructing ? EditHeight + 2 : EditHeight);
        row.spin[f]->setVisible(updownVisable_);
        row.frame[f]->setVisible(updownVisable_);
        row.frame[f]->lower();
    }

    row.typeList->setGeometry(left0 + 3 * m.colW + 32, labelTop - 1, m.colW + 8, m.rowH);
    // The list is refilled on every placement, so names changed while a row was parked reach it.
    RefillTypeList(i);
    row.typeList->setVisible(true);

    row.bypassControl->setGeometry(left0 + 4 * m.colW + 46, labelTop - 1, m.colW - 14, EditHeight);
    row.bypassControl->setText(BypassCaption());
    row.bypassControl->setVisible(true);
}

void BandTablePanel::PlaceLateRow(int row)
{
    // A row past the shown ones waits parked, as the last layout left its like; one the table
    // shows now takes its place in the current layout.
    if (row < GetChannelNumber())
        PlaceRow(row, LayoutMetrics(false));
    else
        ParkRow(row);
}

void BandTablePanel::ChangeLanguage()
{
    for (int i = 0; i < GetChannelNumber(); ++i) {
        RefillTypeList(i);
        Controls(i).bypassControl->setText(BypassCaption());
    }
}

void BandTablePanel::SetEqParamValue(int row, double hz, double qIndex, double gainDb, int type, bool bypass)
{
    if (ValidRow(row)) {
        // The values go in one pass without notifying. Frequency is snapped, gain is rounded to
        // 0.1 dB when the rules say so, and type is taken only if known. The bypass flag is stored
        // without touching a check box, and Q comes last. The single Change then recolours the
        // buttons and announces the band.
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
    // A user action on this row has left prevIndex_ on the old row. For example, typing in row 3
    // while row 1 is current and then calling SetNowIndex(3) returns row 1 to normal and
    // highlights row 3.
    if (prevIndex_ == nowIndex_) return;
    SetColor(prevIndex_, normalEditColor_);
    prevIndex_ = nowIndex_;
    SetColor(nowIndex_, HighlightColor);
}

void BandTablePanel::ColourBypassButton(int row)
{
    const Row& r = Controls(row);
    // The cast needs the Button bypass style. A bypassed band shows BypassedColor, and any other
    // band shows the bypass back colour.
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
    // Listeners on a direct connection can set handled during the emit; false comes back when none
    // does.
    emit OnPeqTypeMouseWheel(row, delta, modifiers, position, &handled);
    return handled;
}

void BandTablePanel::SetUpdownVisable(bool visible)
{
    // Only the shown rows' spins change at once. Frames and field widths follow at the next
    // layout, which RePaint runs only at a new size.
    if (visible == updownVisable_) return;
    for (int i = 0; i < GetChannelNumber(); ++i)
        for (UpDown* spin : Controls(i).spin) spin->setVisible(visible);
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

// The value is kept to 0..255: 300 becomes 44 and -1 becomes 255. Nothing is laid out here.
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
        Row& row = Controls(i);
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
