// Axis limits and the property setters of the plot control: each stores its value and
// refreshes what the value shows in.
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

// --- Axis limits -----------------------------------------------------------------------------

void LMyFFTDrawHpLp6dB::CompareMaxMin()
{
    // Equal limits are pulled apart: a Log axis takes max as ten times min (5..5 becomes 5..50), a
    // linear axis adds 1 to max (5..5 becomes 5..6).
    if (FYMax == FYMin) FYMax = FYAxisFormat == TMyAxisFormat::Log ? FYMin * 10 : FYMax + 1;
    if (FXMax == FXMin) FXMax = FXAxisFormat == TMyAxisFormat::Log ? FXMin * 10 : FXMax + 1;
}

// Works on Log axes only. A non-positive max becomes 10 first, so a non-positive min is then
// derived from the repaired max: one decade below it on X, two on Y. Then log10 of both limits is
// cached. Example: X 0..100 gives min 10 and logs 2 and 1; Y 0..100 gives min 1 and logs 2 and 0.
void LMyFFTDrawHpLp6dB::CalculateLogMaxMin()
{
    if (FXAxisFormat == TMyAxisFormat::Log) {
        if (FXMax <= 0) FXMax = 10;
        if (FXMin <= 0) FXMin = FXMax * 0.1;
        FLogXMax = std::log10(FXMax);
        FLogXMin = std::log10(FXMin);
    }
    if (FYAxisFormat == TMyAxisFormat::Log) {
        if (FYMax <= 0) FYMax = 10;
        if (FYMin <= 0) FYMin = FYMax * 0.01;
        FLogYMax = std::log10(FYMax);
        FLogYMin = std::log10(FYMin);
    }
}

// Equal limits are widened before their logarithms are taken (a Log axis with equal limits
// would otherwise have a zero span); a repair of a non-positive Log limit can make the two
// equal again, so the pair runs once more then.
void LMyFFTDrawHpLp6dB::SettleLimits()
{
    CompareMaxMin();
    CalculateLogMaxMin();
    // Example: a Log X axis with min 10 and max 0 passes the first check, then the repair sets max
    // to 10, equal to min again. The second pass widens max to 100 and recomputes the logs as 1
    // and 2.
    if (FXMax == FXMin || FYMax == FYMin) {
        CompareMaxMin();
        CalculateLogMaxMin();
    }
}

// Unlike CalculateLogMaxMin, a non-positive max resets the pair to 1..10 whatever min was.
// Otherwise a non-positive min becomes one decade below max on both axes, e.g. max 50 and min -3
// give min 5.
void LMyFFTDrawHpLp6dB::RepairLogLimit(bool xAxis)
{
    double& max = xAxis ? FXMax : FYMax;
    double& min = xAxis ? FXMin : FYMin;
    if (max <= 0) {
        max = 10;
        min = 1;
    } else if (min <= 0) {
        min = max * 0.1;
    }
}

// All four limits are stored before settling, so each check compares the new max with the new min.
void LMyFFTDrawHpLp6dB::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    FXMin = xMin;
    FXMax = xMax;
    FYMin = yMin;
    FYMax = yMax;
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

// Does nothing while X autoscale is off, so hand-set limits stay.
void LMyFFTDrawHpLp6dB::FindXMaxMin()
{
    if (!FXAutoScale) return;
    // Curves without points (or with non-finite points) add nothing to the range.
    bool any = false;
    // With no finite point in any curve the range stays -1..1.
    double lo = -1, hi = 1;
    for (const TPlotListMember& m : FPlotList.Members()) {
        for (double v : m.X) {
            if (!std::isfinite(v)) continue;
            // The first finite value seeds both ends, so the -1..1 defaults never widen the range:
            // points 3 and 7 give 3..7, not -1..7.
            if (!any) lo = hi = v;
            any = true;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    // If every point has the same value, e.g. 4, the range is 4..4, and SettleLimits widens it to
    // 4..5 (linear) or 4..40 (Log).
    FXMin = lo;
    FXMax = hi;
    SettleLimits();
}

void LMyFFTDrawHpLp6dB::FindYMaxMin()
{
    // Same scan as FindXMaxMin, over the Y values.
    if (!FYAutoScale) return;
    bool any = false;
    double lo = -1, hi = 1;
    for (const TPlotListMember& m : FPlotList.Members()) {
        for (double v : m.Y) {
            if (!std::isfinite(v)) continue;
            if (!any) lo = hi = v;
            any = true;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    FYMin = lo;
    FYMax = hi;
    SettleLimits();
}

// --- Property setters ------------------------------------------------------------------------

void LMyFFTDrawHpLp6dB::SetAutoRedraw(bool on)
{
    // Switching on redraws at once, so changes made while it was off show up. Switching off draws
    // nothing.
    FAutoRedraw = on;
    if (on) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisColor(QColor colour)
{
    FAxisColor = colour;
    // Draws the axis even when automatic redraw is off.
    DrawAxis();
}

void LMyFFTDrawHpLp6dB::SetAxisStyle(TMyAxisStyle style)
{
    FAxisStyle = style;
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetXAxisFormat(TMyAxisFormat format)
{
    FXAxisFormat = format;
    // Order: autoscale first rebuilds the range from the data, then a switch to Log repairs
    // non-positive limits, then settling caches the logs. Example: linear -5..20 switched to Log
    // gives min 2 and logs of about 0.30 and 1.30.
    FindXMaxMin();
    if (format == TMyAxisFormat::Log) RepairLogLimit(true);
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetYAxisFormat(TMyAxisFormat format)
{
    FYAxisFormat = format;
    FindYMaxMin();
    if (format == TMyAxisFormat::Log) RepairLogLimit(false);
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetShowXLabel(bool on)
{
    FShowXLabel = on;
    // The page layout is recomputed before the redraw, so the redraw uses bounds that include or
    // leave out the label.
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetShowYLabel(bool on)
{
    FShowYLabel = on;
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetShowXTitle(bool on)
{
    FShowXTitle = on;
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetShowYTitle(bool on)
{
    FShowYTitle = on;
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetShowPlotTitle(bool on)
{
    FShowPlotTitle = on;
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetXLabelFormat(TStringFloatFormat f)
{
    FXLabelFormat = f;
    // Re-applies the current show flag only to get the resize and redraw of SetShowXLabel; the
    // same holds for the precision and digits setters below.
    SetShowXLabel(FShowXLabel);
}

void LMyFFTDrawHpLp6dB::SetXLabelPrecision(int v)
{
    FXLabelPrecision = v;
    SetShowXLabel(FShowXLabel);
}

void LMyFFTDrawHpLp6dB::SetXLabelDigits(int v)
{
    FXLabelDigits = v;
    SetShowXLabel(FShowXLabel);
}

void LMyFFTDrawHpLp6dB::SetYLabelFormat(TStringFloatFormat f)
{
    FYLabelFormat = f;
    // As for X, the current flag is re-applied to resize and redraw.
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawHpLp6dB::SetYLabelPrecision(int v)
{
    FYLabelPrecision = v;
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawHpLp6dB::SetYLabelDigits(int v)
{
    FYLabelDigits = v;
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawHpLp6dB::SetShowCoordinates(bool on)
{
    FShowCoordinates = on;
    // Only when the control can be drawn and redraws automatically: the coordinate page is cleared
    // to the background colour and copied out, then the plots are redrawn.
    if (Drawable() && FAutoRedraw) {
        FMouseCoordPage.Fill(FColor);
        UpdatePaintPage(FMouseCoordPage);
        DrawAllPlots();
    }
}

void LMyFFTDrawHpLp6dB::SetYAutoScale(bool on)
{
    FYAutoScale = on;
    // Switching on rebuilds the range from the data. Switching off keeps the last limits, because
    // FindYMaxMin then returns at once.
    FindYMaxMin();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetXAutoScale(bool on)
{
    FXAutoScale = on;
    FindXMaxMin();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetYLabelScale(double scale)
{
    FYLabelScale = scale;
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetYMax(double v)
{
    FYMax = v;
    // One limit is settled against the other, e.g. YMax set to 3 while YMin is 3 on a linear axis
    // is stored as 4.
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetYMin(double v)
{
    FYMin = v;
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetXMax(double v)
{
    FXMax = v;
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetXMin(double v)
{
    FXMin = v;
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetPointSize(int size)
{
    // Kept in 1..10: 0 becomes 1 and 25 becomes 10.
    FPointSize = std::clamp(size, 1, 10);
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetShowVertGrid(bool on)
{
    FShowVertGrid = on;
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetShowHorzGrid(bool on)
{
    FShowHorzGrid = on;
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetShowVertTicks(bool on)
{
    FShowVertTicks = on;
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetShowHorzTicks(bool on)
{
    FShowHorzTicks = on;
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetGridColor(QColor colour)
{
    FGridColor = colour;
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetVertTickLength(int v)
{
    // std::max keeps the upper bound at 0 or more, since std::clamp needs low not above high; the
    // length is kept between 0 and the control height.
    FVertTickLength = std::clamp(v, 0, std::max(0, height()));
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetHorzTickLength(int v)
{
    FHorzTickLength = std::clamp(v, 0, std::max(0, width()));
    if (FAutoRedraw) DrawAllPlots();
}

void LMyFFTDrawHpLp6dB::SetNumHorzGrid(int v)
{
    // Negative grid counts are stored as 0.
    FNumHorzGrid = std::max(v, 0);
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetNumVertGrid(int v)
{
    FNumVertGrid = std::max(v, 0);
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetXTitle(const QString& text)
{
    FXTitle = text;
    if (FAutoRedraw) DrawTitles();
}

void LMyFFTDrawHpLp6dB::SetPlotTitle(const QString& text)
{
    FPlotTitle = text;
    if (FAutoRedraw) DrawTitles();
}

void LMyFFTDrawHpLp6dB::SetYTitle(const QString& text)
{
    FYTitle = text;
    // Unlike the X and plot titles, the Y title recomputes the page layout before drawing.
    ResizePaintPage();
    if (FAutoRedraw) DrawTitles();
}

void LMyFFTDrawHpLp6dB::SetYLabel(const QString& text)
{
    FYLabel = text;
    ResizePaintPage();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetPlotTitleFont(const PixelFont& font)
{
    FPlotTitleFont = font;
    // The font is stored and also handed to the canvas of the page that draws that text, before
    // the layout is recomputed.
    FPlotTitlePage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisTitleFont(const PixelFont& font)
{
    FAxisTitleFont = font;
    FXTitlePage.AssignFont(font);
    FYTitlePage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisLabelFont(const PixelFont& font)
{
    FAxisLabelFont = font;
    FXLabelPage.AssignFont(font);
    FYLabelPage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetMouseCoordFont(const PixelFont& font)
{
    FMouseCoordFont = font;
    FMouseCoordPage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetColor(QColor colour)
{
    FColor = colour;
    // Does not check automatic redraw: update() always schedules a repaint, and the cleared flag
    // makes that repaint draw everything again.
    screenCopied = false;  // the window system's repaint draws everything in the new colour
    update();
}

// Tells listeners this control changed by emitting changed with the control itself.
void LMyFFTDrawHpLp6dB::Change() { emit changed(this); }

}  // namespace kt58
