/*
 * Builds the matrix page. The view box gets the signal-flow diagram: one row of blocks per
 * channel, with the routing box between the input and output rows. The parameter box gets six
 * output groups, each setting every input's route and level. Each block is a rounded shape with a
 * centred label on the same rectangle, and its name is made from a stem plus the channel suffix.
 * The lefts here are design-size positions.
 */
#include "ui/main/pages/PageBuilders.h"

#include "ui/main/pages/PageKit.h"
#include "ui/main/pages/Pictures.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Shape.h"

#include <QColor>

namespace kt58::pages {

namespace {

using namespace kit;

const QColor BlockColour{0x0e, 0x73, 0x73};
const QColor NameColour{0x00, 0x00, 0x00};

struct Block {
    const char* stem;  // label "lbMatrix" + stem, shape "spMatrix" + stem
    const char* caption;
    int left;
};

// Blocks of a row, left to right, at the design size (the window's layout spreads them).
constexpr Block InputBlocks[] = {{"Gain", "GAIN", 77},   {"Gate", "GATE", 134},
                                 {"Geq", "GEQ", 191},    {"Peq", "PEQ", 248},
                                 {"HpLp", "HP/LP", 305}, {"Delay", "DELAY", 362}};
constexpr Block OutputBlocks[] = {{"Xover", "XOVER", 2},  {"Peq", "PEQ", 61},
                                  {"Gain", "GAIN", 121},  {"Comp", "COMP", 180},
                                  {"Phase", "LIMIT", 240}, {"Delay", "DELAY", 298},
                                  {"Mute", "MUTE", 359}};

void MakeBlock(QWidget& row, const QString& stem, const QString& caption, QRect box, int channel)
{
    // The outline is drawn at 150 percent of the fill's brightness.
    auto* shape = MakeShape(&row, "spMatrix" + stem, box, BlockColour, 6);
    shape->setPenColor(BlockColour.lighter(150));
    auto* label = MakeLabel(&row, "lbMatrix" + stem, caption, box, channel, "block");
    label->setAlignment(Qt::AlignCenter);
    // The label is created after the shape, so it stacks above it and receives the clicks.
    label->setCursor(Qt::PointingHandCursor);
}

// The channel's name block: a dark frame with the channel ("InA") above its user name.
void MakeNameBlock(QWidget& row, const QString& s, int channel, int frameLeft, int nameLeft,
                   int chNameLeft, int labelWidth, int height)
{
    // The frame is 58 pixels wide and spans the row's height less 1 pixel at the top and bottom.
    auto* frame = MakeShape(&row, "spMatrixName" + s, {frameLeft, 1, 58, height - 2}, NameColour, 5);
    frame->setPenColor(QColor(0x5a, 0x64, 0x72));
    // For a 35-pixel input row half is 16, so the name covers y 1 to 16 and the channel name
    // covers y 17 to 32.
    const int half = (height - 2) / 2;
    auto* name = MakeLabel(&row, "lbMatrixName" + s, s, {nameLeft, 1, labelWidth, half}, channel,
                           "blockName");
    // The indent starts the text 5 pixels inside the frame whatever the label's own left. On
    // output rows the name's indent is 416 + 5 - 418 = 3. On input rows, where every left is 0, it
    // is 5.
    name->setIndent(frameLeft + 5 - nameLeft);
    // The name label lets mouse events through. Only the channel-name label below it takes clicks,
    // and it shows a hand cursor.
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* chName = MakeLabel(&row, "lbMatrixChName" + s, QString(),
                             {chNameLeft, 1 + half, labelWidth, half}, channel, "channelName");
    chName->setIndent(frameLeft + 5 - chNameLeft);
    chName->setCursor(Qt::PointingHandCursor);
}

void BuildDiagram(QWidget& box)
{
    for (int i = 0; i <= 2; ++i) {
        const QString s = Suffix(i);
        // Input rows are 415 by 35, start at y 50 and are 75 pixels apart. Their name block comes
        // first, at the left.
        auto* row = MakePanel(&box, "plMatrix" + s, {50, 50 + 75 * i, 415, 35}, "matrixRow");
        MakeNameBlock(*row, s, i, 0, 0, 0, 70, 35);
        for (const Block& b : InputBlocks)
            MakeBlock(*row, QLatin1String(b.stem) + s, QString::fromLatin1(b.caption),
                      {b.left, 3, 50, 29}, i);
    }
    for (int k = 0; k <= 5; ++k) {
        const int channel = k + 3;
        const QString s = Suffix(channel);
        // Output rows are 510 by 30, start at y 30 and are 40 pixels apart. Their name block
        // follows the Mute block, which ends at 409, at x 416.
        auto* row = MakePanel(&box, "plMatrix" + s, {561, 30 + 40 * k, 510, 30}, "matrixRow");
        for (const Block& b : OutputBlocks)
            MakeBlock(*row, QLatin1String(b.stem) + s, QString::fromLatin1(b.caption),
                      {b.left, 2, 50, 26}, channel);
        MakeNameBlock(*row, s, channel, 416, 418, 419, 80, 30);
    }
    MakeText(&box, QStringLiteral("Input"), {50, 22, 120, 20}, "pageTitle");
    MakeText(&box, QStringLiteral("Output"), {561, 6, 120, 20}, "pageTitle");
    // The routing lines are drawn by the matrix editor onto this box.
    auto* routing = new PaintBox(&box);
    routing->setObjectName(QStringLiteral("pbMatrix"));
    routing->setGeometry(465, 42, 97, 206);
}

void BuildRouting(QWidget& box)
{
    // Six groups, 132 pixels wide and 176 apart, starting at x 30. The last one spans 910 to 1042.
    for (int n = 1; n <= 6; ++n) {
        const QString s = QStringLiteral("Out%1").arg(n);
        auto* group = MakeGroupBox(&box, "rzgMatrix" + s, QString(), {30 + 176 * (n - 1), 6, 132, 273},
                                   "matrixOut");
        auto* background = MakeImage(group, "rzsMatrix" + s, {0, 0, 132, 273});
        background->setPicture(pictures::MatrixGroupBackground(132, 273));
        // The tag is n + 2, so Out1 carries channel 3, the same index as its suffix.
        auto* title = MakeLabel(group, "lbMatrix" + s, s, {0, 8, 132, 20}, n + 2, "channelTitle");
        title->setAlignment(Qt::AlignCenter);
        MakeText(group, QStringLiteral("Route"), {9, 40, 44, 16}, "caption")->setAlignment(Qt::AlignCenter);
        MakeText(group, QStringLiteral("Level"), {55, 40, 73, 16}, "caption")->setAlignment(Qt::AlignCenter);
        const int tops[] = {64, 132, 200};
        const char* roles[] = {"routeA", "routeB", "routeC"};
        // Each input row has a route button, a level edit and an up-down at tops 64, 132 and 200.
        // x runs A, B, C, and the input's index is passed to all three controls.
        for (int input = 0; input <= 2; ++input) {
            const QString x(QChar('A' + input));
            MakeBitmapButton(group, "rzb" + x + "Matrix" + s, "In" + x, {9, tops[input], 40, 24}, input,
                             input + 1, true, roles[input]);
            MakeValueEdit(group, "cvd" + x + "Matrix" + s, {55, tops[input], 55, 24},
                          QStringLiteral("+0.0dB"), false, input);
            MakeUpDown(group, "udMixGain" + x + s, {112, tops[input], 16, 24}, -280, 0, 0, input);
        }
    }
}

}  // namespace

void BuildMatrixPage(QWidget& fftBox, QWidget& paramBox)
{
    BuildDiagram(fftBox);
    BuildRouting(paramBox);
}

}  // namespace kt58::pages
