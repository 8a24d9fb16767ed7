#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;
class QStyleOptionSlider;
class QStyleOptionToolButton;

namespace kt58::pages {

// The look of the main window and its dialogs, as the application's style: the editor's own
// controls take their fonts, colours and faces from it by kind and by their "styleRole"
// property; everything else is the platform style beneath. It keeps nothing per widget, so a
// window of thousands of controls costs no more to build than its controls do.
class WindowLook : public QProxyStyle {
    Q_OBJECT

public:
    WindowLook();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawTrackBar(const QStyleOptionSlider& slider, QPainter& painter) const;
    void DrawListField(const QStyleOptionComboBox& list, QPainter& painter, const QWidget& widget) const;
    void DrawStepButton(const QStyleOptionToolButton& button, QPainter& painter) const;
};

}  // namespace kt58::pages
