#pragma once

#include <QPixmap>

// Pictures the pages draw for themselves in place of bitmap artwork.
namespace kt58::pages::pictures {

// The knob that marks a channel's delay on its delay line.
QPixmap DelayKnob(int size);
// Background of one output's routing group on the matrix page.
QPixmap MatrixGroupBackground(int width, int height);

}  // namespace kt58::pages::pictures
