#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QStyleOptionSlider;
class QWidget;

// What the window's look knows of a control: its role and the kinds it treats apart. Shared by
// the parts of WindowLook.
namespace kt58::pages::look {

// The text face of the window: pixels high, bold, and proportional or fixed-pitch.
QFont Font(int pixels, bool bold = false, bool mono = false);

QString RoleOf(const QWidget* widget);
// A value field of the pages and dialogs ("readout" or "entry").
bool IsValueField(const QWidget* widget);
// A drop-down list with the window's face ("list").
bool IsListField(const QWidget* widget);
// A button the window draws itself: the pages' push buttons.
bool IsPushButton(const QWidget* widget);
// One of the two arrow buttons of an up-down.
bool IsStepButton(const QWidget* widget);
// A vertical track bar.
bool IsVerticalTrackBar(const QWidget* widget);
// Inside one of the secondary windows.
bool InDialog(const QWidget* widget);

// A vertical track bar's parts: the groove, 4 pixels and a border wide, centred and as long as
// the bar; the handle, 10 pixels and a border high, 9 pixels past the groove's inside either
// way, moving along the groove's inside.
QRect SliderGroove(const QRect& bar);
QRect SliderHandle(const QRect& groove, const QStyleOptionSlider& slider);

// The drop-down button of a list field.
inline constexpr int ListArrowWidth = 14;

// Colours the parts share.
inline const QColor FieldText(0xf0, 0xf3, 0xf6);
inline const QColor FieldBackground(0x0b, 0x0d, 0x10);
inline const QColor FieldBorder(0x38, 0x40, 0x4b);
inline const QColor FocusBorder(0xf5, 0xc4, 0x51);
inline const QColor Selection(0x3a, 0x6f, 0xb0);
inline const QColor ButtonText(0xe6, 0xe9, 0xed);
inline const QColor ButtonBorder(0x46, 0x4e, 0x5a);

}  // namespace kt58::pages::look
