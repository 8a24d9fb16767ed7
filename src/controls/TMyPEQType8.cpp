#include "controls/TMyPEQType8.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/Tag.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace kt58 {

const QColor TMyPEQType8::HighlightColor{0, 176, 0};
const QColor TMyPEQType8::BypassedColor{255, 128, 128};

namespace {

namespace colour = SharedDefinitions::Colour;

constexpr int TopRowOffset = 8;       // number label below the title row
constexpr int HiddenTop = 10000;      // where rows beyond ChannelNumber are parked
constexpr int SpinWidth = 20;
constexpr int NumberLabelLeft = 12;
constexpr int NumberLabelWidth = 20;

// Number label colours, row i taking entry i mod 14.
constexpr std::array<SharedDefinitions::Rgb, 14> RowNumberColors{
    colour::Red,  colour::Yellow, colour::Fuchsia, colour::Aqua,  colour::Lime,  colour::Blue,  colour::SkyBlue,
    colour::Purple, colour::Teal, colour::Maroon,  colour::Cream, colour::Olive, colour::Gray, colour::Navy};

// Shown until the owner installs the names of its language.
const QStringList DefaultTypeNames{" Peak       ", " Low Shelf  ", " High Shelf ", " LPF -6dB   ", " LPF -12dB  ",
                                   " HPF -6dB   ", " HPF -12dB  ", " Allpass 1  ", " Allpass 2  "};
const QString DefaultBypassCaption = QStringLiteral("   BYPASS   ");
const std::array<const char*, 6> TitleTexts{"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"};

constexpr std::array<BandField, 3> Fields{BandField::Frequency, BandField::Q, BandField::Gain};
constexpr std::array<const char*, 3> EditNames{"FreqEdit", "QEdit", "GainEdit"};
constexpr std::array<const char*, 3> SpinNames{"FreqSpin", "QSpin", "GainSpin"};
constexpr std::array<const char*, 3> FrameNames{"FreqFrame", "QFrame", "GainFrame"};
// Spin ranges: the whole frequency grid, the Q table, +-12 dB in 0.1 dB steps.
constexpr std::array<std::pair<int, int>, 3> SpinRanges{{{-170, 130}, {0, 100}, {-120, 120}}};

int FieldIndex(BandField field) { return int(field); }

QString Named(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Typed text is read as 8-bit characters; anything outside Latin-1 becomes '?', which no
// rule accepts.
std::string EightBit(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

TMyPEQType8::TMyPEQType8(QWidget* parent)
    : QGroupBox(parent), typeNames_(DefaultTypeNames), bypassCaption_(DefaultBypassCaption)
{
    setTitle(QString());
    QFont tableFont = font();
    tableFont.setPixelSize(13);
    setFont(tableFont);
    resize(ConstructedWidth, ConstructedHeight);

    for (int i = 0; i < int(titles_.size()); ++i) {
        auto* title = new QLabel(QString::fromLatin1(TitleTexts[std::size_t(i)]), this);
        title->setObjectName(Named("TitleLabel", i));
        title->setAlignment(Qt::AlignCenter);
        title->setVisible(titleVisable_);
        SetRole(title, QPalette::WindowText, labelColor_);
        titles_[std::size_t(i)] = title;
    }
    // Creation order is the tab order: row by row, left to right.
    for (int i = 0; i < RowCount; ++i) BuildRow(i);
    normalEditColor_ = rows_[0].edit[0]->palette().color(QPalette::Text);
    LayOut(true);
}

TMyPEQType8::~TMyPEQType8()
{
    // The children outlive this part of the object; none may reach it while they go.
    for (QObject* child : children()) child->disconnect(this);
}

void TMyPEQType8::BuildRow(int i)
{
    Row& row = rows_[std::size_t(i)];
    row.number = new QLabel(QString::number(i + 1), this);
    row.number->setObjectName(Named("NumberLabel", i));
    row.number->setAlignment(Qt::AlignCenter);
    QFont numberFont = row.number->font();
    numberFont.setPointSize(12);
    row.number->setFont(numberFont);
    const auto rgb = RowNumberColors[std::size_t(i) % RowNumberColors.size()];
    SetRole(row.number, QPalette::WindowText, QColor(rgb.r, rgb.g, rgb.b));

    for (const BandField field : Fields) {
        const std::size_t f = std::size_t(FieldIndex(field));
        auto* edit = new ValueEdit(this);
        edit->setObjectName(Named(EditNames[f], i));
        edit->setAlignment(Qt::AlignCenter);
        edit->setTypingLimit(TypingLimit);
        SetTag(edit, i);
        // Until the first value arrives the frequency field shows its row index.
        edit->setText(field == BandField::Frequency ? QString::number(i)
                                                    : QString::fromStdString(BandFieldText(field, row.position[f])));
        connect(edit, &ValueEdit::enterPressed, this, [this, i, field] { TypedEntry(i, field); });
        connect(edit, &ValueEdit::focusLost, this, [this, i, field] { TypedEntry(i, field); });
        connect(edit, &ValueEdit::mousePressed, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
                    BeginUserAction(i);
                    emit OnEditMouseDown(i, button, modifiers, position);
                });
        row.edit[f] = edit;

        // A thin frame in the system's caption-gradient colour around each spin button.
        auto* frame = new QFrame(this);
        frame->setObjectName(Named(FrameNames[f], i));
        frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(185, 209, 234); background: white; }"));
        frame->setVisible(updownVisable_);
        row.frame[f] = frame;

        auto* spin = new UpDown(this);
        spin->setObjectName(Named(SpinNames[f], i));
        spin->setRange(SpinRanges[f].first, SpinRanges[f].second);
        spin->setPosition(row.position[f]);
        spin->setFocusPolicy(Qt::NoFocus);
        SetTag(spin, i);
        spin->setVisible(updownVisable_);
        connect(spin, &UpDown::clicked, this, [this, i, field] { SpinClicked(i, field); });
        row.spin[f] = spin;
    }

    row.typeList = new DropDownList(this);
    row.typeList->setObjectName(Named("TypeList", i));
    SetTag(row.typeList, i);
    row.typeList->addItems(typeNames_);
    row.typeList->setCurrentIndex(row.type);
    connect(row.typeList, &DropDownList::choiceChanged, this, [this, i](int index) {
        if (index < 0) return;
        BeginUserAction(i);
        rows_[std::size_t(i)].type = index;
        Change();
    });
    connect(row.typeList, &DropDownList::wheelTurning, this,
            [this, i](int delta, Qt::KeyboardModifiers modifiers, QPoint position, bool* handled) {
                emit OnPeqTypeMouseWheel(i, delta, modifiers, position, handled);
            });

    row.bypassButton = new ColourButton(this);
    row.bypassButton->setObjectName(Named("BypassButton", i));
    SetTag(row.bypassButton, i);
    row.bypassButton->setText(bypassCaption_);
    connect(row.bypassButton, &QPushButton::clicked, this, [this, i] {
        BeginUserAction(i);
        Row& r = rows_[std::size_t(i)];
        r.bypass = !r.bypass;
        r.bypassButton->setFaceColour(r.bypass ? BypassedColor : bypassBackColor_);
        Change();
    });
}

void TMyPEQType8::RePaint()
{
    if (width() == layoutWidth_ && height() == layoutHeight_) return;
    LayOut(false);
}

void TMyPEQType8::LayOut(bool constructing)
{
    const int titleHeight = titleVisable_ ? 13 : 0;
    layoutWidth_ = width();
    layoutHeight_ = height();
    const int colW = (layoutWidth_ - 68) / 5;
    const int rowH = (layoutHeight_ - topBottomSpace_ - titleHeight - 16) / channelNumber_;

    for (int i = 0; i < int(titles_.size()); ++i) {
        QLabel* title = titles_[std::size_t(i)];
        title->setVisible(titleVisable_);
        if (i == 0)
            title->setGeometry(constructing ? 8 : 12, topBottomSpace_, 20, rowH);
        else
            title->setGeometry(i * 8 + (i - 1) * colW + 33, topBottomSpace_, colW - 15, rowH);
    }

    const int numberHeight = QFontMetrics(rows_[0].number->font()).height();
    const int left0 = NumberLabelLeft + NumberLabelWidth;  // right edge of the number column
    const std::array<int, 3> editLeft{left0 + 8, left0 + colW + 16, left0 + 2 * colW + 24};
    const int editWidth = updownVisable_ ? colW - SpinWidth : colW;

    for (int i = 0; i < RowCount; ++i) {
        Row& row = rows_[std::size_t(i)];
        if (i >= channelNumber_) {
            // Parked out of sight; the values stay.
            for (QWidget* w : std::initializer_list<QWidget*>{row.number, row.typeList, row.bypassButton}) {
                w->setVisible(false);
                w->move(w->x(), HiddenTop);
            }
            for (int f = 0; f < FieldCount; ++f)
                for (QWidget* w : std::initializer_list<QWidget*>{row.edit[std::size_t(f)], row.spin[std::size_t(f)],
                                                                  row.frame[std::size_t(f)]}) {
                    w->setVisible(false);
                    w->move(w->x(), HiddenTop);
                }
            continue;
        }
        const int labelTop = topBottomSpace_ + titleHeight + rowH * i + TopRowOffset;
        row.number->setGeometry(NumberLabelLeft, labelTop, NumberLabelWidth, numberHeight);
        row.number->setVisible(true);

        for (int f = 0; f < FieldCount; ++f) {
            ValueEdit* edit = row.edit[std::size_t(f)];
            edit->setGeometry(editLeft[std::size_t(f)], labelTop - 1, editWidth, EditHeight);
            edit->setVisible(true);
            const int spinLeft = constructing ? edit->x() + edit->width() : edit->x() + edit->width() - SpinWidth + 20;
            const int spinHeight = constructing ? EditHeight : EditHeight - 2;
            row.spin[std::size_t(f)]->setGeometry(spinLeft, edit->y() + 1, SpinWidth, spinHeight);
            row.frame[std::size_t(f)]->setGeometry(spinLeft - 1, edit->y(), SpinWidth + 2,
                                                   constructing ? EditHeight + 2 : EditHeight);
            row.spin[std::size_t(f)]->setVisible(updownVisable_);
            row.frame[std::size_t(f)]->setVisible(updownVisable_);
            row.frame[std::size_t(f)]->lower();
        }

        // The lists are refilled with the current names but keep each row's type: resetting
        // them would make every band read as "Peak" to the next notification.
        row.typeList->setGeometry(left0 + 3 * colW + 32, labelTop - 1, colW + 8, rowH);
        row.typeList->setItems(typeNames_);
        ShowType(i);
        row.typeList->setVisible(true);

        row.bypassButton->setGeometry(left0 + 4 * colW + 46, labelTop - 1, colW - 14, EditHeight);
        row.bypassButton->setText(bypassCaption_);
        row.bypassButton->setVisible(true);
    }
}

void TMyPEQType8::SetEqTypeString(const QString& text, int i)
{
    if (i < 0 || i >= TypeCount) return;
    typeNames_[i] = text;
}

void TMyPEQType8::SetBypassString(const QString& text) { bypassCaption_ = text; }

QString TMyPEQType8::GetEqTypeString(int i) const { return i >= 0 && i < TypeCount ? typeNames_[i] : QString(); }

void TMyPEQType8::ChangeLanguage()
{
    for (int i = 0; i < channelNumber_; ++i) {
        Row& row = rows_[std::size_t(i)];
        row.typeList->setItems(typeNames_);
        ShowType(i);
        row.bypassButton->setText(bypassCaption_);
    }
}

double TMyPEQType8::GetFreqValue(int row) const { return PositionFrequency(GetPosition(row, BandField::Frequency)); }

double TMyPEQType8::GetQValue(int row) const { return QTableValue(GetPosition(row, BandField::Q)); }

double TMyPEQType8::GetGainValue(int row) const { return GetPosition(row, BandField::Gain) * 0.1; }

int TMyPEQType8::GetTypeValue(int row) const { return ValidRow(row) ? rows_[std::size_t(row)].type : 0; }

bool TMyPEQType8::GetBypassValue(int row) const { return ValidRow(row) && rows_[std::size_t(row)].bypass; }

int TMyPEQType8::GetPosition(int row, BandField field) const
{
    const std::size_t f = std::size_t(FieldIndex(field));
    return ValidRow(row) ? rows_[std::size_t(row)].position[f] : Row{}.position[f];
}

void TMyPEQType8::SetFreqValue(int row, double hz)
{
    if (ValidRow(row)) {
        rows_[std::size_t(row)].position[0] = SnapFrequencyPosition(hz);
        ShowPosition(row, BandField::Frequency);
    }
    Change();
}

void TMyPEQType8::SetQValue(int row, double qIndex)
{
    if (ValidRow(row)) {
        // The Q text needs a table entry, so the index stays within the table.
        const double index = std::isnan(qIndex) ? 0 : std::clamp(std::trunc(qIndex), 0.0, 100.0);
        rows_[std::size_t(row)].position[1] = int(index);
        ShowPosition(row, BandField::Q);
    }
    Change();
}

void TMyPEQType8::SetGainValue(int row, double db)
{
    if (ValidRow(row)) {
        rows_[std::size_t(row)].position[2] = TruncatedGainPosition(db);
        ShowPosition(row, BandField::Gain);
    }
    Change();
}

void TMyPEQType8::SetTypeValue(int row, int type)
{
    if (ValidRow(row) && type >= 0 && type < TypeCount) {
        rows_[std::size_t(row)].type = type;
        ShowType(row);
    }
    Change();
}

void TMyPEQType8::SetBypassValue(int row, bool bypass)
{
    if (ValidRow(row)) rows_[std::size_t(row)].bypass = bypass;
    Change();
}

void TMyPEQType8::SetEqParamValue(int row, double hz, double qIndex, double gainDb, int type, bool bypass)
{
    if (ValidRow(row)) {
        Row& r = rows_[std::size_t(row)];
        r.position[0] = SnapFrequencyPosition(hz);
        ShowPosition(row, BandField::Frequency);
        r.position[2] = NearestGainPosition(gainDb);
        ShowPosition(row, BandField::Gain);
        if (type >= 0 && type < TypeCount) {
            r.type = type;
            ShowType(row);
        }
        r.bypass = bypass;
        r.position[1] = std::isnan(qIndex) ? 0 : int(std::clamp(std::trunc(qIndex), 0.0, 100.0));
        ShowPosition(row, BandField::Q);
    }
    Change();
}

void TMyPEQType8::SetColor(int row, const QColor& colour)
{
    if (!ShownRow(row)) return;
    for (ValueEdit* edit : rows_[std::size_t(row)].edit) SetRole(edit, QPalette::Text, colour);
}

void TMyPEQType8::SetNowIndex(int i)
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
    if (prevIndex_ == nowIndex_) return;
    SetColor(prevIndex_, normalEditColor_);
    prevIndex_ = nowIndex_;
    SetColor(nowIndex_, HighlightColor);
}

void TMyPEQType8::Change()
{
    // The buttons follow their bands whether or not anyone listens.
    for (int i = 0; i < channelNumber_; ++i) {
        const Row& row = rows_[std::size_t(i)];
        row.bypassButton->setFaceColour(row.bypass ? BypassedColor : bypassBackColor_);
    }
    emit OnChange();
}

void TMyPEQType8::SetUpdownVisable(bool visible)
{
    if (visible == updownVisable_) return;
    for (int i = 0; i < channelNumber_; ++i)
        for (UpDown* spin : rows_[std::size_t(i)].spin) spin->setVisible(visible);
    updownVisable_ = visible;
    RePaint();
}

void TMyPEQType8::SetTitleVisable(bool visible)
{
    if (visible == titleVisable_) return;
    for (QLabel* title : titles_) title->setVisible(visible);
    titleVisable_ = visible;
    RePaint();
}

void TMyPEQType8::SetTopBottomSpace(int pixels) { topBottomSpace_ = pixels & 0xFF; }

void TMyPEQType8::SetChannelNumber(int rows)
{
    // A row count is no band change: nothing is announced, so an owner connected early is
    // not called before it has filled the table. The layout divides by the count.
    rows = std::clamp(rows, 1, RowCount);
    if (rows == channelNumber_) return;
    channelNumber_ = rows;
}

void TMyPEQType8::SetLabelColor(const QColor& colour)
{
    if (colour == labelColor_) return;
    for (QLabel* title : titles_) SetRole(title, QPalette::WindowText, colour);
    labelColor_ = colour;
    RePaint();
}

void TMyPEQType8::SetEditBackColor(const QColor& colour)
{
    if (colour == editBackColor_) return;
    editBackColor_ = colour;
    for (int i = 0; i < channelNumber_; ++i) {
        Row& row = rows_[std::size_t(i)];
        for (ValueEdit* edit : row.edit) SetRole(edit, QPalette::Base, colour);
        SetRole(row.typeList, QPalette::Base, colour);
        SetRole(row.typeList, QPalette::Button, colour);
    }
    RePaint();
}

void TMyPEQType8::SetBypassBackColor(const QColor& colour)
{
    if (colour == bypassBackColor_) return;
    bypassBackColor_ = colour;
    for (int i = 0; i < channelNumber_; ++i) {
        const Row& row = rows_[std::size_t(i)];
        row.bypassButton->setFaceColour(row.bypass ? BypassedColor : colour);
    }
    RePaint();
}

void TMyPEQType8::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    RePaint();
}

void TMyPEQType8::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    RePaint();
}

void TMyPEQType8::ShowPosition(int row, BandField field)
{
    Row& r = rows_[std::size_t(row)];
    const std::size_t f = std::size_t(FieldIndex(field));
    r.edit[f]->setText(QString::fromStdString(BandFieldText(field, r.position[f])));
    QSignalBlocker quiet(r.spin[f]);
    r.spin[f]->setPosition(r.position[f]);
}

void TMyPEQType8::ShowType(int row)
{
    Row& r = rows_[std::size_t(row)];
    r.typeList->setCurrentIndex(r.type);
}

void TMyPEQType8::BeginUserAction(int row)
{
    prevIndex_ = nowIndex_;
    nowIndex_ = row;
}

void TMyPEQType8::TypedEntry(int row, BandField field)
{
    Row& r = rows_[std::size_t(row)];
    const std::size_t f = std::size_t(FieldIndex(field));
    ValueEdit* edit = r.edit[f];
    const BandEntry entry = ReadBandEntry(field, EightBit(edit->text()), r.position[f]);
    r.position[f] = entry.position;
    ShowPosition(row, field);
    if (!entry.valid) edit->pressEndKey();
    BeginUserAction(row);
    Change();
}

void TMyPEQType8::SpinClicked(int row, BandField field)
{
    Row& r = rows_[std::size_t(row)];
    const std::size_t f = std::size_t(FieldIndex(field));
    r.position[f] = r.spin[f]->position();
    ShowPosition(row, field);
    BeginUserAction(row);
    Change();
    if (r.spin[f]->isVisible()) r.spin[f]->setFocus();
}

}  // namespace kt58
