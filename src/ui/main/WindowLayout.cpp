// The window's layout for its size: at the design size every control keeps its place; a larger
// window gives its extra room to the views, panels and meters by fixed rules; a smaller one
// scrolls and keeps the last larger layout.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "editors/Editors.h"
#include "editors/pages/DelayLineLabel.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/Shape.h"
#include "platform/TransferChart.h"

#include <QScrollArea>

namespace kt58 {

namespace {

// Each helper changes one coordinate or one dimension and keeps the other three as they are.
void Left(QWidget* w, int v) { w->move(v, w->y()); }
void Top(QWidget* w, int v) { w->move(w->x(), v); }
void Width(QWidget* w, int v) { w->resize(v, w->height()); }
void Height(QWidget* w, int v) { w->resize(w->width(), v); }

// The pages whose boxes are not a channel's, in the order of the rules.
constexpr int BlockPages[] = {TfmMain::PageGain, TfmMain::PageDelay, TfmMain::PageComp, TfmMain::PageLimit,
                              TfmMain::PageGate, TfmMain::PageGeq, TfmMain::PageMatrix};

// A value k/9 of the extra height plus a constant.
struct Ninths {
    // Gives k*eh/9 + c pixels for the extra height eh. A negative k marks a mark that a panel kind
    // lacks.
    int k, c;
};

// The scale marks of a meter panel, top to bottom, with their tops on each kind of panel.
struct MarkRule {
    pages::MeterPanelControls::Mark mark;
    // There are three tops per mark: one for gate panels, one for output meters on the compressor
    // or limiter page, and one for a channel's output meters.
    Ninths gate, outputPage, outputChannel;
};
// VerticalMeter skips any rule whose k is negative. Only Minus20 uses None, so both output kinds
// show one mark fewer than gate panels.
constexpr Ninths None{-1, 0};
// For example, with eh = 90 the Zero mark on a gate panel goes to 4*90/9 + 105 = 145. With eh = 0
// every mark sits at its constant, which is the design-size position.
constexpr MarkRule MarkRules[] = {
    {pages::MeterPanelControls::Clip, {1, 36}, {2, 45}, {2, 58}},
    {pages::MeterPanelControls::Plus12, {2, 59}, {3, 68}, {3, 81}},
    {pages::MeterPanelControls::Plus5, {3, 82}, {4, 91}, {4, 105}},
    {pages::MeterPanelControls::Zero, {4, 105}, {5, 115}, {5, 128}},
    {pages::MeterPanelControls::Minus5, {5, 129}, {6, 138}, {6, 151}},
    {pages::MeterPanelControls::Minus15, {6, 152}, {7, 161}, {7, 175}},
    {pages::MeterPanelControls::Minus20, {7, 175}, None, None},
    {pages::MeterPanelControls::Minus30, {8, 198}, {8, 184}, {8, 198}},
    {pages::MeterPanelControls::Minus60, {9, 222}, {9, 208}, {9, 222}},
};

// A meter panel's bar, lamp and scale marks: gate panels (inputs) or compressor and limiter
// panels (outputs), the page's own or a channel's.
void VerticalMeter(const pages::MeterPanelControls& panel, int eh, bool gate, bool pageMeter)
{
    // Multiplies before dividing, and integer division truncates. With eh = 20 and k = 1 the
    // offset is 2, not 2.2.
    auto at = [eh](Ninths n) { return n.k * eh / 9 + n.c; };
    if (gate) {
        Top(panel.pbLevel, at({1, 32}));
        Height(panel.pbLevel, at({8, 208}));
    } else {
        Top(panel.pbLevel, at({1, pageMeter ? 43 : 55}));
        Height(panel.pbLevel, at({8, 185}));
        Height(panel.pbLimit, at({1, 22}));
        Top(panel.lbLimit, at({1, pageMeter ? 22 : 35}));
    }
    for (const MarkRule& rule : MarkRules) {
        // gate takes precedence. pageMeter only picks between the two output columns.
        const Ninths n = gate ? rule.gate : pageMeter ? rule.outputPage : rule.outputChannel;
        if (n.k < 0) continue;
        Top(panel.marks[rule.mark], at(n));
    }
}

// eh is the window height beyond the design height. FormResize calls this only when eh is zero or
// more.
void VerticalRules(const FrameControls& frame, int eh)
{
    const pages::PageAreaControls& p = frame.pages;
    Height(p.rzgMain, eh + 629);
    // The views on the block pages take the full extra height. Their parameter boxes move down by
    // the same amount, which keeps the 8-pixel gap between them (284 vs 292).
    for (int page : BlockPages) Height(p.fftBoxes[std::size_t(page)], eh + 284);
    for (int page : BlockPages) Top(p.paramBoxes[std::size_t(page)], eh + 292);
    Height(p.gain.fftDrawGainIn, eh + 255);
    Height(p.gain.fftDrawGainOut, eh + 255);
    Height(p.delay.plFftDelayIn, eh + 234);
    Height(p.delay.plFftDelayOut, eh + 234);
    for (TransferChart* chart : {p.comp.chart, p.limit.chart, p.gate.chart}) Height(chart, eh + 230);
    for (Panel* panel : {p.comp.pageMeter.plLevel, p.limit.pageMeter.plLevel, p.gate.pageMeter.plLevel})
        Height(panel, eh + 247);
    // The routing box moves down by one ninth and grows by the full extra height.
    Top(p.matrix.pbMatrix, eh / 9 + 42);
    Height(p.matrix.pbMatrix, eh + 206);
    VerticalMeter(p.comp.pageMeter, eh, false, true);
    VerticalMeter(p.limit.pageMeter, eh, false, true);
    VerticalMeter(p.gate.pageMeter, eh, true, true);

    for (int ch = 0; ch < ChannelCount; ++ch) {
        const auto c = std::size_t(ch);
        Height(p.fftBoxes[c], eh + 284);
        Top(p.paramBoxes[c], eh + 292);
        Height(p.channels[c].fftDraw, eh + 255);
        const pages::DelayRowControls& delay = p.delay.rows[c];
        if (IsInput(ch)) {
            const int i = ch;
            const pages::GeqInputControls& geq = p.geq.inputs[c];
            Height(geq.rzgFftGeq, eh + 284);
            Height(geq.fftDrawGeq, eh + 255);
            Height(p.gate.meters[c].plLevel, eh + 247);
            // Input rows move by whole quarters of the extra height, plus their design spacing of
            // 64 (delay) or 75 (matrix) pixels per row. For eh = 100 and i = 1, band = 50, the
            // delay image top is 50 + 64 + 38 = 152 and the matrix row top is 50 + 75 + 50 = 175.
            const int band = (eh / 4) * (i + 1);
            Top(delay.imDelay, band + 64 * i + 38);
            Top(delay.lbDelayLine, band + 64 * i + 28);
            Top(delay.lbDelayShow, band + 64 * i + 44);
            Top(p.matrix.rows[c].plMatrix, band + 75 * i + 50);
            VerticalMeter(p.gate.meters[c], eh, true, false);
        } else {
            const int k = ch - InputCount;
            Height(p.comp.meters[c].plLevel, eh + 247);
            Height(p.limit.meters[c].plLevel, eh + 247);
            // Output rows use sevenths instead, with a spacing of 36 or 40 pixels. For eh = 70 and
            // k = 2, band = 30 and the matrix row top is 30 + 80 + 30 = 140. At eh = 0 this is 40k
            // + 30, the design top set by the matrix page.
            const int band = (eh / 7) * (k + 1);
            Top(delay.imDelay, band + 36 * k + 8);
            Top(delay.lbDelayLine, band + 36 * k + 8);
            Top(delay.lbDelayShow, band + 36 * k + 14);
            Top(p.matrix.rows[c].plMatrix, band + 40 * k + 30);
            VerticalMeter(p.comp.meters[c], eh, false, false);
            VerticalMeter(p.limit.meters[c], eh, false, false);
        }
    }
    // The upper frame images stretch by the extra height and the lower ones move down by it, so
    // the two stay joined.
    Height(frame.imRightUpBase, eh + 256);
    Height(frame.imLeftUpBase, eh + 256);
    Top(frame.imRightDownBase, eh + 256);
    Top(frame.imLeftDownBase, eh + 256);
    Top(frame.presetBar.rzgPreset, eh + 626);
}

// A block of a matrix row: Left = (k t) div d + c.
struct BlockRule {
    // Picks which block of a row the rule places.
    pages::MatrixBlockControls pages::MatrixRowControls::*block;
    int k, c;
};
// With t = 0 the constants equal the design lefts of the matrix page's input blocks, so no extra
// width leaves every block where it was built.
constexpr BlockRule InputBlockRules[] = {
    {&pages::MatrixRowControls::gain, 2, 77}, {&pages::MatrixRowControls::gate, 3, 134},
    {&pages::MatrixRowControls::geq, 4, 191}, {&pages::MatrixRowControls::peq, 5, 248},
    {&pages::MatrixRowControls::hpLp, 6, 305}, {&pages::MatrixRowControls::delay, 7, 362}};
// These constants match the output blocks' design lefts in the same way.
constexpr BlockRule OutputBlockRules[] = {
    {&pages::MatrixRowControls::xover, 0, 2}, {&pages::MatrixRowControls::peq, 1, 61},
    {&pages::MatrixRowControls::gain, 2, 121}, {&pages::MatrixRowControls::comp, 3, 180},
    {&pages::MatrixRowControls::phase, 4, 240}, {&pages::MatrixRowControls::delay, 5, 298},
    {&pages::MatrixRowControls::mute, 6, 359}};

// A block's shape and label share one rectangle, so both move and resize together.
void PlaceBlock(const pages::MatrixBlockControls& block, int left, int width)
{
    for (QWidget* w : {static_cast<QWidget*>(block.label), static_cast<QWidget*>(block.shape)}) {
        Left(w, left);
        Width(w, width);
    }
}

void MatrixRows(const pages::MatrixPageControls& matrix, int ew)
{
    // The input rows, the routing box and the output rows each take a third of the extra width,
    // joined end to end. An input row ends at 50 + t + 415 and the routing box starts at t + 465.
    const int t = ew / 3;
    for (int i = 0; i < InputCount; ++i) {
        const pages::MatrixRowControls& row = matrix.rows[std::size_t(i)];
        Width(row.plMatrix, t + 415);
        for (QWidget* name : {row.lbMatrixName, row.lbMatrixChName}) {
            Left(name, t / 8);
            Width(name, t / 7 + 70);
        }
        Left(row.spMatrixName, t / 8);
        Width(row.spMatrixName, t / 7 + 58);
        // Input blocks move t/8 apart and widen by t/7. With t = 80, the gain block's left is
        // 2*80/8 + 77 = 97 and its width is 80/7 + 50 = 61.
        for (const BlockRule& rule : InputBlockRules) PlaceBlock(row.*rule.block, rule.k * t / 8 + rule.c, t / 7 + 50);
    }
    Left(matrix.pbMatrix, t + 465);
    Width(matrix.pbMatrix, t + 97);
    for (int ch = InputCount; ch < ChannelCount; ++ch) {
        const pages::MatrixRowControls& row = matrix.rows[std::size_t(ch)];
        Left(row.plMatrix, 2 * ew / 3 + 561);
        Width(row.plMatrix, t + 510);
        // Output blocks move t/9 apart and widen by t/8. With t = 90, the comp block's left is
        // 3*90/9 + 180 = 210 and its width is 61.
        for (const BlockRule& rule : OutputBlockRules) PlaceBlock(row.*rule.block, rule.k * t / 9 + rule.c, t / 8 + 50);
        // The name block follows the last output block, which sits at 6t/9 + 359, at the next
        // ninth-step.
        Left(row.lbMatrixName, 7 * t / 9 + 418);
        Width(row.lbMatrixName, t / 8 + 80);
        Left(row.lbMatrixChName, 7 * t / 9 + 419);
        Width(row.lbMatrixChName, t / 8 + 80);
        Left(row.spMatrixName, 7 * t / 9 + 416);
        Width(row.spMatrixName, t / 8 + 58);
    }
}

// ew is the window width beyond the design width. The parameter boxes and the split views move by
// half of it, while the full-width views grow by all of it.
void HorizontalRules(const FrameControls& frame, int ew)
{
    const pages::PageAreaControls& p = frame.pages;
    Left(frame.pageBar.rzbMenuLink, ew + 1040);
    Width(frame.pageBar.rzgFunction, ew + 1115);
    Width(p.rzgMain, ew + 1112);
    for (int page : BlockPages) Width(p.fftBoxes[std::size_t(page)], ew + 1112);
    for (int page : BlockPages) Left(p.paramBoxes[std::size_t(page)], ew / 2 + 20);
    Width(p.gain.fftDrawGainIn, ew / 2 + 530);
    Width(p.gain.fftDrawGainOut, ew / 2 + 530);
    Left(p.gain.fftDrawGainOut, ew / 2 + 550);
    Left(p.gain.rzgFftShowChIn, ew / 2 + 260);
    Left(p.gain.rzgFftShowChOut, ew + 720);
    Left(p.gain.lbFftGainOut, ew / 2 + 600);
    Width(p.delay.plFftDelayIn, ew / 2 + 520);
    Width(p.delay.lbFftDelayIn, ew / 2 + 520);
    Width(p.delay.plFftDelayOut, ew / 2 + 520);
    Left(p.delay.plFftDelayOut, ew / 2 + 560);
    Width(p.delay.lbFftDelayOut, ew / 2 + 520);
    Left(p.delay.lbFftDelayOut, ew / 2 + 560);
    Width(p.comp.chart, ew + 620);
    Width(p.comp.lbName, ew + 538);
    Width(p.limit.chart, ew + 620);
    Width(p.limit.lbName, ew + 620);
    Width(p.gate.chart, ew + 855);
    Width(p.gate.lbName, ew + 800);

    for (int ch = 0; ch < ChannelCount; ++ch) {
        const auto c = std::size_t(ch);
        const pages::ChannelPageControls& page = p.channels[c];
        Width(p.fftBoxes[c], ew + 1112);
        Left(p.paramBoxes[c], ew / 2 + 20);
        Width(page.fftDraw, ew + 1070);
        Left(page.vrbEqBypass, ew + 776);
        Left(page.vrbEqReset, ew + 857);
        Left(page.vrbEqShowAll, ew + 934);
        Left(page.rzgFftShowCh, ew / 2 + (IsInput(ch) ? 500 : 460));
        Width(p.delay.rows[c].lbDelayLine, ew / 2 + 475);
        if (IsInput(ch)) {
            const pages::GeqInputControls& geq = p.geq.inputs[c];
            Width(geq.rzgFftGeq, ew + 1112);
            Width(geq.fftDrawGeq, ew + 1070);
            Left(geq.vrbEqBypassGeq, ew + 776);
            Left(geq.vrbEqResetGeq, ew + 857);
            // The gate meters keep their 53-pixel spacing and move right as one group by the full
            // extra width. The output meters do the same with 64 pixels.
            Left(p.gate.meters[c].plLevel, ew + 926 + 53 * ch);
        } else {
            const int k = ch - InputCount;
            Left(p.comp.meters[c].plLevel, ew + 700 + 64 * k);
            Left(p.limit.meters[c].plLevel, ew + 700 + 64 * k);
        }
    }
    MatrixRows(p.matrix, ew);
    Left(frame.imRightUpBase, ew + 1077);
    Left(frame.imRightDownBase, ew + 1077);
    Width(frame.imLeftUpBase, ew + 1082);
    Width(frame.imLeftDownBase, ew + 1082);
    Left(frame.presetBar.rzgPreset, ew / 2 + 10);
}

}  // namespace

void TfmMain::FormResize()
{
    // Nothing is laid out until both the client area and unitControl exist.
    if (!frame.formClient || !unitControl) return;
    const int width = FormWidth();
    const int height = FormHeight();
    // If either dimension is below the design size, both scroll bars are shown as needed.
    // Otherwise both are turned off.
    const bool autoScroll = width < DesignWidth || height < DesignHeight;
    const auto policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    frame.formScroll->setHorizontalScrollBarPolicy(policy);
    frame.formScroll->setVerticalScrollBarPolicy(policy);

    // The client area grows with the window and keeps its last larger size when it shrinks.
    QSize client = frame.formClient->size();
    // Each dimension is tracked only at or above the design size. Below it the client keeps its
    // last size, so the scroll area scrolls over it.
    if (height >= DesignHeight) client.setHeight(height - FrameExtraHeight);
    if (width >= DesignWidth) client.setWidth(width - FrameExtraWidth);
    frame.formClient->resize(client);

    if (height >= DesignHeight) {
        // The value is kept in the member extraHeight.
        extraHeight = height - DesignHeight;
        VerticalRules(frame, extraHeight);
    }
    // Below the design width the horizontal rules are not rerun, so controls keep the last wider
    // layout. The vertical rules behave the same way below the design height.
    if (width >= DesignWidth) HorizontalRules(frame, width - DesignWidth);

    // The delay knobs follow their sliders whatever the size, the time labels and dash lines
    // follow the knobs.
    for (int ch = 0; ch < ChannelCount; ++ch) editors->delay.PlaceKnob(ch);
    for (int ch = 0; ch < ChannelCount; ++ch) editors->delay.UpdateDelayLine(ch);
}

}  // namespace kt58
