#include "editors/pages/WindowLook.h"

#include "editors/pages/LookRoles.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PowerButton.h"
#include "platform/ProgressBar.h"
#include "platform/RadioButton.h"
#include "platform/TransferChart.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOption>

namespace kt58::pages {

namespace {

using look::Font;

// A label's caption by role: colour, pixel size, bold, fixed pitch.
struct LabelRole {
    const char* role;
    QColor colour;
    int pixels;
    bool bold;
    bool mono;
};

const LabelRole& LabelRoleOf(const QString& role)
{
    static const LabelRole roles[] = {
        {"", QColor(0xc9, 0xd1, 0xda), 11, false, false},
        {"channelTitle", QColor(0xf5, 0xc4, 0x51), 13, true, false},
        {"sectionTitle", QColor(0x8f, 0xb8, 0xde), 11, true, false},
        {"pageTitle", QColor(0x8f, 0xb8, 0xde), 12, true, false},
        {"columnHeading", QColor(0x8f, 0xb8, 0xde), 11, true, false},
        {"keyHint", QColor(0x7d, 0x87, 0x94), 10, false, false},
        {"chartTitle", QColor(0xf5, 0xc4, 0x51), 13, true, false},
        {"scale", QColor(0x7d, 0x87, 0x94), 9, false, false},
        {"caption", QColor(0x9a, 0xa4, 0xb1), 11, false, false},
        {"geqValue", QColor(0x6e, 0xe7, 0xa0), 9, false, true},
        {"geqFreq", QColor(0x9a, 0xa4, 0xb1), 9, false, false},
        {"delayTime", QColor(0x6e, 0xe7, 0xa0), 11, true, true},
        {"rowName", QColor(0xf5, 0xc4, 0x51), 11, true, false},
        {"delayLine", QColor(0x4c, 0x8f, 0x6c), 11, true, true},
        {"block", QColor(0xff, 0xff, 0xff), 10, true, false},
        {"blockName", QColor(0xf5, 0xc4, 0x51), 10, true, false},
        {"channelName", QColor(0xff, 0xff, 0xff), 10, false, false},
        // The secondary windows.
        {"message", QColor(0xe6, 0xe9, 0xed), 13, false, false},
        {"scanStatus", QColor(0xf5, 0xc4, 0x51), 12, true, false},
        {"scanReason", QColor(0xf0, 0x8c, 0x7a), 11, false, false},
        {"scanCount", QColor(0x6e, 0xe7, 0xa0), 12, false, true},
        {"product", QColor(0xe6, 0xe9, 0xed), 13, false, false},
        {"dot", QColor(0xe6, 0xe9, 0xed), 14, true, false},
    };
    for (const LabelRole& r : roles)
        if (role == QLatin1String(r.role)) return r;
    return roles[0];
}

FrameLook GroupLookOf(const QString& role)
{
    if (role == QLatin1String("section")) return {QColor(0x21, 0x26, 0x2d), QColor(0x33, 0x3b, 0x45), 5};
    if (role == QLatin1String("strip") || role == QLatin1String("stack")) return {};
    if (role == QLatin1String("matrixOut")) return {QColor(0x21, 0x26, 0x2d), QColor(0x3a, 0x43, 0x50), 6};
    if (role == QLatin1String("banner")) {
        QLinearGradient fade(0, 0, 1, 1);
        fade.setCoordinateMode(QGradient::ObjectBoundingMode);
        fade.setColorAt(0, QColor(0x24, 0x34, 0x47));
        fade.setColorAt(1, QColor(0x1b, 0x1f, 0x24));
        return {QBrush(fade), QColor(0x33, 0x3b, 0x45), 6};
    }
    return {QColor(0x1b, 0x1f, 0x24), QColor(0x2c, 0x32, 0x3a), 6};
}

FrameLook PanelLookOf(const QString& role)
{
    if (role == QLatin1String("meterPanel")) return {QColor(0x11, 0x14, 0x18), QColor(0x2c, 0x32, 0x3a), 4};
    if (role == QLatin1String("delayPanel")) return {QColor(0x0c, 0x0e, 0x11), QColor(0x2c, 0x32, 0x3a), 4};
    if (role == QLatin1String("matrixRow")) return {QColor(0x00, 0x00, 0x00), QColor(0x1f, 0x2a, 0x2a), 4};
    return {};
}

QColor BitmapDownColourOf(const QString& role)
{
    if (role == QLatin1String("mute")) return QColor(0xb8, 0x3b, 0x3b);
    if (role == QLatin1String("phase")) return QColor(0xc2, 0x7c, 0x1e);
    if (role == QLatin1String("bypass")) return QColor(0xb5, 0x54, 0x2c);
    if (role == QLatin1String("band")) return QColor(0x3a, 0x6f, 0xb0);
    if (role == QLatin1String("routeA")) return QColor(0x8a, 0x2d, 0x8a);
    if (role == QLatin1String("routeB")) return QColor(0x8a, 0x8a, 0x1e);
    if (role == QLatin1String("routeC")) return QColor(0x1e, 0x8a, 0x8a);
    return QColor(0x2e, 0x7d, 0x5b);
}

void SetColours(QWidget& widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours,
                QPalette::ColorGroup group = QPalette::All)
{
    QPalette palette = widget.palette();
    for (const auto& [role, colour] : colours) palette.setColor(group, role, colour);
    widget.setPalette(palette);
}

// A control inside a box of the same face has it already; setting it again would only walk the
// control's children once more.
void SetFont(QWidget& widget, const QFont& font)
{
    if (widget.font() != font) widget.setFont(font);
}

// What a text colour of the window's look sets: every foreground role a control may draw with.
void SetForeground(QWidget& widget, const QColor& colour)
{
    SetColours(widget, {{QPalette::WindowText, colour}, {QPalette::Text, colour}, {QPalette::ButtonText, colour}});
}

void PolishLabel(Label& label, const QString& role)
{
    const LabelRole& r = LabelRoleOf(role);
    SetFont(label, Font(r.pixels, r.bold, r.mono));
    if (!label.captionColor().isValid()) SetForeground(label, r.colour);
    if (role == QLatin1String("delayLine")) label.setBackdrop({QColor(0x13, 0x17, 0x1b), QColor(), 4});
}

void PolishBitmapButton(BitmapButton& button, const QString& role)
{
    SetFont(button, Font(11));
    button.setFaceColor(QColor(0x2d, 0x32, 0x3a));
    button.setBorderColor(look::ButtonBorder);
    button.setTextColor(QColor(0xd5, 0xdb, 0xe3));
    button.setDownColor(BitmapDownColourOf(role));
    button.setDownTextColor(Qt::white);
    if (role == QLatin1String("band")) button.setRadius(3);
}

void PolishPowerButton(PowerButton& button)
{
    SetFont(button, Font(11));
    button.setFaceColor(QColor(0x2d, 0x32, 0x3a));
    button.setBorderColor(look::ButtonBorder);
    button.setTextColor(QColor(0xd5, 0xdb, 0xe3));
    button.setLampOnColor(QColor(0x4c, 0xe0, 0x6a));
    button.setLampOffColor(QColor(0x1d, 0x33, 0x24));
}

void PolishValueField(QLineEdit& edit, const QString& role)
{
    const bool readout = role == QLatin1String("readout");
    const int pixels = !readout && look::InDialog(&edit) ? 13 : 11;
    QFont face = Font(pixels, readout, true);
    // The pages' fields are narrow: their longest values ("20.16KHz" in a 54-pixel box) fit
    // only in a semi-condensed face.
    if (!look::InDialog(&edit)) face.setStretch(QFont::SemiCondensed);
    SetFont(edit, face);
    SetColours(edit, {{QPalette::Text, readout ? QColor(0x6e, 0xe7, 0xa0) : look::FieldText},
                      {QPalette::Highlight, look::Selection}});
    if (!readout && look::InDialog(&edit)) SetColours(edit, {{QPalette::Text, QColor(0x6d, 0x75, 0x80)}}, QPalette::Disabled);
}

void PolishListPopup(QAbstractItemView& view)
{
    // The list draws its items as menu items: on the window colour, the current one lit in the
    // fields' face.
    const QColor face(0x22, 0x27, 0x2e);
    SetColours(view, {{QPalette::Window, face}, {QPalette::Base, face}, {QPalette::WindowText, look::ButtonText},
                      {QPalette::Text, look::ButtonText}, {QPalette::ButtonText, look::ButtonText},
                      {QPalette::Highlight, QColor(0x2b, 0x30, 0x38)}, {QPalette::HighlightedText, look::ButtonText}});
}

}  // namespace

WindowLook::WindowLook() = default;

void WindowLook::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    const QString role = look::RoleOf(widget);
    if (auto* label = qobject_cast<Label*>(widget)) return PolishLabel(*label, role);
    if (auto* box = qobject_cast<GroupBox*>(widget)) {
        SetFont(*box, Font(11));
        box->setLook(GroupLookOf(role));
        return;
    }
    if (auto* panel = qobject_cast<Panel*>(widget)) {
        SetFont(*panel, Font(11));
        panel->setLook(PanelLookOf(role));
        return;
    }
    if (auto* button = qobject_cast<BitmapButton*>(widget)) return PolishBitmapButton(*button, role);
    if (auto* button = qobject_cast<PowerButton*>(widget)) return PolishPowerButton(*button);
    if (look::IsPushButton(widget)) {
        SetFont(*widget, Font(11));
        SetForeground(*widget, look::ButtonText);
        return;
    }
    if (auto* radio = qobject_cast<RadioButton*>(widget)) {
        SetFont(*radio, Font(11));
        if (!radio->captionColor().isValid()) {
            SetForeground(*radio, QColor(0xc9, 0xd1, 0xda));
            // The check mark takes the text colour: a grey one would barely show in the white
            // circle, so it is yellow, as on the channel pages' Mag radios.
            SetColours(*radio, {{QPalette::Text, QColor(Qt::yellow)}});
        }
        return;
    }
    if (look::IsStepButton(widget)) {
        SetForeground(*widget, QColor(0xd5, 0xdb, 0xe3));
        return;
    }
    if (auto* chart = qobject_cast<TransferChart*>(widget)) {
        SetFont(*chart, Font(11));
        chart->setBackgroundColor(Qt::black);
        chart->setGridColor(QColor(0x1f, 0x33, 0x26));
        chart->setLabelColor(QColor(0xe8, 0xd4, 0x4d));
        chart->setCurveColor(Qt::white);
        chart->setMarkerColor(QColor(0xff, 0x80, 0x80));
        return;
    }
    if (auto* bar = qobject_cast<ProgressBar*>(widget)) {
        bar->setBarColor(QColor(0x3f, 0xb9, 0x6e));
        bar->setLevel1Color(QColor(0xe8, 0xc5, 0x3a));
        bar->setLevel2Color(QColor(0xe0, 0x6a, 0x2c));
        bar->setBackgroundColor(look::FieldBackground);
        bar->setBorderColor(QColor(0x45, 0x4c, 0x57));
        return;
    }
    if (look::IsValueField(widget)) return PolishValueField(*static_cast<QLineEdit*>(widget), role);
    // A list field draws its text in the look's colour itself: a new palette or font would make
    // the list build its drop-down window long before anyone opens it.
    if (look::IsListField(widget)) return;
    // The drop-down window of a list field (made when it first opens) and the list in it.
    if (look::IsListField(widget->parentWidget())) {
        if (widget->inherits("QComboBoxPrivateContainer")) {
            SetFont(*widget, widget->parentWidget()->font());
            SetColours(*widget, {{QPalette::WindowText, QColor(0x43, 0x4b, 0x56)}});  // its border
        }
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        const QWidget* container = view->parentWidget();
        if (container && look::IsListField(container->parentWidget())) {
            SetFont(*view, container->parentWidget()->font());
            PolishListPopup(*view);
        }
        return;
    }
    // Tool tips: light text on the buttons' face, with room around it.
    if (widget->inherits("QTipLabel")) {
        SetColours(*widget, {{QPalette::ToolTipText, look::ButtonText}, {QPalette::ToolTipBase, QColor(0x2b, 0x30, 0x38)}});
        widget->setContentsMargins(8, 6, 8, 6);
    }
}

int WindowLook::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const
{
    // A list field's drop-down window: a menu panel in a one-pixel border.
    if (hint == SH_ComboBox_PopupFrameStyle && widget && look::IsListField(widget)) return QFrame::Box | QFrame::Plain;
    // The menu bar is reached from the keyboard: Alt alone or F10, then the arrow keys.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

int WindowLook::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (widget) {
        if (metric == PM_RadioButtonLabelSpacing && qobject_cast<const RadioButton*>(widget)) return 4;
        if (metric == PM_DefaultFrameWidth && look::IsValueField(widget)) return 1;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect WindowLook::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // One pixel of border; in the secondary windows two more of padding left and right (the
    // field keeps two of its own on either side of its text).
    if (element == SE_LineEditContents && widget && look::IsValueField(widget)) {
        const int side = look::InDialog(widget) ? 3 : 1;
        return option->rect.adjusted(side, 1, -side, -1);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect WindowLook::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const
{
    if (control == CC_Slider && widget && look::IsVerticalTrackBar(widget)) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider) {
            const QRect groove = look::SliderGroove(option->rect);
            if (sub == SC_SliderGroove) return groove;
            if (sub == SC_SliderHandle) return look::SliderHandle(groove, *slider);
        }
    }
    if (control == CC_ComboBox && widget && look::IsListField(widget)) {
        const QRect r = option->rect;
        // One pixel of border; padding 1 above and below, 2 right, 5 left; a drop-down 14
        // wide at the top right of the padding.
        const QRect arrow(r.right() - 1 - look::ListArrowWidth + 1, r.top() + 1, look::ListArrowWidth, r.height() - 2);
        switch (sub) {
        case SC_ComboBoxFrame:
        case SC_ComboBoxListBoxPopup: return r;
        case SC_ComboBoxArrow: return arrow;
        case SC_ComboBoxEditField: return r.adjusted(6, 2, -3 - look::ListArrowWidth, -2);
        default: break;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

}  // namespace kt58::pages
