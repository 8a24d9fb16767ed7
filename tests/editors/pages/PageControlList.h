#pragma once

#include <QString>

#include <vector>

namespace kt58::test {

// The kinds of control the window's handlers expect behind a name.
enum class Kind {
    BandTable,
    ResponseView,
    LevelMeter,
    TrackBar,
    ValueEdit,
    DropDownList,
    UpDown,
    BitmapButton,
    PowerButton,
    PushButton,
    RadioButton,
    Label,
    GroupBox,
    Panel,
    Shape,
    Image,
    PaintBox,
    TransferChart,
};

const char* ClassName(Kind kind);

enum class Box { Fft, Param };

struct ExpectedControl {
    QString name;
    Kind kind;
    QString page;  // InA..Out6, Comp, Delay, Gain, Matrix, Gate, Limit, Geq
    Box box;
};

// Every control of the sixteen pages by the names the window's handlers use, with its kind
// and the page box it belongs in.
std::vector<ExpectedControl> ExpectedControls();

// "InA".."InC", "Out1".."Out6" by channel 0..8.
QString ChannelSuffix(int channel);

}  // namespace kt58::test
