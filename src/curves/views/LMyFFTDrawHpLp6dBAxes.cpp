// Coordinate mapping, grid, ticks, axis lines, labels and titles of the plot control.
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include "platform/PixelMath.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace kt58 {

namespace {

// Index-axis points and top frequency: 256 * 2^n points up to 24000 * (rate + 1) Hz
// (so 72000 Hz, not 96000, for the highest rate).
int IndexPoints(TFFTNumber n) { return 256 << static_cast<int>(n); }
double TopFrequency(TSampleRate rate) { return 24000.0 * (static_cast<int>(rate) + 1); }

// The index-axis places of the lines at m x 10^d Hz, d = 1..14, m = 1..10, in drawing order.
// They depend on the point count and sample rate alone; every redraw of every view needs them.
using DecadeLines = std::array<double, 14 * 10>;
// The table is computed once for each (point count, rate) pair and kept in a function-local map.
// Callers may hold the returned reference, because adding further pairs to a std::map never moves
// existing entries.
const DecadeLines& DecadeLinesOf(TFFTNumber points, TSampleRate rate)
{
    static std::map<std::pair<int, int>, DecadeLines> known;
    // try_emplace adds a zero-filled table only for a new pair, so the loop below runs once per
    // pair and later calls just look the table up.
    auto [at, made] = known.try_emplace({int(points), int(rate)});
    if (made) {
        std::size_t i = 0;
        for (int d = 1; d <= 14; ++d)
            for (int m = 1; m <= 10; ++m)
                at->second[i++] = IndexPoints(points) * std::log10(m * std::pow(10.0, d)) / std::log10(TopFrequency(rate));
    }
    return at->second;
}

}  // namespace

// Bundles the axis format, the linear limits and the log limits, so ToPage, FromPage and Delta can
// pick the mapping that fits the format.
AxisRange LMyFFTDrawHpLp6dB::XRange() const { return {FXAxisFormat, FXMin, FXMax, FLogXMin, FLogXMax}; }

AxisRange LMyFFTDrawHpLp6dB::YRange() const { return {FYAxisFormat, FYMin, FYMax, FLogYMin, FLogYMax}; }

PlotText::NumberFormat LMyFFTDrawHpLp6dB::XFormat() const { return {FXLabelFormat, FXLabelPrecision, FXLabelDigits}; }

PlotText::NumberFormat LMyFFTDrawHpLp6dB::YFormat() const { return {FYLabelFormat, FYLabelPrecision, FYLabelDigits}; }

// The result is in plot-page coordinates, with x = 0 at the page's left edge. Widget coordinates
// are turned back with PlotX, which removes the page's left offset.
double LMyFFTDrawHpLp6dB::ScreenX(double x) const { return XRange().ToPage(x, FPlotPage.Width()); }

double LMyFFTDrawHpLp6dB::ScreenY(double y) const
{
    const int h = FPlotPage.Height();
    // Page rows grow downward, so the mapped height is taken from h. A value that maps to 0
    // therefore lands on row h, the bottom of the page.
    return h - YRange().ToPage(y, h);
}

double LMyFFTDrawHpLp6dB::PlotX(double x) const
{
    // x is a widget coordinate, such as a mouse position, so the plot page's left offset is
    // removed before inverting ScreenX.
    return XRange().FromPage(x - FPlotPage.DestRect().left(), FPlotPage.Width());
}

double LMyFFTDrawHpLp6dB::PlotY(double y) const
{
    const int h = FPlotPage.Height();
    // This inverts ScreenY for a widget row. The page row is y - top, and ScreenY gave h - ToPage,
    // so ToPage = top + h - y.
    return YRange().FromPage(FPlotPage.DestRect().top() + h - y, h);
}

double LMyFFTDrawHpLp6dB::FrequencyIndex(double freq) const
{
    // Uses the same mapping as DecadeLinesOf: the top frequency lands on the last index point. For
    // example, 24000 Hz with 256 points lands on 256. Frequencies of 0 or below have no finite
    // logarithm.
    return IndexPoints(FFFTNumber) * std::log10(freq) / std::log10(TopFrequency(FSampleRate));
}

namespace {

// Page positions of the grid lines of an axis (ticks stand at the same places).
template <typename Map>
std::vector<int> GridPositions(const AxisRange& range, int numGrid, Map map)
{
    std::vector<int> out;
    if (range.format == TMyAxisFormat::Linear) {
        // numGrid lines split the range into numGrid + 1 equal parts and leave out both ends. For
        // example, 0..10 with 4 lines gives 2, 4, 6 and 8.
        const double step = (range.max - range.min) / (double(numGrid) + 1);
        for (int k = 1; k <= numGrid; ++k) out.push_back(TruncPixel(map(range.min + k * step)));
        return out;
    }
    // A log axis whose log limits are not finite gets no lines at all.
    if (!std::isfinite(range.logMin) || !std::isfinite(range.logMax)) return out;
    // Each decade from floor(logMin) up to logMax gets a line at 10^d, then numGrid lines spread
    // evenly toward 10^(d+1). For example, 8 lines in the decade 1..10 fall at 2 through 9. Lines
    // below the axis minimum map off the page.
    for (double d = std::floor(range.logMin); d < range.logMax; d += 1.0) {
        const double base = std::pow(10.0, d);
        const double next = std::pow(10.0, d + 1);
        out.push_back(TruncPixel(map(base)));
        for (int k = 1; k <= numGrid; ++k) out.push_back(TruncPixel(map(base + k * (next - base) / (double(numGrid) + 1))));
    }
    return out;
}

}  // namespace

void LMyFFTDrawHpLp6dB::DrawGrid()
{
    PixelPainter& c = FPlotPage.Canvas();
    const int w = FPlotPage.Width();
    const int h = FPlotPage.Height();
    c.SetPenColor(FGridColor);
    if (FShowHorzGrid) {
        // Horizontal grid lines span the whole plot page width at the same rows that DrawTicks
        // uses.
        for (int y : GridPositions(YRange(), FNumHorzGrid, [this](double v) { return ScreenY(v); })) {
            c.MoveTo(0, y);
            c.LineTo(w, y);
        }
    }
    if (!FShowVertGrid) return;
    // On a linear x axis the x values are index points, so the vertical grid follows the frequency
    // decade lines and ignores FNumVertGrid.
    if (FXAxisFormat == TMyAxisFormat::Linear) {
        // Lines at m x 10^d Hz; the decade lines (m = 1) in the axis colour. Each decade line
        // is drawn twice, last as m = 1, so the axis colour stays on top.
        const DecadeLines& lines = DecadeLinesOf(FFFTNumber, FSampleRate);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            c.SetPenColor(i % 10 == 0 ? FAxisColor : FGridColor);
            const int x = TruncPixel(ScreenX(lines[i]));
            c.MoveTo(x, 0);
            c.LineTo(x, h);
        }
        return;
    }
    for (int x : GridPositions(XRange(), FNumVertGrid, [this](double v) { return ScreenX(v); })) {
        c.MoveTo(x, 0);
        c.LineTo(x, h);
    }
}

void LMyFFTDrawHpLp6dB::DrawTicks()
{
    PixelPainter& c = FPlotPage.Canvas();
    const int h = FPlotPage.Height();
    c.SetPenColor(FAxisColor);
    if (FShowHorzTicks) {
        // Tick marks sit at the grid rows and run in from the left edge by FHorzTickLength pixels.
        for (int y : GridPositions(YRange(), FNumHorzGrid, [this](double v) { return ScreenY(v); })) {
            c.MoveTo(0, y);
            c.LineTo(FHorzTickLength, y);
        }
    }
    if (!FShowVertTicks) return;
    if (FXAxisFormat == TMyAxisFormat::Linear) {
        for (const double line : DecadeLinesOf(FFFTNumber, FSampleRate)) {
            const int x = TruncPixel(ScreenX(line));
            c.MoveTo(x, h);
            // Decade ticks rise from the bottom edge, 2 pixels longer than the ticks of a log x
            // axis.
            c.LineTo(x, h - FVertTickLength - 2);
        }
        return;
    }
    for (int x : GridPositions(XRange(), FNumVertGrid, [this](double v) { return ScreenX(v); })) {
        c.MoveTo(x, h);
        c.LineTo(x, h - FVertTickLength);
    }
}

void LMyFFTDrawHpLp6dB::DrawAxis()
{
    if (!Drawable()) return;
    PixelPainter& c = FPlotPage.Canvas();
    const int w = FPlotPage.Width();
    const int h = FPlotPage.Height();
    c.SetPenColor(FAxisColor);
    c.SetBrushStyle(PixelPainter::BrushStyle::Solid);
    c.SetBrushColor(FAxisColor);
    // CenteredBox sets both flags, so it draws the frame as well as the lines through zero.
    const bool box = FAxisStyle == TMyAxisStyle::Box || FAxisStyle == TMyAxisStyle::CenteredBox;
    const bool centred = FAxisStyle == TMyAxisStyle::Centered || FAxisStyle == TMyAxisStyle::CenteredBox;
    if (box) c.FrameRect(FPlotPage.SourceRect());
    if (centred) {
        // Each centred line at value 0 is drawn only when its axis has a non-zero span.
        if (FYMax != FYMin) {
            const int y0 = TruncPixel(ScreenY(0));
            c.MoveTo(0, y0);
            c.LineTo(w, y0);
        }
        if (FXMax != FXMin) {
            const int x0 = TruncPixel(ScreenX(0));
            c.MoveTo(x0, 0);
            c.LineTo(x0, h);
        }
    }
    if (FAxisStyle == TMyAxisStyle::LB) {
        c.MoveTo(0, 0);
        // The page's last row is h - 1, so the bottom line is kept inside the page.
        c.LineTo(0, h - 1);
        c.LineTo(w, h - 1);
    }
}

void LMyFFTDrawHpLp6dB::DrawXAxisLabels()
{
    if (!FShowXLabel) return;
    FXLabelPage.Fill(FColor);
    FXLabelPage.AssignFont(FAxisLabelFont);
    PixelPainter& c = FXLabelPage.Canvas();
    // Text on a page without pixels changes nothing; measuring it would be the work.
    if (!FXLabelPage.IsLive()) return UpdatePaintPage(FXLabelPage);
    // Only the first n entries of FrequencyLabelLogs are used: 10 on a widget at least 800 pixels
    // wide, otherwise 4.
    const int n = width() >= 800 ? 10 : 4;
    const double points = IndexPoints(FFFTNumber);
    const double logTop = std::log10(TopFrequency(FSampleRate));
    const PlotText::NumberFormat fmt = XFormat();
    for (int i = 0; i < n; ++i) {
        const double v = PlotText::FrequencyLabelLogs[i];
        // The label values are log10 frequencies, so points * v / logTop is the same index
        // FrequencyIndex would give for 10^v Hz.
        const double x = ScreenX(points * v / logTop);
        const QString text = PlotText::FrequencyLabel(v, fmt);
        // Each label is centred horizontally on its frequency and sits 1 pixel below the strip's
        // top.
        c.TextOut(TruncPixel(x - 0.5 * c.TextWidth(text)), 1, text);
    }
    UpdatePaintPage(FXLabelPage);
}

void LMyFFTDrawHpLp6dB::DrawYAxisLabels()
{
    if (!FShowYLabel) return;
    FYLabelPage.Fill(FColor);
    FYLabelPage.AssignFont(FAxisLabelFont);
    PixelPainter& c = FYLabelPage.Canvas();
    if (!FYLabelPage.IsLive()) return UpdatePaintPage(FYLabelPage);
    // Labels are right-aligned 2 pixels inside the right edge of the label strip, which borders
    // the plot page.
    const int p = FYLabelPage.Width();
    const PlotText::NumberFormat fmt = YFormat();
    if (FYAxisFormat == TMyAxisFormat::Linear) {
        const auto labels = PlotText::LinearYLabels(FYMin, FYMax, FNumHorzGrid, FYLabelScale, FYLabel, fmt);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QString& text = labels[i].text;
            const int th = c.TextHeight(text);
            // Label 0 sits at the strip top, and label 1 has its bottom on the FYMin row. Every
            // later label is centred vertically on its own value's row.
            int top = 0;
            if (i == 1) top = TruncPixel(ScreenY(FYMin) - th);
            else if (i > 1) top = TruncPixel(ScreenY(labels[i].value) - th / 2);
            c.TextOut(p - c.TextWidth(text) - 2, top, text);
        }
    } else {
        for (const auto& label : PlotText::LogYLabels(FLogYMin, FLogYMax, FYLabelScale, FYLabel, fmt)) {
            const int th = c.TextHeight(label.text);
            c.TextOut(p - c.TextWidth(label.text) - 2, TruncPixel(ScreenY(label.value) - th / 2), label.text);
        }
    }
    UpdatePaintPage(FYLabelPage);
}

void LMyFFTDrawHpLp6dB::DrawTitles()
{
    // The title strip is cleared even when the title is hidden, so an earlier title does not stay
    // on screen.
    FPlotTitlePage.Fill(FColor);
    if (FShowPlotTitle) {
        FPlotTitlePage.AssignFont(FPlotTitleFont);
        PixelPainter& c = FPlotTitlePage.Canvas();
        const int tw = c.TextWidth(FPlotTitle);
        const int th = c.TextHeight(FPlotTitle);
        // Centred over the plot area, not over the strip.
        const int left = (FPlotPage.Width() - tw) / 2 + FPlotPage.DestRect().left();
        // The text's top is placed 1.5 text heights above the strip bottom, which leaves half a
        // text height below it.
        c.TextOut(left, FPlotTitlePage.Height() - 3 * th / 2, FPlotTitle);
    }
    // Each UpdatePaintPage call first runs OverlayPass on the plot page and then copies this page
    // to the screen.
    UpdatePaintPage(FPlotTitlePage);
    if (FShowXTitle) {
        FXTitlePage.Fill(FColor);
        FXTitlePage.AssignFont(FAxisTitleFont);
        PixelPainter& c = FXTitlePage.Canvas();
        const int tw = c.TextWidth(FXTitle);
        const int th = c.TextHeight(FXTitle);
        c.TextOut((FXTitlePage.Width() - tw) / 2, FXTitlePage.Height() - 3 * th / 2, FXTitle);
        UpdatePaintPage(FXTitlePage);
    }
    if (FShowYTitle) {
        FYTitlePage.Fill(FColor);
        FYTitlePage.AssignFont(FAxisTitleFont);
        PixelPainter& c = FYTitlePage.Canvas();
        const int tw = c.TextWidth(FYTitle);
        const int th = c.TextHeight(FYTitle);
        // The Y title starts half a text height from the strip's left edge and is centred
        // vertically on the plot page height.
        c.TextOut(th / 2, (FPlotPage.Height() - tw) / 2, FYTitle);
        UpdatePaintPage(FYTitlePage);
    }
    // The right strip is always refilled and copied, whatever the show flags say.
    FRightPage.Fill(FColor);
    UpdatePaintPage(FRightPage);
}

}  // namespace kt58
