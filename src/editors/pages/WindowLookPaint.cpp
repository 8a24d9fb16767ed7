// How the window's look draws the controls it gives a face of their own.
#include "editors/pages/WindowLook.h"

#include "editors/pages/LookRoles.h"
#include "platform/FrameLook.h"

#include <QDialog>
#include <QPainter>
#include <QStyleOption>

namespace kt58::pages {

namespace {

QLinearGradient Vertical(const QColor& top, const QColor& bottom)
{
    QLinearGradient fade(0, 0, 0, 1);
    fade.setCoordinateMode(QGradient::ObjectBoundingMode);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    return fade;
}

}  // namespace

// Value fields, dialog backgrounds and tool tips are painted here. Every other element, and value
// fields of any other primitive, goes to the base style.
void WindowLook::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (widget && look::IsValueField(widget)) {
        // Drawing nothing for the frame leaves the field's only border to the panel painted below.
        if (element == PE_FrameLineEdit) return;
        if (element == PE_PanelLineEdit) {
            // The dimmed face applies only to a disabled field inside a dialog. A disabled field
            // elsewhere keeps the normal field colours.
            const bool disabled = !(option->state & State_Enabled) && look::InDialog(widget);
            // A readout the program gives the focus (for its keys) shows none.
            const bool focus = (option->state & State_HasFocus) && !(option->state & State_ReadOnly);
            FrameLook face{look::FieldBackground, focus ? look::FocusBorder : look::FieldBorder, 3};
            // Assigned after the focus choice, so the disabled face wins even if such a field
            // reports focus.
            if (disabled) face = {QColor(0x2a, 0x2e, 0x34), QColor(0x2f, 0x35, 0x3d), 3};
            PaintFrame(*painter, option->rect, face);
            return;
        }
    }
    // The face of the editor's secondary windows (they ask for it): painted, not given to their
    // controls as a palette.
    if (element == PE_Widget && widget && qobject_cast<const QDialog*>(widget)) {
        // Fills the whole dialog rectangle and returns, so the base style paints no background
        // under it.
        painter->fillRect(option->rect, QColor(0x16, 0x19, 0x1d));
        return;
    }
    // Tool tips are handled for any widget, including none.
    if (element == PE_PanelTipLabel) {
        PaintFrame(*painter, option->rect, {QColor(0x2b, 0x30, 0x38), QColor(0x4a, 0x52, 0x5e), 0});
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Draws a list field's label and a whole push button itself; all other elements go to the base
// style.
void WindowLook::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element == CE_ComboBoxLabel && widget && look::IsListField(widget)) {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        // When the option is of the wrong type nothing is drawn, not even by the base style.
        if (!list) return;
        // The text is clipped to the edit field as this style computes it, so a long entry cannot
        // run under the drop-down arrow.
        const QRect field = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
        // The save and restore keep the clip and pen from leaking into later drawing with the same
        // painter.
        painter->save();
        painter->setClipRect(field);
        painter->setPen(look::ButtonText);
        // No text role is passed, so drawItemText keeps the pen set above instead of taking a
        // palette colour.
        proxy()->drawItemText(painter, field, Qt::AlignLeft | Qt::AlignVCenter, list->palette,
                              list->state & State_Enabled, list->currentText);
        painter->restore();
        return;
    }
    if (widget && look::IsPushButton(widget) && element == CE_PushButton) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button) return;
        // State_On makes a checked toggle button look pressed, just like one being held down.
        const bool down = button->state & (State_Sunken | State_On);
        const bool hover = button->state & State_MouseOver;
        const bool focus = button->state & State_HasFocus;
        QBrush face = Vertical(QColor(0x35, 0x3b, 0x44), QColor(0x26, 0x2b, 0x32));
        // Pressed takes precedence over hover and gives a flat fill instead of a fade.
        if (down) face = QColor(0x1f, 0x23, 0x28);
        else if (hover) face = Vertical(QColor(0x41, 0x48, 0x54), QColor(0x2e, 0x34, 0x3c));
        PaintFrame(*painter, option->rect, {face, focus ? QColor(0x8f, 0xb8, 0xde) : look::ButtonBorder, 4});
        // The label is inset 7 px at the sides and 1 px at top and bottom to clear the frame. Its
        // colour comes from the palette's ButtonText role, not from look::ButtonText.
        proxy()->drawItemText(painter, option->rect.adjusted(7, 1, -7, -1), Qt::AlignCenter, button->palette,
                              button->state & State_Enabled, button->text, QPalette::ButtonText);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Unlike drawControl, a failed option cast here falls through to the base style rather than
// drawing nothing.
void WindowLook::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (control == CC_Slider && widget && look::IsVerticalTrackBar(widget)) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) return DrawTrackBar(*slider, *painter);
    }
    if (control == CC_ComboBox && widget && look::IsListField(widget)) {
        if (const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return DrawListField(*list, *painter, *widget);
    }
    if (control == CC_ToolButton && widget && look::IsStepButton(widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
            return DrawStepButton(*button, *painter);
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Paints the whole groove with its border, then two borderless halves split at the handle's
// centre, then the handle on top. The upper half always uses the field background, even when
// disabled.
void WindowLook::DrawTrackBar(const QStyleOptionSlider& slider, QPainter& painter) const
{
    const bool enabled = slider.state & State_Enabled;
    const QRect groove = look::SliderGroove(slider.rect);
    const QRect handle = look::SliderHandle(groove, slider);
    const QColor dim(0x1a, 0x1d, 0x21);
    PaintFrame(painter, groove, {enabled ? look::FieldBackground : dim, QColor(0x2f, 0x36, 0x3f), 2});
    // Above the handle's middle the groove stays dark, below it is lit.
    QRect above = groove;
    // Example: groove rows 10..109 with the handle centred on row 60 give halves 10..60 and
    // 60..109. Row 60 is in both and ends up lit, since the lower half is painted second.
    above.setBottom(handle.center().y());
    QRect below = groove;
    below.setTop(handle.center().y());
    PaintFrame(painter, above, {look::FieldBackground, QColor(), 2});
    PaintFrame(painter, below, {enabled ? QColor(0x3f, 0x8f, 0x66) : dim, QColor(), 2});

    // The handle lights up only while the pointer is over the handle itself, not anywhere on the
    // slider.
    const bool hot = enabled && (slider.state & State_MouseOver) && (slider.activeSubControls & SC_SliderHandle);
    QLinearGradient face(0, 0, 0, 1);
    face.setCoordinateMode(QGradient::ObjectBoundingMode);
    face.setColorAt(0, hot ? QColor(0xff, 0xff, 0xff) : QColor(0xe9, 0xed, 0xf1));
    // The three close stops at 0.45, 0.5 and 0.55 draw a thin line across the handle's middle.
    face.setColorAt(0.45, hot ? QColor(0xd2, 0xd8, 0xdf) : QColor(0xb9, 0xc1, 0xca));
    face.setColorAt(0.5, hot ? QColor(0xf5, 0xc4, 0x51) : QColor(0x6b, 0x74, 0x80));
    face.setColorAt(0.55, hot ? QColor(0xd2, 0xd8, 0xdf) : QColor(0xb9, 0xc1, 0xca));
    face.setColorAt(1, hot ? QColor(0xa5, 0xaf, 0xbb) : QColor(0x8f, 0x99, 0xa5));
    // A disabled handle gets a flat fill instead of the gradient.
    PaintFrame(painter, handle, {enabled ? QBrush(face) : QBrush(QColor(0x4a, 0x52, 0x5e)), dim, 3});
}

void WindowLook::DrawListField(const QStyleOptionComboBox& list, QPainter& painter, const QWidget& widget) const
{
    // Hover counts only on an enabled field. The label text is drawn separately, by drawControl.
    const bool hot = (list.state & State_MouseOver) && (list.state & State_Enabled);
    PaintFrame(painter, list.rect,
               {QColor(0x2b, 0x30, 0x38), hot ? QColor(0x5a, 0x64, 0x72) : QColor(0x43, 0x4b, 0x56), 3});
    // The arrow centred in the drop-down button, an odd pixel of room going above and left.
    static const QPixmap arrow(QStringLiteral(":/kt58/arrow-down.xpm"));
    // Example: a 17 px wide arrow area and an 8 px pixmap give (17 - 8 + 1) / 2 = 5, that is 5 px
    // left and 4 px right. A 16 px area splits evenly at 4 and 4.
    const QRect drop = subControlRect(CC_ComboBox, &list, SC_ComboBoxArrow, &widget);
    painter.drawPixmap(drop.x() + (drop.width() - arrow.width() + 1) / 2,
                       drop.y() + (drop.height() - arrow.height() + 1) / 2, arrow);
}

void WindowLook::DrawStepButton(const QStyleOptionToolButton& button, QPainter& painter) const
{
    QBrush face = Vertical(QColor(0x35, 0x3b, 0x44), QColor(0x26, 0x2b, 0x32));
    if (button.state & State_Sunken) face = QColor(0x1f, 0x23, 0x28);
    else if (button.state & State_MouseOver) face = QColor(0x41, 0x48, 0x54);
    PaintFrame(painter, button.rect, {face, look::ButtonBorder, 2});
    // The copy keeps the button's state and palette for the arrow but shrinks its rectangle 1 px
    // inside the frame.
    QStyleOption arrow = button;
    arrow.rect = button.rect.adjusted(1, 1, -1, -1);
    // Any arrow type other than UpArrow draws a down arrow. Passing no widget keeps this call out
    // of drawPrimitive's value-field and dialog branches, which need one.
    proxy()->drawPrimitive(button.arrowType == Qt::UpArrow ? PE_IndicatorArrowUp : PE_IndicatorArrowDown, &arrow,
                           &painter, nullptr);
}

}  // namespace kt58::pages
