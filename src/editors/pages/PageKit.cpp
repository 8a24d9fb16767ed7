/*
 * Creates every control of the pages the same way: Place names it, sets its geometry and, for a
 * non-zero tag, its Tag, and SetRole stores its style role and polishes it at once through
 * TakeLook, so its look is settled before its children are made. The Make functions then add what
 * each kind needs, such as range and position, group and all-up behaviour, items, meter zones or
 * band rows. Suffix, ChannelMark and IsInput give the channel part of control names, treating 0..2
 * as inputs and 3..8 as outputs.
 */
#include "editors/pages/PageKit.h"

#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PixelFont.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"


namespace kt58::pages::kit {

namespace {

// Shared first step of every maker; the new widget is already parented, so the parent owns it, and
// a tag of 0 leaves the widget without a Tag.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, QRect geometry, int tag)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    if (tag != 0) SetTag(widget, tag);
    return widget;
}

}  // namespace

// For example, channel 1 gives "InB" and channel 5 gives "Out3".
QString Suffix(int channel)
{
    return (IsInput(channel) ? QStringLiteral("In") : QStringLiteral("Out")) + ChannelMark(channel);
}

// Inputs count from the letter A and outputs from 1 at channel 3, so channel 2 gives "C" and
// channel 8 gives "6".
QString ChannelMark(int channel)
{
    return IsInput(channel) ? QString(QChar('A' + channel)) : QString::number(channel - 2);
}

bool IsInput(int channel)
{
    return channel < 3;
}

// A null role sets no property and skips the early polish, leaving the control to be polished when
// the window shows.
void SetRole(QWidget* widget, const char* role)
{
    if (!role) return;
    widget->setProperty(RoleProperty, QString::fromLatin1(role));
    TakeLook(widget);
}

void TakeLook(QWidget* widget)
{
    // Polished now rather than when the window shows: a box's children, made after it, start in
    // its font instead of each being told of a new one, and a field lays its text out once.
    widget->ensurePolished();
}

Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 int tag, const char* role)
{
    auto* label = Place(new Label(caption, parent), name, geometry, tag);
    SetRole(label, role);
    return label;
}

// Transparent to the mouse, so a click on a heading or scale mark reaches the control beneath it.
Label* MakeText(QWidget* parent, const QString& caption, QRect geometry, const char* role)
{
    auto* label = new Label(caption, parent);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetRole(label, role);
    return label;
}

TrackBar* MakeTrackBar(QWidget* parent, const QString& name, QRect geometry, int min, int max,
                       int pageSize, int position, int tag)
{
    // The orientation follows the shape, and a square counts as vertical; for example, 20 x 150
    // gives a vertical bar and 150 x 20 a horizontal one.
    const Qt::Orientation orientation =
        geometry.height() >= geometry.width() ? Qt::Vertical : Qt::Horizontal;
    auto* bar = Place(new TrackBar(orientation, parent), name, geometry, tag);
    // The range goes in before the position.
    bar->setRange(min, max);
    bar->setPageStep(pageSize);
    bar->setPosition(position);
    return bar;
}

UpDown* MakeUpDown(QWidget* parent, const QString& name, QRect geometry, int min, int max,
                   int position, int tag)
{
    auto* upDown = Place(new UpDown(parent), name, geometry, tag);
    upDown->setRange(min, max);
    upDown->setPosition(position);
    return upDown;
}

BitmapButton* MakeBitmapButton(QWidget* parent, const QString& name, const QString& caption,
                               QRect geometry, int tag, int groupIndex, bool allowAllUp,
                               const char* role)
{
    auto* button = Place(new BitmapButton(caption, parent), name, geometry, tag);
    // The group index and the all-up flag are set before the role, so the look is taken with the
    // button's final settings.
    button->setGroupIndex(groupIndex);
    button->setAllowAllUp(allowAllUp);
    SetRole(button, role);
    return button;
}

PowerButton* MakePowerButton(QWidget* parent, const QString& name, const QString& caption,
                             QRect geometry, int tag, bool active)
{
    auto* button = Place(new PowerButton(caption, parent), name, geometry, tag);
    button->setActive(active);
    return button;
}

PushButton* MakePushButton(QWidget* parent, const QString& name, const QString& caption,
                           QRect geometry, int tag)
{
    return Place(new PushButton(caption, parent), name, geometry, tag);
}

RadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                             QRect geometry, int tag)
{
    return Place(new RadioButton(caption, parent), name, geometry, tag);
}

GroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                       const char* role)
{
    auto* box = Place(new GroupBox(caption, parent), name, geometry, 0);
    SetRole(box, role);
    return box;
}

Panel* MakePanel(QWidget* parent, const QString& name, QRect geometry, const char* role)
{
    auto* panel = Place(new Panel(parent), name, geometry, 0);
    SetRole(panel, role);
    return panel;
}

Shape* MakeShape(QWidget* parent, const QString& name, QRect geometry, QColor brush, int radius)
{
    auto* shape = Place(new Shape(parent), name, geometry, 0);
    shape->setBrushColor(brush);
    shape->setRadius(radius);
    return shape;
}

Image* MakeImage(QWidget* parent, const QString& name, QRect geometry)
{
    return Place(new Image(parent), name, geometry, 0);
}

TransferChart* MakeTransferChart(QWidget* parent, const QString& name, QRect geometry)
{
    return Place(new TransferChart(parent), name, geometry, 0);
}

ValueEdit* MakeValueEdit(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                       bool readOnly, int tag)
{
    auto* edit = Place(new ValueEdit(parent), name, geometry, tag);
    // Readouts and entries differ only in role here, which picks their face in the window's look;
    // the text is centred in both.
    SetRole(edit, readOnly ? "readout" : "entry");  // its face before its text
    edit->setText(text);
    edit->setAlignment(Qt::AlignCenter);
    edit->setReadOnly(readOnly);
    return edit;
}

DropDownList* MakeDropDownList(QWidget* parent, const QString& name, QRect geometry,
                          const QStringList& items, int index, int tag)
{
    auto* list = Place(new DropDownList(parent), name, geometry, tag);
    // The items go in before the index, so the index refers to the new list, and the role comes
    // last.
    list->setItems(items);
    list->setCurrentIndex(index);
    SetRole(list, "list");
    return list;
}

LMyFFTDrawHpLp6dB* MakeResponseView(QWidget* parent, const QString& name, QRect geometry, int tag)
{
    auto* view = Place(new LMyFFTDrawHpLp6dB(parent), name, geometry, tag);
    // The properties go in as a batch and the view draws once, when its redraw is switched back
    // on at the end.
    view->SetAutoRedraw(false);
    // The axes of every view of the window: about 12.7 Hz to 24.5 kHz on the frequency-index
    // axis, -18 to +18 dB, fixed; the curves are computed for 96 kHz.
    view->SetXAutoScale(false);
    view->SetYAutoScale(false);
    view->SetXMax(3840.0);
    view->SetXMin(966.0);
    view->SetYMax(18.0);
    view->SetYMin(-18.0);
    view->SetSampleRate(TSampleRate::n96000);
    // One green Tahoma face serves the plot title, the axis titles and the mouse-coordinate
    // readout.
    PixelFont titles;
    titles.name = QStringLiteral("Tahoma");
    titles.height = -11;
    titles.color = QColor(0, 255, 0);
    view->SetPlotTitleFont(titles);
    view->SetAxisTitleFont(titles);
    view->SetMouseCoordFont(titles);
    // The axis labels copy that face and change only its colour.
    PixelFont labels = titles;
    labels.color = QColor(180, 180, 180);  // the system's active-border grey
    view->SetAxisLabelFont(labels);
    view->SetAutoRedraw(true);
    return view;
}

LProgressBar* MakeLevelMeter(QWidget* parent, const QString& name, QRect geometry, MeterKind kind)
{
    // Only the lamp gets a Tag, 3; the input and output meters pass 0, so Place gives them none.
    auto* meter = Place(new LProgressBar(parent), name, geometry, kind == MeterKind::Lamp ? 3 : 0);
    // Set in the design order: colours, zone sizes, range, lit colours.
    switch (kind) {
    case MeterKind::Input:
        // For an input meter the second zone is 2 and the third 6, on a range up to 9.
        meter->SetSecondNum(2);
        meter->SetThirdNum(6);
        meter->SetMax(9);
        break;
    case MeterKind::Output:
        // For an output meter the second zone is 3 and the third 4, on a range up to 8.
        meter->SetSecondNum(3);
        meter->SetThirdNum(4);
        meter->SetMax(8);
        break;
    case MeterKind::Lamp:
        // A lamp has a range of 1 with its first and third zones at 0, so it shows a single on/off
        // step in the second zone's colours.
        meter->SetSecondColor(QColor(155, 78, 0));
        meter->SetFirstNum(0);
        meter->SetThirdNum(0);
        meter->SetMax(1);
        meter->SetLSecondColor(QColor(255, 163, 70));
        break;
    }
    return meter;
}

TMyPEQType8* MakeBandTable(QWidget* parent, const QString& name, QRect geometry, int channel, int rows)
{
    // The page shows rows bands only: the other rows' controls are made if ever needed.
    auto* table = Place(new TMyPEQType8(parent, rows), name, geometry, channel);
    // The row count first, then the colours, whose layout request makes the first layout at the
    // table's final size.
    table->SetUpdownVisable(false);
    table->SetChannelNumber(rows);
    table->SetLabelColor(Qt::black);
    table->SetEditBackColor(Qt::white);
    table->SetBypassBackColor(QColor(0xc0, 0xc0, 0xc0));
    return table;
}

}  // namespace kt58::pages::kit
