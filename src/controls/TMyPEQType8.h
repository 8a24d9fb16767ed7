#pragma once

#include "controls/BandEntry.h"

#include <QColor>
#include <QGroupBox>
#include <QStringList>

#include <array>

class QFrame;
class QLabel;

namespace kt58 {

class ColourButton;
class DropDownList;
class UpDown;
class ValueEdit;

// The parametric-EQ band table of a channel page: one row per band with its number, frequency,
// Q and gain fields, a filter-type list and a bypass button. 50 rows always exist; the first
// ChannelNumber are shown. Values come in through the setters and typed entry; a changed band,
// by the user or by a setter, is announced by one OnChange, after which the owner reads
// GetNowIndex and the getters. The table knows nothing of the device.
//
// Child widgets are named after their column and row: "FreqEdit3", "QEdit3", "GainEdit3",
// "FreqSpin3", "QSpin3", "GainSpin3", "TypeList3", "BypassButton3", "NumberLabel3",
// and "TitleLabel0".."TitleLabel5"; the fields, spins, lists and buttons carry their row as Tag.
class TMyPEQType8 : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(bool UpdownVisable READ GetUpdownVisable WRITE SetUpdownVisable)
    Q_PROPERTY(bool TitleVisable READ GetTitleVisable WRITE SetTitleVisable)
    Q_PROPERTY(int TopBottomSpace READ GetTopBottomSpace WRITE SetTopBottomSpace)
    Q_PROPERTY(int ChannelNumber READ GetChannelNumber WRITE SetChannelNumber)
    Q_PROPERTY(QColor LabelColor READ GetLabelColor WRITE SetLabelColor)
    Q_PROPERTY(QColor EditBackColor READ GetEditBackColor WRITE SetEditBackColor)
    Q_PROPERTY(QColor BypassBackColor READ GetBypassBackColor WRITE SetBypassBackColor)
    Q_PROPERTY(int NowIndex READ GetNowIndex WRITE SetNowIndex)

public:
    static constexpr int RowCount = 50;
    static constexpr int TypeCount = 9;  // band types "Peak" .. "Allpass2"
    static constexpr int EditHeight = 21;
    static constexpr int TypingLimit = 7;
    static constexpr int ConstructedWidth = 490;
    static constexpr int ConstructedHeight = 420;
    static const QColor HighlightColor;  // font of the current row's fields
    static const QColor BypassedColor;   // bypass button of a bypassed band

    explicit TMyPEQType8(QWidget* parent = nullptr);
    ~TMyPEQType8() override;

    // Lays the rows out for the current size; does nothing when the size is the one of the
    // last layout, so property changes reach the layout at the next size change.
    void RePaint();

    // Language: the names are stored, and shown by ChangeLanguage, which keeps every row's type
    // and raises nothing.
    void SetEqTypeString(const QString& text, int i);
    void SetBypassString(const QString& text);
    void ChangeLanguage();
    QString GetEqTypeString(int i) const;
    QString GetBypassString() const { return bypassCaption_; }

    // Values of a row (0..49; rows below ChannelNumber are the bands). A row outside 0..49 reads
    // as a neutral band and is never written, though its setter still notifies.
    double GetFreqValue(int row) const;  // Hz
    double GetQValue(int row) const;     // the Q-table value of the row's QIndex
    double GetGainValue(int row) const;  // dB
    int GetTypeValue(int row) const;     // 0..8
    bool GetBypassValue(int row) const;
    // The integer the row keeps for a field (see BandField).
    int GetPosition(int row, BandField field) const;

    // Each setter ends with exactly one Change, whether anything changed or not, and leaves
    // NowIndex alone.
    void SetFreqValue(int row, double hz);        // snapped to the grid
    void SetQValue(int row, double qIndex);       // a QIndex, not a Q
    void SetGainValue(int row, double db);        // truncated to 0.1 dB
    void SetTypeValue(int row, int type);         // 0..8; anything else keeps the type
    void SetBypassValue(int row, bool bypass);
    void SetEqParamValue(int row, double hz, double qIndex, double gainDb, int type, bool bypass);

    // Font colour of a row's three fields; ignored unless 0 <= row < ChannelNumber.
    void SetColor(int row, const QColor& colour);
    int GetNowIndex() const { return nowIndex_; }
    int GetPrevIndex() const { return prevIndex_; }
    // Moves the highlight: to row i, back onto NowIndex when i is NowIndex, or off (i = -1).
    void SetNowIndex(int i);

    // Recolours the shown bypass buttons from their bands and raises OnChange.
    virtual void Change();

    bool GetUpdownVisable() const { return updownVisable_; }
    void SetUpdownVisable(bool visible);
    bool GetTitleVisable() const { return titleVisable_; }
    void SetTitleVisable(bool visible);
    int GetTopBottomSpace() const { return topBottomSpace_; }
    void SetTopBottomSpace(int pixels);
    int GetChannelNumber() const { return channelNumber_; }
    void SetChannelNumber(int rows);
    QColor GetLabelColor() const { return labelColor_; }
    void SetLabelColor(const QColor& colour);
    QColor GetEditBackColor() const { return editBackColor_; }
    void SetEditBackColor(const QColor& colour);
    QColor GetBypassBackColor() const { return bypassBackColor_; }
    void SetBypassBackColor(const QColor& colour);
    QColor GetNormalEditColor() const { return normalEditColor_; }

signals:
    void OnChange();
    // The mouse went down on a row's field; NowIndex is that row, PrevIndex the one before.
    void OnEditMouseDown(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // The wheel turned over a row's type list; a receiver that sets *handled keeps the type.
    void OnPeqTypeMouseWheel(int row, int delta, Qt::KeyboardModifiers modifiers, QPoint position, bool* handled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int FieldCount = 3;

    struct Row {
        QLabel* number = nullptr;
        std::array<ValueEdit*, FieldCount> edit{};
        std::array<UpDown*, FieldCount> spin{};
        std::array<QFrame*, FieldCount> frame{};
        DropDownList* typeList = nullptr;
        ColourButton* bypassButton = nullptr;
        std::array<int, FieldCount> position{0, 20, 0};  // 1 kHz, Q 1.26, 0 dB
        int type = 0;
        bool bypass = false;
    };

    void BuildRow(int i);
    void LayOut(bool constructing);
    static bool ValidRow(int row) { return row >= 0 && row < RowCount; }
    bool ShownRow(int row) const { return row >= 0 && row < channelNumber_; }
    void ShowPosition(int row, BandField field);
    void ShowType(int row);
    void BeginUserAction(int row);
    void TypedEntry(int row, BandField field);
    void SpinClicked(int row, BandField field);

    std::array<Row, RowCount> rows_;
    std::array<QLabel*, 6> titles_{};
    QStringList typeNames_;
    QString bypassCaption_;

    bool updownVisable_ = false;
    bool titleVisable_ = false;
    int topBottomSpace_ = 15;
    int channelNumber_ = RowCount;
    QColor labelColor_{Qt::black};
    QColor editBackColor_{Qt::white};
    QColor bypassBackColor_{Qt::white};
    QColor normalEditColor_{Qt::black};
    int layoutWidth_ = ConstructedWidth;
    int layoutHeight_ = ConstructedHeight;
    int nowIndex_ = 0;
    int prevIndex_ = 0;
};

}  // namespace kt58
