/*
 * Keeps the band values of a table's rows and the widgets that show them. The constructor makes
 * the first rows' controls. Any other row keeps only its values until Controls first reaches it;
 * PlaceLateRow then places or parks its new widgets. Typed entries and spin clicks write a
 * position and rewrite the field through ShowPosition. These, list choices and bypass clicks all
 * make the row current with BeginUserAction and end with Change. Setters write through the Store
 * methods and also end with Change. A table class does the layout, which RePaint runs only when
 * the size differs from the last layout.
 */
#include "controls/BandTableCore.h"

#include "common/ValueScales.h"
#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/Tag.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

// This order is the index order of every Row array and of the name arrays below: frequency 0, Q 1,
// gain 2.
constexpr std::array<BandField, 3> Fields{BandField::Frequency, BandField::Q, BandField::Gain};
constexpr std::array<const char*, 3> EditNames{"FreqEdit", "QEdit", "GainEdit"};
constexpr std::array<const char*, 3> SpinNames{"FreqSpin", "QSpin", "GainSpin"};
constexpr std::array<const char*, 3> FrameNames{"FreqFrame", "QFrame", "GainFrame"};
// Last index of the Q table: Q positions run 0..100, both in the spin range and in the clamp of
// StoreQIndex.
constexpr int QIndexLast = 100;

std::size_t FieldIndex(BandField field) { return std::size_t(field); }

QString Named(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

// Typed text is read as 8-bit characters; anything outside Latin-1 becomes '?', which no
// rule accepts.
std::string EightBit(const QString& text) { return text.toLatin1().toStdString(); }

// Spin ranges: the whole frequency grid, the Q table, +-12 dB in gain steps.
std::pair<int, int> SpinRange(BandField field, const BandRules& rules)
{
    switch (field) {
    // 1000 x 2^(-170/30) is about 19.7 Hz, and 1000 x 2^(130/30) is about 20.2 kHz.
    case BandField::Frequency: return {-170, 130};
    case BandField::Q: return {0, QIndexLast};
    case BandField::Gain: break;
    }
    // With 10 steps per dB this is -120..120; with 2 steps it is -24..24.
    return {-12 * rules.gainStepsPerDb, 12 * rules.gainStepsPerDb};
}

}  // namespace

// style_ is declared before the other members, so these initialisers can read it after the move.
// ChannelNumber starts at the full row count. The layout size starts at the style's size, so
// RePaint does nothing until the widget has some other size.
BandTableCore::BandTableCore(BandTableStyle style, QWidget* parent)
    : QGroupBox(parent),
      style_(std::move(style)),
      rows_(std::size_t(style_.rowCount)),
      typeNames_(style_.typeNames),
      bypassCaption_(style_.bypassCaption),
      channelNumber_(style_.rowCount),
      layoutWidth_(style_.width),
      layoutHeight_(style_.height)
{
    setTitle(QString());
    // The table's own face in its own size: the looks of the window around it leave it alone.
    QFont tableFont = QApplication::font();
    tableFont.setFamilies(tableFont.families());
    tableFont.setPixelSize(style_.fontPixelSize);
    setFont(tableFont);
    resize(style_.width, style_.height);

    for (int i = 0; i < int(style_.titles.size()); ++i) {
        auto* title = new QLabel(style_.titles[i], this);
        title->setObjectName(Named("TitleLabel", i));
        SetColourRole(title, QPalette::WindowText, Qt::black);
        titles_.push_back(title);
    }
    // Creation order is the tab order: row by row, left to right.
    const int built = std::clamp(style_.builtRows, 1, style_.rowCount);
    // Row 0 is always made, even when builtRows is 0 or less; rows past built keep only their
    // values until Controls makes their widgets.
    for (int i = 0; i < built; ++i) BuildRow(i);
}

// The row must be inside the table, because RowAt indexes the vector unchecked. A row made here
// comes after every earlier widget in creation order, and so also in tab order.
BandTableCore::Row& BandTableCore::Controls(int row)
{
    if (!RowBuilt(row)) {
        BuildRow(row);
        PlaceLateRow(row);
    }
    return RowAt(row);
}

BandTableCore::~BandTableCore()
{
    // The children outlive this part of the object; none may reach it while they go.
    for (QObject* child : children()) child->disconnect(this);
}

void BandTableCore::BuildRow(int i)
{
    Row& row = RowAt(i);
    // A new row takes the style's initial type. Its fields and spins below start from the
    // positions already held, which a setter may have written before the controls existed.
    row.type = style_.initialType;
    row.number = new QLabel(QString::number(i + 1), this);
    row.number->setObjectName(Named("NumberLabel", i));
    row.number->setAlignment(Qt::AlignCenter);
    if (style_.numberPointSize > 0) {
        QFont numberFont = row.number->font();
        numberFont.setPointSize(style_.numberPointSize);
        row.number->setFont(numberFont);
    }
    // The colours repeat down the rows: with three colours, row 3 takes the first one again.
    const auto rgb = style_.numberColours[std::size_t(i) % style_.numberColours.size()];
    SetColourRole(row.number, style_.numberColourRole, QColor(rgb.r, rgb.g, rgb.b));
    // Only the Window role needs a filled background before its colour can show.
    row.number->setAutoFillBackground(style_.numberColourRole == QPalette::Window);

    for (const BandField field : Fields) {
        const std::size_t f = FieldIndex(field);
        auto* edit = new ValueEdit(this);
        edit->setObjectName(Named(EditNames[f], i));
        edit->setAlignment(Qt::AlignCenter);
        // Seven characters fit the longest texts the table writes, such as "1.00KHz" and
        // "-12.0dB".
        edit->setTypingLimit(TypingLimit);
        SetTag(edit, i);
        // With frequencyShowsRowIndex, the frequency field first shows the row index (row 4 shows
        // "4"), until the first entry or spin click rewrites it.
        edit->setText(field == BandField::Frequency && style_.frequencyShowsRowIndex
                          ? QString::number(i)
                          : QString::fromStdString(BandFieldText(field, row.position[f], style_.rules)));
        // Both Enter and leaving the field run TypedEntry, so any field that is left is read again
        // and announced, changed or not.
        connect(edit, &ValueEdit::enterPressed, this, [this, i, field] { TypedEntry(i, field); });
        connect(edit, &ValueEdit::focusLost, this, [this, i, field] { TypedEntry(i, field); });
        connect(edit, &ValueEdit::mousePressed, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
                    EditPressed(i, button, modifiers, position);
                });
        row.edit[f] = edit;

        if (style_.spinFrames) {
            // A thin frame in the system's caption-gradient colour around each spin button.
            auto* frame = new QFrame(this);
            frame->setObjectName(Named(FrameNames[f], i));
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
            frame->setAutoFillBackground(true);
            QPalette colours = frame->palette();
            colours.setColor(QPalette::WindowText, QColor(185, 209, 234));
            colours.setColor(QPalette::Window, Qt::white);
            frame->setPalette(colours);
            row.frame[f] = frame;
        }

        auto* spin = new UpDown(this);
        spin->setObjectName(Named(SpinNames[f], i));
        const auto [low, high] = SpinRange(field, style_.rules);
        spin->setRange(low, high);
        spin->setPosition(row.position[f]);
        // The spin never takes focus by tab or click, so the tab order runs through the fields,
        // lists and bypass controls only.
        spin->setFocusPolicy(Qt::NoFocus);
        SetTag(spin, i);
        connect(spin, &UpDown::clicked, this, [this, i, field] { SpinClicked(i, field); });
        row.spin[f] = spin;
    }

    row.typeList = new DropDownList(this);
    row.typeList->setObjectName(Named("TypeList", i));
    SetTag(row.typeList, i);
    row.typeList->addItems(typeNames_);
    row.typeList->setCurrentIndex(row.type);
    connect(row.typeList, &DropDownList::choiceChanged, this, [this, i](int index) {
        // A negative index means nothing is chosen; the row keeps its type and nothing is
        // announced.
        if (index < 0) return;
        BeginUserAction(i);
        RowAt(i).type = index;
        Change();
    });
    connect(row.typeList, &DropDownList::wheelTurning, this,
            [this, i](int delta, Qt::KeyboardModifiers modifiers, QPoint position, bool* handled) {
                // The flag is only ever set to true here; the default TypeWheelHandled returns
                // false and leaves it as the list passed it.
                if (TypeWheelHandled(i, delta, modifiers, position)) *handled = true;
            });

    if (style_.bypass == BandTableStyle::Bypass::Button) {
        auto* button = new ColourButton(this);
        button->setObjectName(Named("BypassButton", i));
        button->setText(bypassCaption_);
        connect(button, &QPushButton::clicked, this, [this, i] {
            BeginUserAction(i);
            // The flag flips from the row's stored value on each click.
            RowAt(i).bypass = !RowAt(i).bypass;
            Change();
        });
        row.bypassControl = button;
    } else {
        // A check box also clicks itself when the program sets it: the row becomes current
        // and the band change is announced, before whatever the setter adds.
        auto* check = new QCheckBox(bypassCaption_, this);
        check->setObjectName(Named("BypassCheck", i));
        // toggled fires only on a real change of state, so setting a check box to the state it
        // already has adds no Change.
        connect(check, &QCheckBox::toggled, this, [this, i](bool checked) {
            BeginUserAction(i);
            RowAt(i).bypass = checked;
            Change();
        });
        row.bypassControl = check;
    }
    SetTag(row.bypassControl, i);
}

void BandTableCore::SetColourRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void BandTableCore::RePaint()
{
    if (width() == layoutWidth_ && height() == layoutHeight_) return;
    LayOut(false);
}

void BandTableCore::RecordLayoutSize()
{
    layoutWidth_ = width();
    layoutHeight_ = height();
}

std::vector<QWidget*> BandTableCore::RowWidgets(int row) const
{
    if (!RowBuilt(row)) return {};
    const Row& r = RowAt(row);
    std::vector<QWidget*> widgets{r.number, r.typeList, r.bypassControl};
    // Frames are null without spin frames, so only the non-null widgets of each field's three are
    // added.
    for (int f = 0; f < FieldCount; ++f)
        for (QWidget* w : std::initializer_list<QWidget*>{r.edit[std::size_t(f)], r.spin[std::size_t(f)],
                                                          r.frame[std::size_t(f)]})
            if (w) widgets.push_back(w);
    return widgets;
}

void BandTableCore::ParkRow(int row)
{
    // Out of sight; the values stay.
    for (QWidget* w : RowWidgets(row)) {
        w->setVisible(false);
        w->move(w->x(), HiddenTop);
    }
}

// The base parks every late row; a table class that shows rows overrides this to place them.
void BandTableCore::PlaceLateRow(int row) { ParkRow(row); }

void BandTableCore::SetTypeName(int i, const QString& text)
{
    // An index outside the current names is ignored. A list shows a new name only after
    // RefillTypeList runs for its row.
    if (i < 0 || i >= typeNames_.size()) return;
    typeNames_[i] = text;
}

void BandTableCore::RefillTypeList(int row)
{
    // Refilled with the current names but keeping the row's type: resetting the lists would
    // make every band read as the first type to the next notification.
    Row& r = Controls(row);
    r.typeList->setItems(typeNames_);
    r.typeList->setCurrentIndex(r.type);
}

double BandTableCore::GetFreqValue(int row) const { return PositionFrequency(GetPosition(row, BandField::Frequency)); }

double BandTableCore::GetQValue(int row) const { return QTableValue(GetPosition(row, BandField::Q)); }

double BandTableCore::GetGainValue(int row) const
{
    // Position -25 with 10 steps per dB reads -2.5 dB; with 2 steps per dB, -2.5 dB is position
    // -5.
    return GetPosition(row, BandField::Gain) / double(style_.rules.gainStepsPerDb);
}

int BandTableCore::GetTypeValue(int row) const { return ValidRow(row) ? RowAt(row).type : 0; }

bool BandTableCore::GetBypassValue(int row) const { return ValidRow(row) && RowAt(row).bypass; }

int BandTableCore::GetPosition(int row, BandField field) const
{
    const std::size_t f = FieldIndex(field);
    // A row outside the table reads Row's defaults: frequency position 0, Q index 20 and gain 0.
    return ValidRow(row) ? RowAt(row).position[f] : Row{}.position[f];
}

double BandTableCore::Argument(double value) const
{
    // With singlePrecision, 1259.9210498948732 Hz (position 10) becomes 1259.9210205078125, and
    // the frequency snap brings it back to position 10.
    return style_.rules.singlePrecision ? double(float(value)) : value;
}

void BandTableCore::StoreFrequency(int row, double hz)
{
    RowAt(row).position[FieldIndex(BandField::Frequency)] = SnapFrequencyPosition(Argument(hz), style_.rules.snap);
    ShowPosition(row, BandField::Frequency);
}

void BandTableCore::StoreGain(int row, double db, bool wholeBand)
{
    const double gain = Argument(db);
    const int steps = style_.rules.gainStepsPerDb;
    // The field shows the step the band holds, not the argument, so what is seen is what is sent.
    RowAt(row).position[FieldIndex(BandField::Gain)] = wholeBand && style_.rules.wholeBandGainRounds
                                                            ? NearestGainPosition(gain)
                                                            : TruncatedGainPosition(gain, steps);
    ShowPosition(row, BandField::Gain);
}

void BandTableCore::StoreType(int row, int type)
{
    if (type < 0 || type >= typeNames_.size()) return;
    RowAt(row).type = type;
    // A row without controls shows its type once they are made.
    if (RowBuilt(row)) RowAt(row).typeList->setCurrentIndex(type);
}

void BandTableCore::StoreQIndex(int row, double qIndex)
{
    // The Q text needs a table entry, so the index stays within the table.
    const double index = Argument(qIndex);
    RowAt(row).position[FieldIndex(BandField::Q)] =
        std::isnan(index) ? 0 : int(std::clamp(std::trunc(index), 0.0, double(QIndexLast)));
    ShowPosition(row, BandField::Q);
}

void BandTableCore::SetFreqValue(int row, double hz)
{
    if (ValidRow(row)) StoreFrequency(row, hz);
    Change();
}

void BandTableCore::SetQValue(int row, double qIndex)
{
    if (ValidRow(row)) StoreQIndex(row, qIndex);
    Change();
}

void BandTableCore::SetGainValue(int row, double db)
{
    if (ValidRow(row)) StoreGain(row, db, false);
    Change();
}

void BandTableCore::SetTypeValue(int row, int type)
{
    if (ValidRow(row)) StoreType(row, type);
    Change();
}

void BandTableCore::SetBypassValue(int row, bool bypass)
{
    if (ValidRow(row)) {
        // The check box's own toggled handler then makes the row current and raises its own Change
        // if the state changes. A button row only stores the flag.
        if (style_.bypass == BandTableStyle::Bypass::CheckBox)
            Controls(row).bypassControl->setChecked(bypass);
        else
            RowAt(row).bypass = bypass;
    }
    Change();
}

void BandTableCore::SetColor(int row, const QColor& colour)
{
    // With colourShownRowsOnly, rows at or past ChannelNumber keep their colour. Otherwise any row
    // of the table can be coloured, and an unbuilt row has its controls made here.
    if (style_.colourShownRowsOnly ? !ShownRow(row) : !ValidRow(row)) return;
    Row& r = Controls(row);
    for (ValueEdit* edit : r.edit) SetColourRole(edit, QPalette::Text, colour);
    if (style_.bypass == BandTableStyle::Bypass::CheckBox) SetColourRole(r.bypassControl, QPalette::WindowText, colour);
}

void BandTableCore::SetChannelNumber(int rows)
{
    // The count asked for is what is compared: asking a full table for more rows still stores
    // (the same count) and is announced.
    if (rows == channelNumber_) return;
    // The layout divides by the count, so there is always one row.
    channelNumber_ = std::clamp(rows, 1, style_.rowCount);
    switch (style_.rowCountChange) {
    case BandTableStyle::RowCountChange::Silent: break;
    case BandTableStyle::RowCountChange::Notifies: Change(); break;
    case BandTableStyle::RowCountChange::Repaints:
        update();
        // The rows are laid out again only when the size differs from the last layout, so a new
        // count alone moves no row.
        RePaint();
        break;
    }
}

// Every user action and setter above ends here; a table class can override this to act before the
// signal.
void BandTableCore::Change() { emit OnChange(); }

void BandTableCore::EditPressed(int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}

bool BandTableCore::TypeWheelHandled(int, int, Qt::KeyboardModifiers, QPoint) { return false; }

void BandTableCore::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    // After every paint and every resize, the current size is checked against the last layout.
    RePaint();
}

void BandTableCore::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    RePaint();
}

void BandTableCore::ShowPosition(int row, BandField field)
{
    // Controls makes missing widgets, so a Store on an unbuilt row builds that row.
    Row& r = Controls(row);
    const std::size_t f = FieldIndex(field);
    r.edit[f]->setText(QString::fromStdString(BandFieldText(field, r.position[f], style_.rules)));
    // All of the spin's signals are blocked while its position follows the value, so this write
    // cannot come back as a click.
    QSignalBlocker quiet(r.spin[f]);
    r.spin[f]->setPosition(r.position[f]);
}

void BandTableCore::BeginUserAction(int row)
{
    prevIndex_ = nowIndex_;
    nowIndex_ = row;
}

void BandTableCore::TypedEntry(int row, BandField field)
{
    Row& r = RowAt(row);
    const std::size_t f = FieldIndex(field);
    ValueEdit* edit = r.edit[f];
    // The text is read against the position held before. A refused text gives back that same
    // position, and the field is rewritten from it either way.
    const BandEntry entry = ReadBandEntry(field, EightBit(edit->text()), r.position[f], style_.rules);
    r.position[f] = entry.position;
    ShowPosition(row, field);
    if (!entry.valid) edit->pressEndKey();
    // The row becomes current and Change is raised even for a refused or unchanged entry.
    BeginUserAction(row);
    Change();
}

void BandTableCore::SpinClicked(int row, BandField field)
{
    Row& r = RowAt(row);
    const std::size_t f = FieldIndex(field);
    r.position[f] = r.spin[f]->position();
    ShowPosition(row, field);
    BeginUserAction(row);
    Change();
    if (r.spin[f]->isVisible()) r.spin[f]->setFocus();
}

}  // namespace kt58
