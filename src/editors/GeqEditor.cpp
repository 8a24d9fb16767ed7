#include "editors/GeqEditor.h"

#include "common/Channels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/pages/PageAreaControls.h"

#include <QColor>

namespace kt58 {

namespace {

const QColor ButtonFace{240, 240, 240};  // the system's button-face colour

// The view's one overlay text, a third across and a quarter down; an empty text removes it.
void DrawBypassText(LMyFFTDrawHpLp6dB& view, bool bypassed)
{
    view.DrawTextA(view.width() / 3, view.height() / 4, 60, ButtonFace, QStringLiteral("Times New Roman"),
                   bypassed ? QStringLiteral("BYPASS") : QString());
}

}  // namespace

GeqEditor::GeqEditor(const pages::PageAreaControls& pages_) : pages(pages_) {}

void GeqEditor::ShowPeqBypass(int channel, bool bypassed)
{
    if (!IsValidChannel(channel)) return;
    DrawBypassText(*pages.channels[std::size_t(channel)].fftDraw, bypassed);
}

void GeqEditor::ShowGeqBypass(int input, bool bypassed)
{
    if (!IsInput(input)) return;
    LMyFFTDrawHpLp6dB& view = *pages.geq.inputs[std::size_t(input)].fftDrawGeq;
    DrawBypassText(view, bypassed);
    view.update();
}

}  // namespace kt58
