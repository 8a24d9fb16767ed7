/*
 * Runs the Matrix page: each output's routing buttons, mix up-downs and typed level edits, and the
 * rows' block labels, are wired to handlers that store into the model and redraw the routing
 * diagram or switch pages. The diagram is rebuilt on every paint from the model's routing masks
 * and the rows' current centres, one coloured line per routed input. Channel names go from the
 * model to each row's name label and the page button's hint. ShowChannel refills an output's
 * buttons and mix levels from the model without storing; the handlers learn the output from the
 * value their connection captured and the input from the sender's Tag.
 */
#include "editors/MatrixEditor.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "editors/ControlTexts.h"
#include "editors/DynamicsControls.h"
#include "editors/EditorHost.h"
#include "editors/PlacedPosition.h"
#include "editors/EntrySibling.h"
#include "editors/MixLevelEntry.h"
#include "editors/TypedEntry.h"
#include "editors/pages/PageAreaControls.h"
#include "editors/pages/PageBarControls.h"
#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Tag.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QPainter>
#include <QPen>

namespace kt58 {

namespace {

// Where the lines meet the input and output rows, from each row's centre: at the design size
// the lines end at the heights 31, 103, 175 (inputs) and 0, 41, 83, 124, 166, 206 (outputs).
// The rows and the diagram spread differently as the window grows, so the ends follow the rows.
constexpr std::array<int, InputCount> InputOffsets{6, 3, 0};
// Indexed by output number (0..5), parallel to InputOffsets, and added to the output row's centre
// in RoutingLines.
constexpr std::array<int, OutputCount> OutputOffsets{-2, -1, 1, 2, 4, 4};
constexpr int PenWidth = 2;

using Row = pages::MatrixRowControls;

// Each block label's caption key; a row lacks the blocks of the other side.
struct BlockCaption {
    // A member pointer, so one table serves every row; ApplyLanguage skips a block whose label is
    // null, which is how a row lacks the other side's blocks.
    pages::MatrixBlockControls Row::*block;
    const char* key;
};
// The LIMIT caption goes on the phase block's label, the same label that opens the Limit page.
constexpr BlockCaption BlockCaptions[] = {
    {&Row::gain, "SID_BLOCK_GAIN"},   {&Row::gate, "SID_BLOCK_GATE"},   {&Row::geq, "SID_BLOCK_GEQ"},
    {&Row::peq, "SID_BLOCK_PEQ"},     {&Row::hpLp, "SID_BLOCK_HPLP"},   {&Row::delay, "SID_BLOCK_DELAY"},
    {&Row::xover, "SID_BLOCK_XOVER"}, {&Row::comp, "SID_BLOCK_COMP"},   {&Row::phase, "SID_BLOCK_LIMIT"},
    {&Row::mute, "SID_BLOCK_MUTE"}};

// The input a routing-page control of an output stands for, from its Tag; -1 for none.
int InputOf(const QObject* control)
{
    // Any Tag outside the inputs gives -1, and every handler returns on a negative input before
    // touching the model.
    const int input = Tag(control);
    return IsInput(input) ? input : -1;
}

}  // namespace

// Every connection uses the connections member as receiver, so all of them end when the editor
// goes.
MatrixEditor::MatrixEditor(EditorHost& host_, const pages::PageAreaControls& pages_,
                           const pages::PageBarControls& pageBar_)
    : host(host_), pages(pages_), pageBar(pageBar_)
{
    const pages::MatrixPageControls& matrix = pages.matrix;
    // Output controls are indexed by ChannelIndex (3..8), not by output number, so outputs[output]
    // is read with the same value the handlers receive.
    for (int output = InputCount; output < ChannelCount; ++output) {
        const pages::MatrixOutputControls& controls = matrix.outputs[std::size_t(output)];
        for (int input = 0; input < InputCount; ++input) {
            const auto in = std::size_t(input);
            BitmapButton* route = controls.rzbMatrix[in];
            // The lambda captures the output; the input is read later from the button's Tag, so
            // one handler serves all three buttons of an output.
            QObject::connect(route, &BitmapButton::clicked, &connections,
                             [this, route, output] { rzbAMatrixOut1Click(route, output); });
            UpDown* level = controls.udMixGain[in];
            QObject::connect(level, &UpDown::changing, &connections,
                             [this, level, output](int value) { udMixGainAOut1ChangingEx(level, value, output); });
            // Both the Enter key and leaving the edit end in cvdAMatrixOut1Exit for this output.
            dynamicscontrols::ConnectEntry(
                controls.cvdMatrix[in], connections,
                [this, output](QObject* edit, int key) { cvdAMatrixOut1KeyDown(edit, key, output); },
                [this, output](QObject* edit) { cvdAMatrixOut1Exit(edit, output); });
        }
    }
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const pages::MatrixRowControls& row = matrix.rows[std::size_t(channel)];
        // Inputs carry Gate and GEQ labels, outputs only the Limit label held in the phase block.
        if (IsInput(channel)) {
            Label* gate = row.gate.label;
            QObject::connect(gate, &Label::clicked, &connections, [this, gate] { lbMatrixGateInAClick(gate); });
            Label* geq = row.geq.label;
            QObject::connect(geq, &Label::clicked, &connections, [this, geq] { lbMatrixGeqInAClick(geq); });
        } else {
            Label* limit = row.phase.label;
            QObject::connect(limit, &Label::clicked, &connections, [this, limit] { lbMatrixPhaseOut1Click(limit); });
        }
    }
}

// Each line runs from x = 0 to width. Example: masks[2] = 0b101 routes inputs 0 and 2 to output 2,
// giving two lines ending at output row 2's centre + OutputOffsets[2], the input-2 line pushed
// later and so drawn on top.
std::vector<MatrixEditor::RoutingLine> MatrixEditor::RoutingLines(const std::array<std::uint16_t, 6>& masks, int width,
                                                                  const RowCentres& rows)
{
    std::vector<RoutingLine> lines;
    for (int i = 0; i < InputCount; ++i) {
        const auto in = std::size_t(i);
        const int yIn = rows.inputs[in] + InputOffsets[in];
        for (int j = 0; j < OutputCount; ++j) {
            const auto out = std::size_t(j);
            // Only the low InputCount bits of a mask are ever tested.
            if (!(masks[out] & (1u << i))) continue;
            lines.push_back({i, QLine(0, yIn, width, rows.outputs[out] + OutputOffsets[out])});
        }
    }
    return lines;
}

MatrixEditor::RowCentres MatrixEditor::CurrentRowCentres() const
{
    const PaintBox& diagram = *pages.matrix.pbMatrix;
    const auto centre = [&diagram](const QWidget& row) {
        // The row panel's centre is taken in its parent's coordinates and mapped into the
        // diagram's, so rows and diagram with different parents still line up.
        return diagram.mapFrom(row.parentWidget(), row.geometry().center()).y();
    };
    RowCentres centres;
    for (int i = 0; i < InputCount; ++i) centres.inputs[std::size_t(i)] = centre(*pages.matrix.rows[std::size_t(i)].plMatrix);
    // Output j's row sits at rows[InputCount + j], after the input rows.
    for (int j = 0; j < OutputCount; ++j)
        centres.outputs[std::size_t(j)] = centre(*pages.matrix.rows[std::size_t(InputCount + j)].plMatrix);
    return centres;
}

std::vector<MatrixEditor::RoutingLine> MatrixEditor::CurrentRoutingLines() const
{
    std::array<std::uint16_t, OutputCount> masks{};
    // The model is read by channel index, so output j is channel InputCount + j.
    for (int j = 0; j < OutputCount; ++j) masks[std::size_t(j)] = host.Model().GetMatrixMask(InputCount + j);
    return RoutingLines(masks, pages.matrix.pbMatrix->width(), CurrentRowCentres());
}

void MatrixEditor::PaintMatrixRouting(QPainter& painter)
{
    for (const RoutingLine& routing : CurrentRoutingLines()) {
        // CurveColours is indexed by input, so each input's lines share its curve colour.
        const auto colour = SharedDefinitions::CurveColours[std::size_t(routing.input)];
        painter.setPen(QPen(QColor(colour.r, colour.g, colour.b), PenWidth));
        painter.drawLine(routing.line);
    }
}

void MatrixEditor::RedrawRouting() { pages.matrix.pbMatrix->update(); }

void MatrixEditor::rzbAMatrixOut1Click(QObject* sender, int output)
{
    auto* button = qobject_cast<BitmapButton*>(sender);
    const int input = InputOf(button);
    if (input < 0 || !IsOutput(output)) return;
    // The setter sends nothing while the window is updating; the handler does not look.
    host.Model().SetMatrix(output, input, button->isDown() ? 1 : 0);
    // The diagram is redrawn even while the window is updating.
    RedrawRouting();
}

void MatrixEditor::udMixGainAOut1ChangingEx(QObject* sender, int newValue, int output)
{
    auto* upDown = qobject_cast<UpDown*>(sender);
    const int input = InputOf(upDown);
    if (input < 0 || !IsOutput(output)) return;
    // An arrow pressed at either end reports a value the up-down will not take.
    if (newValue < upDown->minimum() || newValue > upDown->maximum()) return;
    // The text follows before the updating check, so a refill from the model that moves the
    // up-down also sets the text.
    pages.matrix.outputs[std::size_t(output)].cvdMatrix[std::size_t(input)]->setText(texts::Level(newValue));
    if (host.IsUpdating()) return;
    // The level code is the position less the up-down's minimum (-280).
    host.Model().SetMixLevel(output, input, std::uint16_t(newValue - upDown->minimum()));
    RedrawRouting();
}

void MatrixEditor::cvdAMatrixOut1KeyDown(QObject* sender, int key, int output)
{
    // Other keys are left to the edit.
    if (typedentry::IsEnterKey(key)) cvdAMatrixOut1Exit(sender, output);
}

void MatrixEditor::cvdAMatrixOut1Exit(QObject* sender, int output)
{
    auto* edit = qobject_cast<ValueEdit*>(sender);
    const int input = InputOf(edit);
    if (input < 0 || !IsOutput(output)) return;
    UpDown& level = *pages.matrix.outputs[std::size_t(output)].udMixGain[std::size_t(input)];
    // MixLevelEntry turns the edit's text into an up-down position and declines one equal to the
    // up-down's current position.
    typedentry::Run(*edit, EntrySibling(level), MixLevelEntry::Instance());
}

void MatrixEditor::OpenPage(BitmapButton& button)
{
    // The click runs the page button's own handler; setDown afterwards leaves it shown pressed
    // whatever the click did to its state.
    button.click();
    button.setDown(true);
    pageBar.rzbMenu[pages::PageMatrix]->setDown(false);
}

void MatrixEditor::lbMatrixGateInAClick(QObject* /*sender*/) { OpenPage(*pageBar.rzbMenu[pages::PageGate]); }

void MatrixEditor::lbMatrixPhaseOut1Click(QObject* /*sender*/) { OpenPage(*pageBar.rzbMenu[pages::PageLimit]); }

void MatrixEditor::lbMatrixGeqInAClick(QObject* sender)
{
    // A sender that is not a Label switches nothing, not even the page.
    if (!qobject_cast<Label*>(sender)) return;
    OpenPage(*pageBar.rzbMenu[pages::PageGeq]);
    const int input = InputOf(sender);
    // With an untagged label the GEQ page still opens, but no input is selected.
    if (input < 0) return;
    // Its click brings the input's graphic EQ to the front.
    BitmapButton& selector = *pages.geq.inputs[std::size_t(input)].rzbGeqSel;
    selector.click();
    selector.setDown(true);
}

void MatrixEditor::ApplyLanguage()
{
    // Each key is translated through the host at call time, so a language change shows after the
    // next ApplyLanguage.
    auto text = [this](const char* key) { return host.Translate(QString::fromLatin1(key)); };
    const pages::MatrixPageControls& matrix = pages.matrix;
    matrix.inputTitle->setText(text("SID_IN"));
    matrix.outputTitle->setText(text("SID_OUT"));
    for (const pages::MatrixRowControls& row : matrix.rows)
        for (const BlockCaption& caption : BlockCaptions)
            if (Label* label = (row.*caption.block).label) label->setText(text(caption.key));
    // Only output rows have routing and level titles.
    for (int output = InputCount; output < ChannelCount; ++output) {
        const pages::MatrixOutputControls& controls = matrix.outputs[std::size_t(output)];
        controls.routeTitle->setText(text("SID_MATRIX_ROUTE"));
        controls.levelTitle->setText(text("SID_MATRIX_LEVEL"));
    }
}

MatrixEditor::ChannelName MatrixEditor::GetChannelName(int channel) const { return host.Model().GetChannelName(channel); }

void MatrixEditor::ShowChannelName(int channel, const ChannelName& name)
{
    if (!IsValidChannel(channel)) return;
    // The device's codec decodes the eight NUL-padded bytes into the shown text.
    const QString text = NameCodec::Device().Decode(name);
    pages.matrix.rows[std::size_t(channel)].lbMatrixChName->setText(text);
    // The page buttons are indexed by channel, so the hint lands on the channel's own button.
    pageBar.rzbMenu[std::size_t(channel)]->setHint(text);
}

void MatrixEditor::SetChannelName(int channel, const ChannelName& name)
{
    if (!IsValidChannel(channel)) return;
    ShowChannelName(channel, name);
    // Stored always; sent (appended) unless the window is filling its controls.
    host.Model().SetChannelName(channel, name);
}

void MatrixEditor::ShowChannel(int channel, const LUnitControl& model)
{
    ShowChannelName(channel, model.GetChannelName(channel));
    // An input row shows only its name.
    if (!IsOutput(channel)) return;
    const pages::MatrixOutputControls& output = pages.matrix.outputs[std::size_t(channel)];
    const std::uint16_t mask = model.GetMatrixMask(channel);
    // Bit k of the mask presses the button of input k.
    for (int input = 0; input < InputCount; ++input) output.rzbMatrix[std::size_t(input)]->setDown(mask & (1u << input));
    for (int input = 0; input < InputCount; ++input) {
        UpDown& upDown = *output.udMixGain[std::size_t(input)];
        // The level code is the up-down's position less its minimum (-280). The mix handler
        // writes the text when the position changes; written here too, it is right either way.
        const int p = placed::Place(upDown, model.GetMixLevel(channel, input) + upDown.minimum());
        output.cvdMatrix[std::size_t(input)]->setText(texts::Level(p));
    }
}

}  // namespace kt58
