/*
 * Builds the Matrix page. The upper box holds a block diagram with one row panel per channel:
 * three input rows on the left, six output rows on the right, and a PaintBox between them for the
 * routing lines. The lower box holds six routing groups, one per output, each with a routing
 * button, a level field and an up-down per input. Block tables pair each stem and caption with a
 * pointer to a MatrixRowControls member, so one loop fills the matching member, and blocks absent
 * from a side's table stay null. Rows and outputs are indexed by channel (0..2 inputs, 3..8
 * outputs), which leaves outputs[0..2] empty.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/PageKit.h"
#include "editors/pages/Pictures.h"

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

// One entry of the block tables. Its member pointer picks which MatrixRowControls member a built
// block is assigned to.
struct Block {
    const char* stem;  // label "lbMatrix" + stem, shape "spMatrix" + stem
    const char* caption;
    int left;
    MatrixBlockControls MatrixRowControls::*controls;
};

// Blocks of a row, left to right, at the design size (the window's layout spreads them).
constexpr Block InputBlocks[] = {{"Gain", "GAIN", 77, &MatrixRowControls::gain},
                                 {"Gate", "GATE", 134, &MatrixRowControls::gate},
                                 {"Geq", "GEQ", 191, &MatrixRowControls::geq},
                                 {"Peq", "PEQ", 248, &MatrixRowControls::peq},
                                 {"HpLp", "HP/LP", 305, &MatrixRowControls::hpLp},
                                 {"Delay", "DELAY", 362, &MatrixRowControls::delay}};
constexpr Block OutputBlocks[] = {{"Xover", "XOVER", 2, &MatrixRowControls::xover},
                                  {"Peq", "PEQ", 61, &MatrixRowControls::peq},
                                  {"Gain", "GAIN", 121, &MatrixRowControls::gain},
                                  {"Comp", "COMP", 180, &MatrixRowControls::comp},
                                  {"Phase", "LIMIT", 240, &MatrixRowControls::phase},
                                  {"Delay", "DELAY", 298, &MatrixRowControls::delay},
                                  {"Mute", "MUTE", 359, &MatrixRowControls::mute}};

// The shape and the label share one rectangle. The label is created after the shape, so it stacks
// above it and takes the clicks that its pointing-hand cursor invites. The shape's outline is the
// block colour lightened to 150%.
MatrixBlockControls MakeBlock(QWidget& row, const QString& stem, const QString& caption, QRect box, int channel)
{
    MatrixBlockControls block;
    block.shape = MakeShape(&row, "spMatrix" + stem, box, BlockColour, 6);
    block.shape->setPenColor(BlockColour.lighter(150));
    block.label = MakeLabel(&row, "lbMatrix" + stem, caption, box, channel, "block");
    block.label->setAlignment(Qt::AlignCenter);
    block.label->setCursor(Qt::PointingHandCursor);
    return block;
}

// The channel's name block: a dark frame with the channel ("InA") above its user name.
void MakeNameBlock(QWidget& row, const QString& s, int channel, int frameLeft, int nameLeft,
                   int chNameLeft, int labelWidth, int height, MatrixRowControls& controls)
{
    constexpr int FrameWidth = 58;
    auto* frame = controls.spMatrixName =
        MakeShape(&row, "spMatrixName" + s, {frameLeft, 1, FrameWidth, height - 2}, NameColour, 5);
    frame->setPenColor(QColor(0x5a, 0x64, 0x72));
    // Splits the frame's inner height between the two labels: (35 - 2) / 2 = 16 for input rows and
    // 14 for 30-pixel output rows.
    const int half = (height - 2) / 2;
    auto* name = controls.lbMatrixName =
        MakeLabel(&row, "lbMatrixName" + s, s, {nameLeft, 1, labelWidth, half}, channel, "blockName");
    // The indent puts the text 5 pixels inside the frame wherever the label starts. For output
    // rows 416 + 5 - 418 = 3; for input rows, where everything is at 0, it is 5.
    name->setIndent(frameLeft + 5 - nameLeft);
    // Clicks pass through the upper label; only the user-name label below reacts.
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* chName = controls.lbMatrixChName = MakeLabel(&row, "lbMatrixChName" + s, QString(),
                                                       {chNameLeft, 1 + half, labelWidth, half}, channel,
                                                       "channelName");
    chName->setIndent(frameLeft + 5 - chNameLeft);
    // The label reaches past its frame (the window's layout widens both alike): a long name
    // stays inside the frame, condensed to fit it.
    chName->setContentsMargins(0, 0, chNameLeft + labelWidth - (frameLeft + FrameWidth - 3), 0);
    chName->setCursor(Qt::PointingHandCursor);
}

void BuildDiagram(QWidget& box, MatrixPageControls& page)
{
    // Input rows are 415 wide and 75 pixels apart, at y 50, 125 and 200. Their name block comes
    // first, at the row's left edge.
    for (int i = 0; i <= 2; ++i) {
        const QString s = Suffix(i);
        MatrixRowControls& controls = page.rows[std::size_t(i)];
        auto* row = controls.plMatrix = MakePanel(&box, "plMatrix" + s, {50, 50 + 75 * i, 415, 35}, "matrixRow");
        MakeNameBlock(*row, s, i, 0, 0, 0, 70, 35, controls);
        for (const Block& b : InputBlocks)
            controls.*b.controls = MakeBlock(*row, QLatin1String(b.stem) + s, QString::fromLatin1(b.caption),
                                             {b.left, 3, 50, 29}, i);
    }
    // Output rows are 510 wide and 40 pixels apart from y 30. Their name block is added after the
    // blocks, at x 416, to the right of MUTE.
    for (int k = 0; k <= 5; ++k) {
        const int channel = k + 3;
        const QString s = Suffix(channel);
        MatrixRowControls& controls = page.rows[std::size_t(channel)];
        auto* row = controls.plMatrix = MakePanel(&box, "plMatrix" + s, {561, 30 + 40 * k, 510, 30}, "matrixRow");
        for (const Block& b : OutputBlocks)
            controls.*b.controls = MakeBlock(*row, QLatin1String(b.stem) + s, QString::fromLatin1(b.caption),
                                             {b.left, 2, 50, 26}, channel);
        MakeNameBlock(*row, s, channel, 416, 418, 419, 80, 30, controls);
    }
    page.inputTitle = MakeText(&box, QStringLiteral("Input"), {50, 22, 120, 20}, "pageTitle");
    page.outputTitle = MakeText(&box, QStringLiteral("Output"), {561, 6, 120, 20}, "pageTitle");
    // The routing lines are drawn by the matrix editor onto this box.
    auto* routing = page.pbMatrix = new PaintBox(&box);
    routing->setObjectName(QStringLiteral("pbMatrix"));
    routing->setGeometry(465, 42, 97, 206);
}

void BuildRouting(QWidget& box, MatrixPageControls& page)
{
    // Out1..Out6 go into outputs[3..8]. Groups are 176 pixels apart from x 30, so Out6 starts at
    // 910.
    for (int n = 1; n <= 6; ++n) {
        const QString s = QStringLiteral("Out%1").arg(n);
        MatrixOutputControls& controls = page.outputs[std::size_t(n + 2)];
        auto* group = controls.rzgMatrix = MakeGroupBox(&box, "rzgMatrix" + s, QString(),
                                                        {30 + 176 * (n - 1), 6, 132, 273}, "matrixOut");
        auto* background = controls.rzsMatrix = MakeImage(group, "rzsMatrix" + s, {0, 0, 132, 273});
        // The background picture is made at the group's own size, 132 by 273.
        background->setPicture(pictures::MatrixGroupBackground(132, 273));
        auto* title = controls.lbMatrix = MakeLabel(group, "lbMatrix" + s, s, {0, 8, 132, 20}, n + 2, "channelTitle");
        title->setAlignment(Qt::AlignCenter);
        controls.routeTitle = MakeText(group, QStringLiteral("Route"), {9, 40, 44, 16}, "caption");
        controls.routeTitle->setAlignment(Qt::AlignCenter);
        controls.levelTitle = MakeText(group, QStringLiteral("Level"), {55, 40, 73, 16}, "caption");
        controls.levelTitle->setAlignment(Qt::AlignCenter);
        const int tops[] = {64, 132, 200};
        const char* roles[] = {"routeA", "routeB", "routeC"};
        for (int input = 0; input <= 2; ++input) {
            // 'A' + input gives A, B and C, producing names such as rzbAMatrixOut1 and captions
            // InA..InC. Rows start at the y values in tops, 68 pixels apart.
            const QString x(QChar('A' + input));
            const auto in = std::size_t(input);
            controls.rzbMatrix[in] = MakeBitmapButton(group, "rzb" + x + "Matrix" + s, "In" + x,
                                                      {9, tops[input], 40, 24}, input, input + 1, true, roles[input]);
            controls.cvdMatrix[in] = MakeValueEdit(group, "cvd" + x + "Matrix" + s, {55, tops[input], 55, 24},
                                                   QStringLiteral("+0.0dB"), false, input);
            controls.udMixGain[in] =
                MakeUpDown(group, "udMixGain" + x + s, {112, tops[input], 16, 24}, -280, 0, 0, input);
        }
    }
}

}  // namespace

// The diagram and the routing groups fill disjoint members of one value, one into each box.
MatrixPageControls BuildMatrixPage(QWidget& fftBox, QWidget& paramBox)
{
    MatrixPageControls page;
    BuildDiagram(fftBox, page);
    BuildRouting(paramBox, page);
    return page;
}

}  // namespace kt58::pages
