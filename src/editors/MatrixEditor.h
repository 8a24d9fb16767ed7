#pragma once

#include <QLine>
#include <QObject>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

namespace kt58 {

class BitmapButton;
class EditorHost;
class LUnitControl;
namespace pages {
struct PageAreaControls;
struct PageBarControls;
}  // namespace pages

// The Matrix page: per output, a routing button (0x3A), a mix-level up-down (0x41) and a typed
// mix level for each input; the routing diagram drawn from the model's routing masks; the
// GATE, GEQ and LIMIT block labels that lead to their pages; and the channel names it shows
// (also the hints of the channel page buttons). A routing or mix change concerns its output
// alone: it is not mirrored onto the output's link group.
//
// One handler per output serves the three inputs of that output: output is the ChannelIndex
// (3..8) the handler serves, the sender's Tag the input (0..2). GUI thread only.
class MatrixEditor {
public:
    using ChannelName = std::array<std::uint8_t, 8>;  // single-byte characters, NUL-padded

    // One line of the routing diagram, in the paint box's coordinates.
    struct RoutingLine {
        int input;
        QLine line;
        friend bool operator==(const RoutingLine&, const RoutingLine&) = default;
    };

    // Connects the page's routing buttons, up-downs, level edits and block labels to the
    // handlers below.
    MatrixEditor(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar);

    // The centre height of each row beside the diagram, in the diagram's coordinates.
    struct RowCentres {
        std::array<int, 3> inputs{};
        std::array<int, 6> outputs{};
    };

    // Every input routed to an output, inputs in order and each input's outputs in order (a
    // later input's lines are drawn over an earlier one's). masks[j] is output j's routing
    // mask. Each end lies on the row it joins, as far from the row's centre as at the design
    // size, whatever the window's height.
    static std::vector<RoutingLine> RoutingLines(const std::array<std::uint16_t, 6>& masks, int width,
                                                 const RowCentres& rows);
    // The rows' centres where the window has placed them now.
    RowCentres CurrentRowCentres() const;
    // The lines of the model's routing across pbMatrix, between the rows as they stand now.
    std::vector<RoutingLine> CurrentRoutingLines() const;
    // Those lines in each input's colour, pen width 2, onto pbMatrix.
    void PaintMatrixRouting(QPainter& painter);

    // A routing button was clicked; its down state (already toggled) says routed or not.
    void rzbAMatrixOut1Click(QObject* sender, int output);
    // A mix up-down is about to take newValue (-280..0): the level text follows it; unless the
    // window is updating, the level (newValue + 280) is stored and sent and the diagram redrawn.
    // A click past either end changes nothing.
    void udMixGainAOut1ChangingEx(QObject* sender, int newValue, int output);
    // Typed entry of a mix level: Enter in an edit, and leaving it.
    void cvdAMatrixOut1KeyDown(QObject* sender, int key, int output);
    void cvdAMatrixOut1Exit(QObject* sender, int output);

    // Block labels: the Gate and Limit pages (the channel they show stays), the GEQ page with
    // the label's input selected.
    void lbMatrixGateInAClick(QObject* sender);
    void lbMatrixPhaseOut1Click(QObject* sender);
    void lbMatrixGeqInAClick(QObject* sender);

    // The page's headings and block captions in the current language.
    void ApplyLanguage();

    ChannelName GetChannelName(int channel) const;
    // Shows the name on the Matrix page and as the page button's hint, and stores it in the
    // model, which sends it unless the window is updating.
    void SetChannelName(int channel, const ChannelName& name);
    // Shows a name without storing it (the refresh from the model).
    void ShowChannelName(int channel, const ChannelName& name);
    // The channel's name and, for an output, its routing buttons and mix levels from the model.
    // Sends nothing; the caller raises the updating flag.
    void ShowChannel(int channel, const LUnitControl& model);
    // The model's routing has changed: pbMatrix paints it again.
    void RedrawRouting();

private:
    // Clicks a page button as the program does and shows it pressed, the Matrix button up.
    void OpenPage(BitmapButton& button);

    EditorHost& host;
    const pages::PageAreaControls& pages;
    const pages::PageBarControls& pageBar;
    // Receiver of the control connections: they end with this editor, before the controls go.
    QObject connections;
};

}  // namespace kt58
