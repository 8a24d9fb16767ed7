#pragma once

#include "controls/BandTableCore.h"

#include <QColor>

namespace kt58 {

// The band tables with a bypass button per row: a column layout with optional titles and spin
// buttons, a highlighted current row, whole-band setting, and bypass buttons coloured by their
// bands. Type lists and bypass captions are refilled in the current language by ChangeLanguage.
class BandTablePanel : public BandTableCore {
    Q_OBJECT
    Q_PROPERTY(bool UpdownVisable READ GetUpdownVisable WRITE SetUpdownVisable)
    Q_PROPERTY(bool TitleVisable READ GetTitleVisable WRITE SetTitleVisable)
    Q_PROPERTY(int TopBottomSpace READ GetTopBottomSpace WRITE SetTopBottomSpace)
    Q_PROPERTY(QColor LabelColor READ GetLabelColor WRITE SetLabelColor)
    Q_PROPERTY(QColor EditBackColor READ GetEditBackColor WRITE SetEditBackColor)
    Q_PROPERTY(QColor BypassBackColor READ GetBypassBackColor WRITE SetBypassBackColor)
    Q_PROPERTY(int NowIndex READ GetNowIndex WRITE SetNowIndex)

public:
    static constexpr int EditHeight = 21;
    static constexpr int ConstructedWidth = 490;
    static constexpr int ConstructedHeight = 420;
    static const QColor HighlightColor;  // font of the current row's fields
    static const QColor BypassedColor;   // bypass button of a bypassed band

    // Shows the held type names in every shown row, keeping each row's type, and the bypass
    // caption on every shown button; raises nothing.
    void ChangeLanguage();

    // Sets the whole band and notifies once.
    void SetEqParamValue(int row, double hz, double qIndex, double gainDb, int type, bool bypass);

    int GetNowIndex() const { return nowIndex_; }
    int GetPrevIndex() const { return prevIndex_; }
    // Moves the highlight: to row i, back onto NowIndex when i is NowIndex, or off (i = -1).
    void SetNowIndex(int i);

    // Recolours the shown bypass buttons from their bands and raises OnChange.
    void Change() override;

    bool GetUpdownVisable() const { return updownVisable_; }
    void SetUpdownVisable(bool visible);
    bool GetTitleVisable() const { return titleVisable_; }
    void SetTitleVisable(bool visible);
    int GetTopBottomSpace() const { return topBottomSpace_; }
    void SetTopBottomSpace(int pixels);
    QColor GetLabelColor() const { return labelColor_; }
    void SetLabelColor(const QColor& colour);
    QColor GetEditBackColor() const { return editBackColor_; }
    void SetEditBackColor(const QColor& colour);
    QColor GetBypassBackColor() const { return bypassBackColor_; }
    void SetBypassBackColor(const QColor& colour);
    QColor GetNormalEditColor() const { return normalEditColor_; }

signals:
    // The mouse went down on a row's field; NowIndex is that row, PrevIndex the one before.
    void OnEditMouseDown(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // The wheel turned over a row's type list; a receiver that sets *handled keeps the type.
    void OnPeqTypeMouseWheel(int row, int delta, Qt::KeyboardModifiers modifiers, QPoint position, bool* handled);

protected:
    BandTablePanel(BandTableStyle style, QWidget* parent);

    void LayOut(bool constructing) override;
    void PlaceLateRow(int row) override;
    void EditPressed(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) override;
    bool TypeWheelHandled(int row, int delta, Qt::KeyboardModifiers modifiers, QPoint position) override;

private:
    // What a layout of the current size places rows by.
    struct Metrics {
        bool constructing = false;
        int titleHeight = 0;
        int colW = 0;
        int rowH = 0;
        int numberHeight = 0;
    };
    Metrics LayoutMetrics(bool constructing) const;
    void PlaceRow(int row, const Metrics& m);
    void ColourBypassButton(int row);

    bool updownVisable_ = false;
    bool titleVisable_ = false;
    int topBottomSpace_ = 15;
    QColor labelColor_{Qt::black};
    QColor editBackColor_{Qt::white};
    QColor bypassBackColor_{Qt::white};
    QColor normalEditColor_{Qt::black};
};

}  // namespace kt58
