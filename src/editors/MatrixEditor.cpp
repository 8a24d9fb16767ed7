#include "editors/MatrixEditor.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "editors/EditorHost.h"
#include "editors/pages/PageAreaControls.h"
#include "editors/pages/PageBarControls.h"
#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"

#include <QPainter>
#include <QPen>

namespace kt58 {

namespace {

// Heights of the input and output rows beside the diagram at the design size; a taller window
// spreads them as the rows move.
constexpr std::array<int, InputCount> InputHeights{31, 103, 175};
constexpr std::array<int, OutputCount> OutputHeights{0, 41, 83, 124, 166, 206};

}  // namespace

MatrixEditor::MatrixEditor(EditorHost& host_, const pages::PageAreaControls& pages_,
                           const pages::PageBarControls& pageBar_)
    : host(host_), pages(pages_), pageBar(pageBar_)
{
}

void MatrixEditor::PaintMatrixRouting(QPainter& painter)
{
    const int width = painter.device() ? painter.device()->width() : 0;
    const int extraHeight = host.ExtraHeight();
    const LUnitControl& model = host.Model();
    for (int i = 0; i < InputCount; ++i) {
        const auto colour = SharedDefinitions::CurveColours[std::size_t(i)];
        painter.setPen(QPen(QColor(colour.r, colour.g, colour.b), 2));
        const int yIn = InputHeights[std::size_t(i)] + i * (extraHeight / 3);
        for (int j = 0; j < OutputCount; ++j) {
            if (!(model.GetMatrixMask(j + InputCount) & (1u << i))) continue;
            const int yOut = OutputHeights[std::size_t(j)] + (j + 1) * (extraHeight / 7);
            painter.drawLine(0, yIn, width, yOut);
        }
    }
}

MatrixEditor::ChannelName MatrixEditor::GetChannelName(int channel) const { return host.Model().GetChannelName(channel); }

void MatrixEditor::ShowChannelName(int channel, const ChannelName& name)
{
    if (!IsValidChannel(channel)) return;
    const QString text = NameCodec::Device().Decode(name);
    pages.matrix.rows[std::size_t(channel)].lbMatrixChName->setText(text);
    pageBar.rzbMenu[std::size_t(channel)]->setHint(text);
}

void MatrixEditor::SetChannelName(int channel, const ChannelName& name)
{
    if (!IsValidChannel(channel)) return;
    ShowChannelName(channel, name);
    // Stored always; sent (appended) unless the window is filling its controls.
    host.Model().SetChannelName(channel, name);
}

}  // namespace kt58
