// Pan, zoom, rubber band and coordinate readout of the plot control.
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace kt58 {

// Qt reports the buttons held at the time of the event, so on a release the button just let go is
// absent from the set.
LMyFFTDrawHpLp6dB::TShiftState LMyFFTDrawHpLp6dB::ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// The widget's own mouse handling only raises the events; hosts decide what a drag does.
void LMyFFTDrawHpLp6dB::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void LMyFFTDrawHpLp6dB::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMove(ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void LMyFFTDrawHpLp6dB::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), ShiftOf(event->modifiers(), event->buttons()), p.x(), p.y());
}

void LMyFFTDrawHpLp6dB::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, then dblClick is emitted without any coordinates.
    QWidget::mouseDoubleClickEvent(event);
    emit dblClick();
}

// The rubber band inverts the screen under its dotted outline, so drawing it twice erases it.
void LMyFFTDrawHpLp6dB::DrawRubberBand()
{
    // Nothing is drawn when there is no band or no screen image yet.
    if (!FZoomRect || screen.isNull()) return;
    const QRect& r = *FZoomRect;
    PixelPainter c(&screen);
    c.SetBrushStyle(PixelPainter::BrushStyle::Clear);
    c.SetPenColor(Qt::black);
    c.SetPenStyle(PixelPainter::PenStyle::Dot);
    c.SetPenMode(PixelPainter::PenMode::Not);
    c.Rectangle(r.left(), r.top(), r.right(), r.bottom());
    c.End();
    // normalized() orders the corners, and the 1-pixel margin makes sure the outline's edge pixels
    // are shown.
    ShowScreen(QRect(r.topLeft(), r.bottomRight()).normalized().adjusted(-1, -1, 1, 1));
}

void LMyFFTDrawHpLp6dB::MouseDown1(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    emit mouseDown(button, shift, x, y);
    if (button == Qt::LeftButton) {
        // The combinations must match exactly, so for example Shift with the left button starts a
        // plain left drag.
        if (shift == TShiftState(ssAlt | ssLeft) || shift == TShiftState(ssAlt | ssRight)) FAltDrag = true;
        else if (shift == TShiftState(ssCtrl | ssLeft)) FCtrlDrag = true;
        else FLeftDrag = true;
    }
    if (FCtrlDrag && FMouseControl) {
        DrawRubberBand();  // a band under way restarts here; its old outline goes first
        // The band starts as a 2-pixel square anchored at the press point, so it is visible at
        // once.
        FZoomRect = QRect(QPoint(x, y), QPoint(x + 2, y + 2));
        FRectX = x;
        FRectY = y;
        DrawRubberBand();
    }
    // This point is the reference for MouseMove1's next delta.
    FDownX = x;
    FDownY = y;
}

void LMyFFTDrawHpLp6dB::SetAxesAndRedraw(double xMin, double xMax, double yMin, double yMax)
{
    SetXYMinMax(xMin, xMax, yMin, yMax);
    // With AutoRedraw the limits' setter has redrawn already.
    if (!FAutoRedraw) {
        DrawAllPlots();
        DrawXAxisLabels();
        DrawYAxisLabels();
    }
}

void LMyFFTDrawHpLp6dB::MouseMove1(TShiftState shift, int x, int y)
{
    emit mouseMove(shift, x, y);
    // The deltas are measured from the previous move, not from the press, because FDownX and
    // FDownY are updated on every move.
    const int dx = x - FDownX;
    const int dy = y - FDownY;
    FDownX = x;
    FDownY = y;
    const int w = FPlotPage.Width();
    const int h = FPlotPage.Height();
    // Without a plot area there is nothing to map a movement onto.
    if (w == 0 || h == 0) return;

    const AxisRange xr = XRange();
    const AxisRange yr = YRange();
    // Delta turns a pixel step into axis units. The pow(10, ...) uses below treat the result as
    // decades on a log axis.
    const double dX = xr.Delta(dx, w);
    const double dY = yr.Delta(dy, h);
    const bool logX = FXAxisFormat == TMyAxisFormat::Log;
    const bool logY = FYAxisFormat == TMyAxisFormat::Log;
    if (FMouseControl) {
        if (FLeftDrag) {
            // A left drag pans: both limits shift by the same amount, or the same factor on a log
            // axis, so the span is kept. For example, x 0..100 with dX = 5 becomes -5..95.
            const double yMin = logY ? FYMin * std::pow(10.0, dY) : FYMin + dY;
            const double yMax = logY ? FYMax * std::pow(10.0, dY) : FYMax + dY;
            const double xMin = logX ? FXMin / std::pow(10.0, dX) : FXMin - dX;
            const double xMax = logX ? FXMax / std::pow(10.0, dX) : FXMax - dX;
            SetAxesAndRedraw(xMin, xMax, yMin, yMax);
        }
        if (FAltDrag) {
            // An Alt drag moves the two limits in opposite directions, which changes the span. For
            // example, x 0..100 with dX = 5 becomes 5..95, and the y span grows by 2 dY.
            const double yMin = logY ? FYMin / std::pow(10.0, dY) : FYMin - dY;
            const double yMax = logY ? FYMax * std::pow(10.0, dY) : FYMax + dY;
            const double xMin = logX ? FXMin * std::pow(10.0, dX) : FXMin + dX;
            const double xMax = logX ? FXMax / std::pow(10.0, dX) : FXMax - dX;
            SetAxesAndRedraw(xMin, xMax, yMin, yMax);
        }
        if (FCtrlDrag) {
            // The old outline is erased by redrawing it. The new rectangle is then built from the
            // anchor and the current point in either direction, and drawn.
            DrawRubberBand();
            const int left = std::min(FRectX, x);
            const int top = std::min(FRectY, y);
            FZoomRect = QRect(QPoint(left, top), QPoint(left + std::abs(x - FRectX), top + std::abs(y - FRectY)));
            DrawRubberBand();
        }
    }
    // The plot coordinates under the cursor are kept on every move, but the readout is drawn only
    // when no pan or zoom drag is redrawing the plot.
    FMouseX = PlotX(x);
    FMouseY = PlotY(y);
    if (!FLeftDrag && !FAltDrag) DrawMouseCoord();
}

void LMyFFTDrawHpLp6dB::MouseUp1(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    emit mouseUp(button, shift, x, y);
    FLeftDrag = false;
    FAltDrag = false;
    // The band is erased and dropped before zooming. Page rows grow downward, so the band's bottom
    // edge gives the new y minimum.
    if (FZoomRect) {
        DrawRubberBand();
        const QRect r = *FZoomRect;
        FZoomRect.reset();
        // A band may only zoom onto a plot area that exists.
        if (FCtrlDrag && FMouseControl && FPlotPage.Width() > 0 && FPlotPage.Height() > 0)
            SetXYMinMax(PlotX(r.left()), PlotX(r.right()), PlotY(r.bottom()), PlotY(r.top()));
    }
    // FCtrlDrag is cleared only after the zoom check above has read it.
    FCtrlDrag = false;
}

void LMyFFTDrawHpLp6dB::DblClick1()
{
    emit dblClick();
    if (!FMouseControl) return;
    // FindYMaxMin and FindXMaxMin both run before the single DrawPlotsAndLabels, which also copies
    // the plot page to the screen.
    FindYMaxMin();
    FindXMaxMin();
    DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::DrawMouseCoord()
{
    // The readout needs the show flag and a drawable control, and it always refills the page
    // before writing.
    if (!FShowCoordinates || !Drawable()) return;
    FMouseCoordPage.AssignFont(FMouseCoordFont);
    FMouseCoordPage.Fill(FColor);
    PixelPainter& c = FMouseCoordPage.Canvas();
    c.TextOut(0, 0, QStringLiteral("x = ") + XFormat()(FMouseX));
    const QString second = QStringLiteral("y = ") + YFormat()(FMouseY);
    // The y line is placed one text height plus 3 pixels below the x line.
    c.TextOut(0, c.TextHeight(second) + 3, second);
    UpdatePaintPage(FMouseCoordPage);
}

}  // namespace kt58
