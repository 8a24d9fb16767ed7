/*
 * Shared helpers for the window's look. Predicates classify a widget by its Qt type and by the
 * string held in its kit::RoleProperty property. Font builds the text face, and SliderGroove and
 * SliderHandle lay out a vertical track bar's parts.
 */
#include "editors/pages/LookRoles.h"

#include "editors/pages/PageKit.h"
#include "platform/PushButton.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

namespace kt58::pages::look {

QFont Font(int pixels, bool bold, bool mono)
{
    // The proportional face lists a CJK family after the Latin one, as a fallback for glyphs the
    // first lacks.
    QFont font;
    if (mono)
        font.setFamilies({QStringLiteral("DejaVu Sans Mono")});
    else
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixels);
    if (bold) font.setBold(true);
    return font;
}

// Needs a non-null widget; a missing property yields an empty string.
QString RoleOf(const QWidget* widget) { return widget->property(kit::RoleProperty).toString(); }

bool IsValueField(const QWidget* widget)
{
    // Tests the type first, so a null widget or a non-line-edit returns before RoleOf reads the
    // property.
    if (!qobject_cast<const QLineEdit*>(widget)) return false;
    const QString role = RoleOf(widget);
    return role == QLatin1String("readout") || role == QLatin1String("entry");
}

bool IsListField(const QWidget* widget)
{
    return widget && qobject_cast<const QComboBox*>(widget) && RoleOf(widget) == QLatin1String("list");
}

bool IsPushButton(const QWidget* widget) { return qobject_cast<const PushButton*>(widget) != nullptr; }

bool IsStepButton(const QWidget* widget)
{
    // True only for a tool button whose direct parent is an UpDown; a parentless widget fails the
    // middle test.
    return qobject_cast<const QToolButton*>(widget) && widget->parentWidget() &&
           qobject_cast<const UpDown*>(widget->parentWidget());
}

bool IsVerticalTrackBar(const QWidget* widget)
{
    const auto* bar = qobject_cast<const TrackBar*>(widget);
    return bar && bar->orientation() == Qt::Vertical;
}

QRect SliderGroove(const QRect& bar)
{
    constexpr int width = 6;
    // A 6-pixel groove centred in the bar: a bar 28 wide at x 0 gets a groove at x 11 to 16.
    return QRect(bar.x() + (bar.width() - width) / 2, bar.y(), width, bar.height());
}

QRect SliderHandle(const QRect& groove, const QStyleOptionSlider& slider)
{
    constexpr int length = 12;
    const QRect inside = groove.adjusted(1, 1, -1, -1);
    // The handle travels along the inside height minus its own 12 pixels. For a 204-pixel groove
    // that is 202 - 12 = 190 pixels, and upsideDown flips the direction.
    const int offset = QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, slider.sliderPosition,
                                                       inside.height() - length, slider.upsideDown);
    // The handle reaches 9 pixels past the groove's inside on each side: a 4-pixel inside gives a
    // 22-pixel-wide handle.
    return QRect(inside.x() - 9, inside.y() + offset, inside.width() + 18, length);
}

// Dereferences widget, so it needs a non-null widget.
bool InDialog(const QWidget* widget) { return qobject_cast<const QDialog*>(widget->window()) != nullptr; }

}  // namespace kt58::pages::look
