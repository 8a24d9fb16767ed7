// Band markers, readouts and the overlays drawn over the curves of the plot control.
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include "platform/CardinalSpline.h"
#include "platform/PixelMath.h"

#include <algorithm>
#include <vector>

namespace kt58 {

namespace {

const QColor FillColour(128, 128, 128, 30);

}  // namespace

void LMyFFTDrawHpLp6dB::SetBlockPosition(double sx, double sy, int index)
{
    if (index < 0 || index >= BlockCount) return;
    const auto i = std::size_t(index);
    FBlockScreenX[i] = sx;
    FBlockScreenY[i] = sy;
    FBlockPos[i] = QPoint(TruncPixel(sx), TruncPixel(sy));
}

QPoint LMyFFTDrawHpLp6dB::GetBlockPos(int index) const
{
    if (index < 0 || index >= BlockCount) return QPoint(0, 0);
    return FBlockPos[std::size_t(index)];
}

void LMyFFTDrawHpLp6dB::SetParameterDisplay(bool on)
{
    if (on == FParameterDisplay) return;
    FParameterDisplay = on;
    // Readouts written on the plot page stay there until the page is drawn anew: drawn again
    // from its curves and copied to the screen, the page shows the readouts or loses them now.
    if (FAutoRedraw) DrawPlotsAndLabels();
}

bool LMyFFTDrawHpLp6dB::IsBlockShown(int index) const
{
    if (index < 0 || index >= BlockCount) return false;
    return FBlockDrawn[std::size_t(index)] && !FBlockHidden[std::size_t(index)];
}

// The marker of kind at page point (sx, sy); the caller sets the pen width.
void LMyFFTDrawHpLp6dB::DrawMarkerShape(int kind, int index, double sx, double sy)
{
    if (kind < 0 || kind > 3) return;
    PixelPainter& c = FPlotPage.Canvas();
    c.SetPenColor(FBlockColor[std::size_t(index)]);
    c.SetBrushStyle(PixelPainter::BrushStyle::Cross);
    const int l = TruncPixel(sx - 3), t = TruncPixel(sy - 3), r = TruncPixel(sx + 3), b = TruncPixel(sy + 3);
    if (kind == 1) c.Ellipse(l, t, r, b);
    else c.Rectangle(l, t, r, b);
    c.SetFontColor(Qt::white);
    if (kind <= 1) {
        c.SetFontSize(11);
        c.TextOut(TruncPixel(sx - 3), TruncPixel(sy - 23), QString::number(index + 1));
        return;
    }
    c.SetFontSize(8);
    c.TextOut(TruncPixel(sx - 8), TruncPixel(sy - 20), kind == 2 ? QStringLiteral("LPF") : QStringLiteral("HPF"));
    c.SetFontSize(FTextSize);
}

void LMyFFTDrawHpLp6dB::BlockPaint()
{
    PixelPainter& c = FPlotPage.Canvas();
    for (int index = 0; index < BlockCount; ++index) {
        const auto i = std::size_t(index);
        if (FBlockHidden[i]) continue;
        const double sx = ScreenX(FBlockX[i]);
        const double sy = ScreenY(FBlockY[i]);
        c.SetPenWidth(5);
        DrawMarkerShape(FBlockKind[i], index, sx, sy);
        const std::vector<PlotText::PlacedText> readout = MarkerReadout(index);
        if (!readout.empty()) DrawReadout(readout, FBlockGain[i], FBlockX[i], Qt::white);
        c.SetPenWidth(1);
    }
}

PlotText::ReadoutLines LMyFFTDrawHpLp6dB::MarkerReadoutLines(int type) const
{
    return PlotText::StandardReadout(type);
}

PlotText::ReadoutLines LMyFFTDrawHpLp6dB::SelectedReadoutLines(int type) const
{
    return PlotText::StandardReadout(type);
}

std::vector<PlotText::PlacedText> LMyFFTDrawHpLp6dB::MarkerReadout(int index) const
{
    if (index < 0 || index >= BlockCount || !FParameterDisplay) return {};
    const auto i = std::size_t(index);
    // The selected band (exactly at the readout's point) gets its readout elsewhere.
    if (FBlockHidden[i] || FBlockKind[i] != 1 || (FBlockX[i] == FParamX && FBlockY[i] == FParamGain)) return {};
    return PlotText::Readout(MarkerReadoutLines(PlotText::DisplayTypeOfSection(FBlockType[i])), FBlockGain[i],
                             static_cast<float>(FBlockFreq[i]), FBlockQ[i]);
}

std::vector<PlotText::PlacedText> LMyFFTDrawHpLp6dB::SelectedReadout() const
{
    if (!FCurveDisplay) return {};
    return PlotText::Readout(SelectedReadoutLines(FParamType), FParamGain, FParamFreq, FParamQ);
}

void LMyFFTDrawHpLp6dB::ShowParam(int type, double gain, double x, float freq, double q, QColor colour)
{
    DrawReadout(PlotText::Readout(MarkerReadoutLines(type), gain, freq, q), gain, x, colour);
}

void LMyFFTDrawHpLp6dB::DrawReadout(const std::vector<PlotText::PlacedText>& lines, double gain, double x,
                                    QColor colour)
{
    PixelPainter& c = FPlotPage.Canvas();
    const double sx = ScreenX(x);
    const double sy = ScreenY(gain);
    c.SetPenColor(colour);
    c.SetPenWidth(1);
    c.SetFontColor(colour);
    c.SetFontSize(8);
    for (const PlotText::PlacedText& line : lines) c.TextOut(TruncPixel(sx - 20), TruncPixel(sy + line.dy), line.text);
    c.SetFontSize(FTextSize);
}

// --- Selected band: readout and translucent fill ---------------------------------------------

void LMyFFTDrawHpLp6dB::DrawCurveFill(int /*type: the stored readout type shapes the fill*/, const double* curve,
                                      int count)
{
    // The fill keeps 4096 values; longer curves are cut there.
    const int n = curve ? std::clamp(count, 0, FillCurveSize) : 0;
    std::copy(curve, curve + n, FFillCurve.begin());
    ++fillVersion;
    PaintFill(n, true);
}

void LMyFFTDrawHpLp6dB::CuveDisplayPaint()
{
    if (!FCurveDisplay) return;
    DrawReadout(SelectedReadout(), FParamGain, FParamX, FParamColor);
    PaintFill(FillCurveSize, false);
}

// The first count values of the fill curve as a translucent area, closed toward the 0 line,
// the top or the bottom of the plot by the selected band's type. The outline follows the spline
// alone, or (outlineAfterClosing) the spline and its closing edges.
void LMyFFTDrawHpLp6dB::PaintFill(int count, bool outlineAfterClosing)
{
    const int w = FPlotPage.Width();
    const int h = FPlotPage.Height();
    if (w == 0 || h == 0 || count == 0) return;

    FillCache& cache = fillCache;
    if (cache.curveVersion != fillVersion || cache.count != count || cache.width != w || cache.height != h ||
        cache.xMin != FXMin || cache.xMax != FXMax || cache.yMin != FYMin || cache.yMax != FYMax) {
        // The grid index is the x value, mapped linearly whatever the axis formats say.
        const double xSpan = FXMax - FXMin;
        const double ySpan = FYMax - FYMin;
        std::vector<QPoint> points(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double v = FFillCurve[std::size_t(i)];
            const double px = xSpan == 0 ? 0.0 : w * (i - FXMin) / xSpan;
            const double py = ySpan == 0 ? 0.0 : h - h * (v - FYMin) / ySpan;
            points[std::size_t(i)] = QPoint(TruncPixel(px), TruncPixel(py));
        }
        cache.spline.clear();
        AppendCardinalSpline(cache.spline, points, 0.5);
        cache.curveVersion = fillVersion;
        cache.count = count;
        cache.width = w;
        cache.height = h;
        cache.xMin = FXMin;
        cache.xMax = FXMax;
        cache.yMin = FYMin;
        cache.yMax = FYMax;
    }

    const double x10 = ScreenX(10.0);
    const double x20000 = ScreenX(20000.0);
    const double y0 = ScreenY(0.0);
    const double yTop = ScreenY(FYMax);
    const double yBottom = ScreenY(FYMin);
    std::vector<QPointF> edges;
    if (FParamType == 0) {
        edges = {{x10, y0}, {x20000, y0}};
    } else if (FParamType == 1) {
        edges = {{x20000, y0}, {x10, y0}, {x10, FParamGain >= 0 ? yTop : yBottom}};
    } else if (FParamType == 2) {
        edges = {{x20000, FParamGain >= 0 ? yTop : yBottom}, {x20000, y0}, {x10, y0}};
    } else if (FParamType >= 3) {
        edges = {{x20000, y0}, {x20000, yBottom}, {x10, yBottom}};
    }

    QPolygonF figure = cache.spline;
    for (const QPointF& e : edges) {
        if (figure.isEmpty() || figure.back() != e) figure.append(e);
    }
    PixelPainter& c = FPlotPage.Canvas();
    c.StrokeFigure(outlineAfterClosing ? figure : cache.spline, FillColour);
    c.FillFigure(figure, FillColour);
}

// --- Line and text overlays ------------------------------------------------------------------

void LMyFFTDrawHpLp6dB::DrawLine(double x, QColor colour, bool handle)
{
    FLineX = x;
    FLineColor = colour;
    FLineHandle = handle;
    FLineVisible = true;
    DrawLineOverlay(false);
}

void LMyFFTDrawHpLp6dB::LinePaint() { DrawLineOverlay(true); }

// The line is always red, dashed when placed and dotted when repainted; the handle box is
// yellow at -3 on the y axis.
void LMyFFTDrawHpLp6dB::DrawLineOverlay(bool dotted)
{
    PixelPainter& c = FPlotPage.Canvas();
    const double sx = ScreenX(FLineX);
    const int x = TruncPixel(sx);
    c.SetPenWidth(1);
    c.SetPenStyle(dotted ? PixelPainter::PenStyle::Dot : PixelPainter::PenStyle::Dash);
    c.SetPenColor(Qt::red);
    c.MoveTo(x, 0);
    c.LineTo(x, height() - 10);
    c.SetPenStyle(PixelPainter::PenStyle::Solid);
    if (!FLineHandle) return;
    const double sy = ScreenY(-3.0);
    c.SetPenColor(Qt::yellow);
    c.SetPenWidth(1);
    if (dotted) FLineScreenX = x;
    c.Rectangle(TruncPixel(sx - 4), TruncPixel(sy - 4), TruncPixel(sx + 4), TruncPixel(sy + 4));
    if (!dotted) FLineScreenX = x;
}

void LMyFFTDrawHpLp6dB::SetLineSize(int size)
{
    if (size != FLineSize) FLineSize = size;
}

void LMyFFTDrawHpLp6dB::DrawTextA(int x, int y, int size, QColor colour, const QString& fontName, const QString& text)
{
    FText = text;
    FTextX = x;
    FTextY = y;
    FTextSize = size;
    FTextColor = colour;
    FTextFontName = fontName;
    PixelPainter& c = FPlotPage.Canvas();
    c.SetFontName(fontName);
    c.SetFontSize(size);
    c.SetTransparentText();
    c.TextOut(x, y, text);  // in the canvas's current font colour; TextPaint uses the stored one
}

void LMyFFTDrawHpLp6dB::TextPaint()
{
    PixelPainter& c = FPlotPage.Canvas();
    c.SetFontSize(FTextSize);
    c.SetFontColor(FTextColor);
    if (!FTextFontName.isEmpty()) c.SetFontName(FTextFontName);
    c.SetTransparentText();
    c.TextOut(FTextX, FTextY, FText);
}

}  // namespace kt58
