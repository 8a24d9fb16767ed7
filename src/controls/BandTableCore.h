#pragma once

#include "controls/BandEntry.h"
#include "controls/BandTableStyle.h"

#include <QColor>
#include <QGroupBox>
#include <QStringList>

#include <array>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;

namespace kt58 {

class DropDownList;
class UpDown;
class ValueEdit;

// What every band table shares: rows of a band number, frequency, Q and gain fields with their
// spin buttons, a filter-type list and a bypass control; the band values they hold; typed entry;
// the setters and getters; and the OnChange that announces a changed band, by the user or by a
// setter. A table class gives its style and lays its rows out.
//
// Child widgets are named after their column and row: "FreqEdit3", "QEdit3", "GainEdit3",
// "FreqSpin3", "QSpin3", "GainSpin3", "TypeList3", "NumberLabel3", "TitleLabel0", and the
// bypass control "BypassButton3" or "BypassCheck3"; the fields, spins, lists and bypass
// controls carry their row as Tag.
class BandTableCore : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ChannelNumber READ GetChannelNumber WRITE SetChannelNumber)

public:
    static constexpr int TypingLimit = 7;

    ~BandTableCore() override;

    // Lays the rows out for the current size; does nothing when the size is the one of the
    // last layout, so property changes reach the layout at the next size change.
    void RePaint();

    // Values of a row (rows below ChannelNumber are the bands). A row outside the table reads
    // as a neutral band and is never written, though its setter still notifies.
    double GetFreqValue(int row) const;  // Hz
    double GetQValue(int row) const;     // the Q-table value of the row's QIndex
    double GetGainValue(int row) const;  // dB
    int GetTypeValue(int row) const;
    bool GetBypassValue(int row) const;
    // The integer the row keeps for a field (see BandField).
    int GetPosition(int row, BandField field) const;

    // Each setter ends with one Change, whether anything changed or not; a user action before
    // it (a check box that clicks itself) may add its own.
    void SetFreqValue(int row, double hz);   // snapped to the grid
    void SetQValue(int row, double qIndex);  // a QIndex, not a Q
    void SetGainValue(int row, double db);   // truncated to the table's gain step
    void SetTypeValue(int row, int type);    // an unknown type keeps the type
    void SetBypassValue(int row, bool bypass);

    // Font colour of a row's three fields (and its bypass check box).
    void SetColor(int row, const QColor& colour);

    int GetChannelNumber() const { return channelNumber_; }
    void SetChannelNumber(int rows);

    // The notification: raises OnChange.
    virtual void Change();

signals:
    void OnChange();

protected:
    static constexpr int FieldCount = 3;
    static constexpr int HiddenTop = 10000;  // where rows beyond ChannelNumber are parked

    struct Row {
        QLabel* number = nullptr;  // null until the row's controls are made
        std::array<ValueEdit*, FieldCount> edit{};
        std::array<UpDown*, FieldCount> spin{};
        std::array<QFrame*, FieldCount> frame{};  // null without spin frames
        DropDownList* typeList = nullptr;
        QAbstractButton* bypassControl = nullptr;
        std::array<int, FieldCount> position{0, 20, 0};  // 1 kHz, Q 1.26, 0 dB
        int type = 0;
        bool bypass = false;
    };

    BandTableCore(BandTableStyle style, QWidget* parent);

    // Places every row for the current size; the constructor's own layout differs in details.
    virtual void LayOut(bool constructing) = 0;
    // A mouse press on a row's field, after the row became current.
    virtual void EditPressed(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    // The wheel over a row's type list; true keeps the type.
    virtual bool TypeWheelHandled(int row, int delta, Qt::KeyboardModifiers modifiers, QPoint position);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    const BandTableStyle& Style() const { return style_; }
    // A row's band values; its controls may not exist yet (see Controls).
    Row& RowAt(int row) { return rows_[std::size_t(row)]; }
    const Row& RowAt(int row) const { return rows_[std::size_t(row)]; }
    // A row whose controls exist, made now when they do not.
    Row& Controls(int row);
    bool RowBuilt(int row) const { return RowAt(row).number != nullptr; }
    // Places the controls of a row made after the constructor; parks them unless overridden.
    virtual void PlaceLateRow(int row);
    QLabel* Title(int i) const { return titles_[std::size_t(i)]; }
    int TitleCount() const { return int(titles_.size()); }
    bool ValidRow(int row) const { return row >= 0 && row < style_.rowCount; }
    bool ShownRow(int row) const { return row >= 0 && row < channelNumber_; }
    static void SetColourRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
    void RecordLayoutSize();
    // Every widget of a row: number, fields, spins, frames, type list, bypass control (none while
    // the row has no controls).
    std::vector<QWidget*> RowWidgets(int row) const;
    void ParkRow(int row);

    // Language: the names every type list offers and the bypass caption.
    const QStringList& TypeNames() const { return typeNames_; }
    void SetTypeName(int i, const QString& text);
    const QString& BypassCaption() const { return bypassCaption_; }
    void SetBypassCaption(const QString& text) { bypassCaption_ = text; }
    // Refills the row's list with the current names, keeping the row's type.
    void RefillTypeList(int row);

    // Writes whole-band values without notifying; the caller ends with one Change.
    void StoreFrequency(int row, double hz);
    void StoreGain(int row, double db, bool wholeBand);
    void StoreType(int row, int type);
    void StoreQIndex(int row, double qIndex);

    void BeginUserAction(int row);
    int nowIndex_ = 0;
    int prevIndex_ = 0;

private:
    void BuildRow(int i);
    void ShowPosition(int row, BandField field);
    void TypedEntry(int row, BandField field);
    void SpinClicked(int row, BandField field);
    double Argument(double value) const;

    BandTableStyle style_;
    std::vector<Row> rows_;
    std::vector<QLabel*> titles_;
    QStringList typeNames_;
    QString bypassCaption_;
    int channelNumber_;
    int layoutWidth_;
    int layoutHeight_;
};

}  // namespace kt58
