#pragma once

#include <array>

namespace kt58 {
class BitmapButton;
class GroupBox;
class Image;
class Label;
class PaintBox;
class Panel;
class Shape;
class UpDown;
class ValueEdit;
}  // namespace kt58

namespace kt58::pages {

// One processing block of a channel's row in the block diagram: its rounded shape and its
// label (spMatrix<Block><S>, lbMatrix<Block><S>).
struct MatrixBlockControls {
    Shape* shape = nullptr;
    Label* label = nullptr;
};

// A channel's row of the block diagram (plMatrix<S>). Inputs carry, left to right, gain, gate,
// geq, peq, hpLp and delay; outputs xover, peq, gain, comp, phase, delay and mute. The blocks
// the side lacks stay null.
struct MatrixRowControls {
    Panel* plMatrix = nullptr;
    Shape* spMatrixName = nullptr;
    Label* lbMatrixName = nullptr;
    Label* lbMatrixChName = nullptr;  // the channel's user name; a click opens the name dialog
    MatrixBlockControls gain;
    MatrixBlockControls gate;
    MatrixBlockControls geq;
    MatrixBlockControls peq;
    MatrixBlockControls hpLp;
    MatrixBlockControls delay;
    MatrixBlockControls xover;
    MatrixBlockControls comp;
    MatrixBlockControls phase;  // captioned LIMIT
    MatrixBlockControls mute;
};

// One output's routing group below the diagram (rzgMatrix<S>): per input A..C its routing
// button, mix level field and up-down.
struct MatrixOutputControls {
    GroupBox* rzgMatrix = nullptr;
    Image* rzsMatrix = nullptr;
    Label* lbMatrix = nullptr;
    std::array<BitmapButton*, 3> rzbMatrix{};  // rzb<X>Matrix<S>
    std::array<ValueEdit*, 3> cvdMatrix{};     // cvd<X>Matrix<S>
    std::array<UpDown*, 3> udMixGain{};        // udMixGain<X><S>; LevelCode - 280
    Label* routeTitle = nullptr;               // heading of the routing buttons
    Label* levelTitle = nullptr;               // heading of the mix levels
};

// The controls of the Matrix page, by ChannelIndex. The widgets belong to their Qt parents.
struct MatrixPageControls {
    std::array<MatrixRowControls, 9> rows{};
    PaintBox* pbMatrix = nullptr;                  // the routing lines
    std::array<MatrixOutputControls, 9> outputs{};  // outputs only
    Label* inputTitle = nullptr;                    // headings of the input and output rows
    Label* outputTitle = nullptr;
};

}  // namespace kt58::pages
