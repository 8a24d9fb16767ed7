// Curve drawing, page layout, page copies to the screen and repaint of the plot control.
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include "platform/PixelMath.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace kt58 {

namespace {

// The widest of the 201 texts prefix + fmt(pi x 10^i), i = -100..100, in the canvas's font:
// the room the layout keeps for any number the labels or the readout can show. Every view of
// the window asks it for the same few fonts and formats at each layout, so the answers are kept.
int WidestNumber(const PixelPainter& canvas, const PlotText::NumberFormat& fmt, const QString& prefix)
{
    const PixelFont& f = canvas.Font();
    using Key = std::tuple<QString, int, bool, bool, int, int, int, QString>;
    static std::map<Key, int> known;
    const Key key{f.name, f.height, f.bold, f.italic, int(fmt.format), fmt.precision, fmt.digits, prefix};
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    int widest = 0;
    for (int i = -100; i <= 100; ++i)
        widest = std::max(widest, canvas.TextWidth(prefix + fmt(std::numbers::pi * std::pow(10.0, i))));
    known.emplace(key, widest);
    return widest;
}

}  // namespace

void LMyFFTDrawHpLp6dB::DrawOnePlot(const TPlotListMember& m)
{
    if (!Drawable()) return;
    PixelPainter& c = FPlotPage.Canvas();
    const int w = FPlotPage.Width();
    const int h = FPlotPage.Height();
    c.SetPenWidth(2);
    c.SetPenColor(m.Color);
    c.SetBrushColor(m.Style == 1 || m.Style == 3 ? m.Color : FColor);
    const int n = m.NumPoints();
    if (n == 0) return;

    auto pixel = [&](int i) {
        return QPoint(TruncPixel(FFTScreenX(m.X[std::size_t(i)])), TruncPixel(FFTScreenY(m.Y[std::size_t(i)])));
    };
    if (m.Style == 0 && !FPlotPage.IsLive()) {
        // Nothing to draw on: a polyline leaves the pen at its last point, near or far.
        const QPoint last = pixel(n - 1);
        c.MoveTo(last.x(), last.y());
        return;
    }
    const QPoint first = pixel(0);
    c.MoveTo(first.x(), first.y());
    // Style 0 is a run of LineTo calls; collecting the run lets the canvas draw it at once.
    std::vector<QPoint> run;
    run.reserve(std::size_t(n));
    auto flush = [&] {
        c.PolylineTo(run);
        run.clear();
    };
    const int p = FPointSize;
    // Points far off the page are left out: the pen only moves there, breaking the line.
    const std::int64_t w64 = w, h64 = h;
    for (int i = 0; i < n; ++i) {
        const QPoint q = pixel(i);
        if (q.x() < -2 * w64 || q.x() >= 3 * w64 || q.y() < -2 * h64 || q.y() >= 3 * h64) {
            flush();
            c.MoveTo(q.x(), q.y());
            continue;
        }
        switch (m.Style) {
        case 0: run.push_back(q); break;
        case 1:
        case 2: c.Rectangle(q.x() - p, q.y() - p, q.x() + p, q.y() + p); break;
        case 3:
        case 4:
            c.LineTo(q.x(), q.y());
            c.Rectangle(q.x() - p, q.y() - p, q.x() + p, q.y() + p);
            c.MoveTo(q.x(), q.y());
            break;
        default: break;
        }
    }
    flush();
    c.SetPenWidth(2);
}

void LMyFFTDrawHpLp6dB::DrawAllPlots()
{
    if (!Drawable()) return;
    FPlotPage.Fill(FColor);
    DrawGrid();
    DrawTicks();
    DrawAxis();
    for (const TPlotListMember& m : FPlotList.Members()) DrawOnePlot(m);
}

void LMyFFTDrawHpLp6dB::DrawPlotsAndLabelsNoUpdate()
{
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
}

void LMyFFTDrawHpLp6dB::DrawPlotsAndLabels()
{
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
    UpdatePaintPage(FPlotPage);
}

void LMyFFTDrawHpLp6dB::Redraw()
{
    DrawPlotsAndLabels();
    DrawTitles();
}

void LMyFFTDrawHpLp6dB::RedrawScreen()
{
    if (FShowXLabel) UpdatePaintPage(FXLabelPage);
    if (FShowXTitle) UpdatePaintPage(FXTitlePage);
    if (FShowYLabel) UpdatePaintPage(FYLabelPage);
    if (FShowYTitle) UpdatePaintPage(FYTitlePage);
    if (FShowPlotTitle) UpdatePaintPage(FPlotTitlePage);
    UpdatePaintPage(FRightPage);
    UpdatePaintPage(FPlotPage);
}

void LMyFFTDrawHpLp6dB::OverlayPass()
{
    ++overlayPasses;
    BlockPaint();
    if (FLineVisible) LinePaint();
    TextPaint();
    CuveDisplayPaint();
}

void LMyFFTDrawHpLp6dB::UpdatePaintPage(TPaintPage& page)
{
    OverlayPass();
    CopyToScreen(page);
}

void LMyFFTDrawHpLp6dB::CopyToScreen(const TPaintPage& constPage)
{
    auto& page = const_cast<TPaintPage&>(constPage);
    const QImage& bitmap = page.Bitmap();
    if (bitmap.isNull() || screen.isNull()) return;
    const QRect dest = page.DestRect();
    {
        QPainter p(&screen);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(dest.topLeft(), bitmap);
    }
    ShowScreen(dest);
}

void LMyFFTDrawHpLp6dB::ShowScreen(const QRect& rect)
{
    if (painting) return;  // the paint event under way shows it
    screenCopied = true;
    update(rect);
}

void LMyFFTDrawHpLp6dB::ResizePaintPage()
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int W = width();
        const int H = height();
        int left = -30, yTitleRight = 0, top = 0, bottom = H, xTitleTop = H;
        if (FShowXLabel) {
            FXLabelPage.AssignFont(FAxisLabelFont);
            const QString text = XFormat()(FXMin);
            bottom = TruncPixel(bottom - 1.2 * FXLabelPage.Canvas().TextHeight(text));
        }
        if (FShowXTitle) {
            FXTitlePage.AssignFont(FAxisTitleFont);
            const int th = FXTitlePage.Canvas().TextHeight(FXTitle);
            bottom -= 2 * th;
            xTitleTop -= 2 * th;
        }
        if (FShowYLabel) {
            FYLabelPage.AssignFont(FAxisLabelFont);
            // Room for the widest number the label formats can produce.
            const PlotText::NumberFormat widest{FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                                                std::max(FXLabelDigits, FYLabelDigits)};
            left += WidestNumber(FYLabelPage.Canvas(), widest, QString()) + 4;
        }
        if (FShowYTitle) {
            FYTitlePage.AssignFont(FAxisTitleFont);
            const int th = FYTitlePage.Canvas().TextHeight(FYTitle);
            left += 2 * th;
            yTitleRight = 2 * th;
        }
        if (FShowPlotTitle) {
            FPlotTitlePage.AssignFont(FPlotTitleFont);
            top = 2 * FPlotTitlePage.Canvas().TextHeight(FPlotTitle);
        } else {
            top = 10;
        }
        if (FShowCoordinates) {
            FMouseCoordPage.AssignFont(FMouseCoordFont);
            PixelPainter& c = FMouseCoordPage.Canvas();
            const int cw = WidestNumber(c, YFormat(), QStringLiteral("x = "));
            const int ch = 2 * c.TextHeight(QStringLiteral("x = ")) + 10;
            FMouseCoordPage.SetBounds(W - cw - 5, top + 4, W - 5, top + ch + 2);
        }
        if (top < bottom && left < W) {
            FPlotPage.SetBounds(left, top, W - RightStripWidth, bottom);
            FXLabelPage.SetBounds(left, bottom, W - RightStripWidth, xTitleTop);
            FXTitlePage.SetBounds(left, xTitleTop, W - RightStripWidth, H);
            FYLabelPage.SetBounds(yTitleRight, top, left, H);
            FYTitlePage.SetBounds(0, top, yTitleRight, H);
            FPlotTitlePage.SetBounds(0, 0, W - RightStripWidth, top);
            FRightPage.SetBounds(W - RightStripWidth, 0, W, H);
        }
        // Out of room: the strips that take it go for good, and the layout starts again. A
        // control too low even without them keeps what it has.
        if (top > bottom && (FShowPlotTitle || FShowXLabel || FShowXTitle)) {
            FShowPlotTitle = FShowXLabel = FShowXTitle = false;
            continue;
        }
        if (left > W && (FShowYLabel || FShowYTitle)) {
            FShowYLabel = FShowYTitle = false;
            continue;
        }
        break;
    }
    for (int j = 0; j < BlockCount; ++j)
        SetBlockPosition(ScreenX(FBlockX[std::size_t(j)]), ScreenY(FBlockY[std::size_t(j)]), j);
}

void LMyFFTDrawHpLp6dB::ClearPlot()
{
    if (FShowXLabel) FXLabelPage.Fill(FColor);
    if (FShowXTitle) FXTitlePage.Fill(FColor);
    if (FShowYLabel) FYLabelPage.Fill(FColor);
    if (FShowYTitle) FYTitlePage.Fill(FColor);
    if (FShowPlotTitle) FPlotTitlePage.Fill(FColor);
    FRightPage.Fill(FColor);
    FPlotPage.Fill(FColor);
}

bool LMyFFTDrawHpLp6dB::SetPlotWidth(int width)
{
    FPlotPage.SetBitmapWidth(width);
    return true;
}

void LMyFFTDrawHpLp6dB::Paint()
{
    if (width() != FLastWidth || height() != FLastHeight) {
        FLastWidth = width();
        FLastHeight = height();
        ResizePaintPage();
    }
    Redraw();
    OverlayPass();
}

void LMyFFTDrawHpLp6dB::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (screen.isNull()) return;  // made at the right size once the view is shown
    const QSize size = event->size().expandedTo(QSize(1, 1));
    if (screen.size() == size) return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(FColor);
    if (!screen.isNull()) {
        QPainter p(&resized);
        p.drawImage(QPoint(0, 0), screen);
    }
    screen = std::move(resized);
}

void LMyFFTDrawHpLp6dB::paintEvent(QPaintEvent* event)
{
    // Painted without being shown (rendered into an image): the pages are needed now.
    if (screen.isNull()) SetPagesLive(true);
    // Page copies only need showing; any other repaint (first show, resize, exposure) runs the
    // control's full repaint, as the window system's paint message did.
    if (repaintAll || !screenCopied || width() != FLastWidth || height() != FLastHeight) {
        painting = true;
        Paint();
        painting = false;
    }
    repaintAll = false;
    screenCopied = false;
    QPainter p(this);
    p.drawImage(event->rect(), screen, event->rect());
}

}  // namespace kt58
