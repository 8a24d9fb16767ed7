#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace kt58 {
class BitmapButton;
class DropDownList;
class LMyFFTDrawHpLp6dB;
class LProgressBar;
class TMyPEQType8;
class ValueEdit;
class GroupBox;
class Image;
class Label;
class Panel;
class PowerButton;
class PushButton;
class RadioButton;
class Shape;
class TrackBar;
class TransferChart;
class UpDown;
}  // namespace kt58

// Makers shared by the page builders: each creates one control under a parent, names it,
// places it, gives it its Tag and the style role the window's look keys on.
namespace kt58::pages::kit {

// "InA".."InC" for channels 0..2, "Out1".."Out6" for 3..8.
QString Suffix(int channel);
// "A".."C" or "1".."6".
QString ChannelMark(int channel);
bool IsInput(int channel);

// Style roles (the "styleRole" property the window's look selects on). Setting one gives the
// control its look at once (TakeLook).
inline constexpr const char* RoleProperty = "styleRole";
void SetRole(QWidget* widget, const char* role);
// Gives a control its look now. A control given it this way before its children are made is left
// out when the window polishes its controls on show; each child then takes its look when it is
// first shown itself.
void TakeLook(QWidget* widget);

Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 int tag = 0, const char* role = nullptr);
// A label without a name: headings and scale marks nobody looks up.
Label* MakeText(QWidget* parent, const QString& caption, QRect geometry, const char* role = nullptr);
TrackBar* MakeTrackBar(QWidget* parent, const QString& name, QRect geometry, int min, int max,
                       int pageSize, int position, int tag);
UpDown* MakeUpDown(QWidget* parent, const QString& name, QRect geometry, int min, int max,
                   int position, int tag);
BitmapButton* MakeBitmapButton(QWidget* parent, const QString& name, const QString& caption,
                               QRect geometry, int tag, int groupIndex, bool allowAllUp,
                               const char* role = nullptr);
PowerButton* MakePowerButton(QWidget* parent, const QString& name, const QString& caption,
                             QRect geometry, int tag, bool active);
PushButton* MakePushButton(QWidget* parent, const QString& name, const QString& caption,
                           QRect geometry, int tag);
RadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption,
                             QRect geometry, int tag);
GroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                       const char* role = nullptr);
Panel* MakePanel(QWidget* parent, const QString& name, QRect geometry, const char* role);
Shape* MakeShape(QWidget* parent, const QString& name, QRect geometry, QColor brush, int radius);
Image* MakeImage(QWidget* parent, const QString& name, QRect geometry);
TransferChart* MakeTransferChart(QWidget* parent, const QString& name, QRect geometry);

// Controls of the neighbouring libraries, set up with the window's design values.
ValueEdit* MakeValueEdit(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                       bool readOnly, int tag);
DropDownList* MakeDropDownList(QWidget* parent, const QString& name, QRect geometry,
                          const QStringList& items, int index, int tag);
LMyFFTDrawHpLp6dB* MakeResponseView(QWidget* parent, const QString& name, QRect geometry, int tag);

enum class MeterKind { Input, Output, Lamp };
LProgressBar* MakeLevelMeter(QWidget* parent, const QString& name, QRect geometry, MeterKind kind);
TMyPEQType8* MakeBandTable(QWidget* parent, const QString& name, QRect geometry, int channel, int rows);

}  // namespace kt58::pages::kit
