// The routing diagram of the Matrix page: a line from each input to every output it feeds.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "model/LUnitControl.h"

#include <QPainter>
#include <QPen>

#include <array>

namespace kt58 {

namespace {

// Heights of the input and output rows beside the diagram at the design size; a taller window
// spreads them as the rows move.
constexpr std::array<int, InputCount> InputHeights{31, 103, 175};
constexpr std::array<int, OutputCount> OutputHeights{0, 41, 83, 124, 166, 206};

}  // namespace

void TfmMain::PaintMatrixRouting(QPainter& painter)
{
    const int width = painter.device() ? painter.device()->width() : 0;
    for (int i = 0; i < InputCount; ++i) {
        const auto colour = SharedDefinitions::CurveColours[std::size_t(i)];
        painter.setPen(QPen(QColor(colour.r, colour.g, colour.b), 2));
        const int yIn = InputHeights[std::size_t(i)] + i * (extraHeight / 3);
        for (int j = 0; j < OutputCount; ++j) {
            if (!(unitControl->GetMatrixMask(j + InputCount) & (1u << i))) continue;
            const int yOut = OutputHeights[std::size_t(j)] + (j + 1) * (extraHeight / 7);
            painter.drawLine(0, yIn, width, yOut);
        }
    }
}

}  // namespace kt58
