/*
 * Builds the response plot control with its default look, and keeps its eight off-screen pages and
 * screen image holding pixels only while the control can be seen. It also takes curve, marker and
 * band data from the curve model. Construction sets the defaults first; Initialize then empties
 * the curve list, zero-sizes the pages, sets the fonts and settles the limits. The copy
 * constructor then copies a source control in. Every curve change goes through the x/y FFTDraw
 * overload, which stores the curve by id in FPlotList, recomputes both extents and, under
 * FAutoRedraw, redraws. Markers and the selected band are kept in per-index arrays and fields that
 * the painting code reads later.
 */
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

// QColor(r, g, b) is opaque, so a model colour always arrives with full alpha.
QColor ToQColor(PlotView::Colour c) { return QColor(c.r, c.g, c.b); }

constexpr QColor AxisGreen(0, 140, 0);   // 35840
constexpr QColor GridGreen(0, 72, 0);    // 18432

}  // namespace

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(QWidget* parent) : QWidget(parent)
{
    // Qt does not erase the background before paintEvent, so the control must cover every pixel
    // itself from its screen image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    WatchPageDemand();
    SetProperties();
    Initialize();
}

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB& source, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    WatchPageDemand();
    SetProperties();
    Initialize();
    // The control is first built with its own defaults; AssignPlot then replaces curves and
    // properties with the source's.
    AssignPlot(source);
}

LMyFFTDrawHpLp6dB::~LMyFFTDrawHpLp6dB() { CleanUp(); }

void LMyFFTDrawHpLp6dB::SetProperties()
{
    resize(500, 250);
    FAutoRedraw = true;
    FAxisColor = AxisGreen;
    FAxisStyle = TMyAxisStyle::CenteredBox;
    FXAxisFormat = FYAxisFormat = TMyAxisFormat::Linear;
    FShowXLabel = FShowYLabel = true;
    FYAutoScale = FXAutoScale = true;
    FYLabelScale = 1.0;
    FYMax = 18.0;
    FYMin = -18.0;
    FXMax = 4130.0;
    FXMin = 1030.0;
    FShowCoordinates = true;
    FYLabelPrecision = 5;
    FXLabelPrecision = 4;
    FXLabelDigits = FYLabelDigits = 4;
    FYLabelFormat = FXLabelFormat = TStringFloatFormat::sffGeneral;
    FPointSize = 2;
    FMouseControl = true;
    FShowVertGrid = FShowHorzGrid = true;
    FShowVertTicks = FShowHorzTicks = true;
    FVertTickLength = FHorzTickLength = 0;
    FNumVertGrid = 10;
    FNumHorzGrid = 11;
    FGridColor = GridGreen;
    FShowXTitle = FShowYTitle = FShowPlotTitle = false;
    FXTitle = QStringLiteral("Frequency ");
    FYTitle = QStringLiteral("dB");
    FYLabel = QStringLiteral("dB");
    FPlotTitle = QStringLiteral("Frequency Response");
    FFFTNumber = TFFTNumber::n4096;
    FSampleRate = TSampleRate::n48000;
    FColor = Qt::black;
    FLastWidth = FLastHeight = 0;
    FMouseX = FMouseY = 0.0;
    FLeftDrag = FAltDrag = FCtrlDrag = false;
    FLineVisible = false;
    FCurveDisplay = false;
    FText.clear();
}

void LMyFFTDrawHpLp6dB::Initialize()
{
    FPlotList.Clear();
    // Every page starts with zero bounds until the control is laid out.
    for (TPaintPage* page : Pages()) page->SetBounds(0, 0, 0, 0);
    // The four fonts share one default and differ only in colour.
    FPlotTitleFont = PixelFont();
    FPlotTitleFont.color = Qt::green;  // clLime
    FAxisTitleFont = PixelFont();
    FAxisTitleFont.color = Qt::green;
    FAxisLabelFont = PixelFont();
    FAxisLabelFont.color = Qt::yellow;
    FMouseCoordFont = PixelFont();
    FMouseCoordFont.color = Qt::green;
    SettleLimits();
    // During construction the widget is not yet visible, so the pages start not live; showEvent or
    // a demand hook makes them live later.
    SetPagesLive(isVisible());
}

std::array<TPaintPage*, 8> LMyFFTDrawHpLp6dB::Pages()
{
    return {&FPlotPage, &FXLabelPage, &FYLabelPage, &FPlotTitlePage, &FXTitlePage, &FYTitlePage, &FRightPage,
            &FMouseCoordPage};
}

void LMyFFTDrawHpLp6dB::WatchPageDemand()
{
    // Drawn on while not live: the pages are made unless the view sits on a hidden page of its
    // window (a window not shown yet, as under a headless run, still gets its pictures).
    for (TPaintPage* page : Pages()) page->SetDemand([this] {
        // Capturing this holds because the pages are members and go away with the control.
        if (isVisibleTo(window())) SetPagesLive(true);
    });
}

void LMyFFTDrawHpLp6dB::SetPagesLive(bool live)
{
    for (TPaintPage* page : Pages()) page->SetLive(live);
    if (!live) {
        // A null image gives its pixels back; no page copy can be pending on it, so screenCopied
        // is cleared too.
        screen = QImage();
        screenCopied = false;
        return;
    }
    // A 0×250 control still gets a valid 1×250 image.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    // The image is rebuilt only when the size changed; an image of the same size keeps its old
    // pixels until the full repaint covers them.
    if (screen.size() != wanted) {
        screen = QImage(wanted, QImage::Format_RGB32);
        screen.fill(FColor);
    }
    // What was drawn meanwhile went nowhere: the next paint draws every page again.
    repaintAll = true;
}

void LMyFFTDrawHpLp6dB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A non-null screen means the pages are already live, for example after a spontaneous hide or
    // a demand hook, so showing neither reallocates nor forces a full repaint.
    if (!screen.isNull()) return;
    SetPagesLive(true);
}

void LMyFFTDrawHpLp6dB::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window keeps its pictures; a hidden page gives its memory back.
    if (event->spontaneous()) return;
    SetPagesLive(false);
}

void LMyFFTDrawHpLp6dB::CleanUp()
{
    FPlotList.Clear();
    // Drops the curves and any rubber-band rectangle; the destructor and AssignPlot both start
    // from here.
    FZoomRect.reset();
}

// --- Curve model interface ------------------------------------------------------------------

bool LMyFFTDrawHpLp6dB::FFTDraw(const double* y, int count, int id, Colour colour, int style)
{
    // A null y gives an empty curve and a negative count counts as 0; point i stands at x = i, so
    // count 3 gives x 0, 1, 2.
    const int n = y ? std::max(count, 0) : 0;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[std::size_t(i)] = i;
    return FFTDraw(x.data(), y, n, id, ToQColor(colour), style);
}

bool LMyFFTDrawHpLp6dB::FFTDraw(const double* y, int count, double x0, double x1, int id, QColor colour,
                                TMyPlotStyle style)
{
    const int n = y ? std::max(count, 0) : 0;
    // One point has no step; it stands at x0.
    const double step = n > 1 ? (x1 - x0) / (n - 1) : 0.0;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[std::size_t(i)] = x0 + i * step;
    return FFTDraw(x.data(), y, n, id, colour, style);
}

bool LMyFFTDrawHpLp6dB::FFTDraw(const double* x, const double* y, int count, int id, QColor colour,
                                TMyPlotStyle style)
{
    // AddOrReplace reports whether the id was already present, and that is what the caller gets
    // back.
    const bool existed = FPlotList.AddOrReplace(x, y, count, id, colour, style);
    FindXMaxMin();
    FindYMaxMin();
    // With FAutoRedraw off, nothing is drawn until a later Redraw.
    if (FAutoRedraw) DrawPlotsAndLabelsNoUpdate();
    return existed;
}

bool LMyFFTDrawHpLp6dB::RemovePlot(int id)
{
    // An unknown id changes nothing and redraws nothing.
    if (!FPlotList.Remove(id)) return false;
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw) DrawPlotsAndLabelsNoUpdate();
    return true;
}

void LMyFFTDrawHpLp6dB::DrawBlock(double y, double x, Colour colour, int index, bool hidden, int kind)
{
    // Indexes outside 0..49 are ignored without notice.
    if (index < 0 || index >= BlockCount) return;
    const auto i = std::size_t(index);
    FBlockX[i] = x;
    FBlockY[i] = y;
    FBlockColor[i] = ToQColor(colour);
    // The axis position is stored in FBlockX/FBlockY; the page position is mapped from the current
    // limits.
    const double sx = ScreenX(x);
    const double sy = ScreenY(y);
    SetBlockPosition(sx, sy, index);
    FPlotPage.Canvas().SetPenWidth(1);
    DrawMarkerShape(kind, index, sx, sy);
    // These flags are written after DrawMarkerShape, so anything it reads from them is still the
    // previous call's values.
    FBlockKind[i] = kind;
    FBlockHidden[i] = hidden;
    FBlockDrawn[i] = true;
}

void LMyFFTDrawHpLp6dB::SetBlockParameter(int index, double freq, double gain, double q, int type)
{
    // Only stores the values and draws nothing.
    if (index < 0 || index >= BlockCount) return;
    const auto i = std::size_t(index);
    FBlockFreq[i] = freq;
    FBlockGain[i] = gain;
    FBlockQ[i] = q;
    FBlockType[i] = type;
}

void LMyFFTDrawHpLp6dB::DrawParam(int type, double gain, double x, float freq, double q, Colour colour)
{
    FParamType = type;
    FParamGain = gain;
    FParamX = x;
    FParamFreq = freq;
    FParamQ = q;
    FParamColor = ToQColor(colour);
    // The selected band's values are stored first, then drawn with the converted colour.
    ShowParam(type, gain, x, freq, q, FParamColor);
}

// Only sets the flag; nothing is repainted here.
void LMyFFTDrawHpLp6dB::SetCurveDisplay(bool on) { FCurveDisplay = on; }

// --- Curve accessors -------------------------------------------------------------------------

bool LMyFFTDrawHpLp6dB::SetPlotColor(QColor colour, int id)
{
    TPlotListMember* m = FPlotList.Find(id);
    if (!m) return false;
    m->Color = colour;
    // The curve is drawn over itself and the screen is refreshed whether or not FAutoRedraw is on,
    // unlike SetPlotStyle.
    DrawOnePlot(*m);
    RedrawScreen();
    return true;
}

bool LMyFFTDrawHpLp6dB::SetPlotStyle(TMyPlotStyle style, int id)
{
    TPlotListMember* m = FPlotList.Find(id);
    if (!m) return false;
    m->Style = style;
    if (FAutoRedraw) DrawAllPlots();
    return true;
}

bool LMyFFTDrawHpLp6dB::GetPlotStyle(TMyPlotStyle& style, int id) const
{
    const TPlotListMember* m = FPlotList.Find(id);
    // The output argument is left untouched when the id is unknown.
    if (m) style = m->Style;
    return m != nullptr;
}

bool LMyFFTDrawHpLp6dB::GetPlotColor(QColor& colour, int id) const
{
    const TPlotListMember* m = FPlotList.Find(id);
    if (m) colour = m->Color;
    return m != nullptr;
}

bool LMyFFTDrawHpLp6dB::GetPlotNumPoints(int& count, int id) const
{
    const TPlotListMember* m = FPlotList.Find(id);
    if (m) count = m->NumPoints();
    return m != nullptr;
}

bool LMyFFTDrawHpLp6dB::GetPlotX(std::vector<double>& x, int id) const
{
    const TPlotListMember* m = FPlotList.Find(id);
    if (m) x = m->X;
    return m != nullptr;
}

bool LMyFFTDrawHpLp6dB::GetPlotY(std::vector<double>& y, int id) const
{
    const TPlotListMember* m = FPlotList.Find(id);
    if (m) y = m->Y;
    return m != nullptr;
}

void LMyFFTDrawHpLp6dB::AssignPlot(const LMyFFTDrawHpLp6dB& source)
{
    // CleanUp and Initialize return the control to its empty state before the source's curves and
    // properties come in.
    CleanUp();
    Initialize();
    FPlotList = source.FPlotList.ReversedCopy();
    // Properties are copied before the extents are recomputed and the pages resized.
    AssignPlotProperties(source);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AssignPlotData(const LMyFFTDrawHpLp6dB& source)
{
    // Replaces the curves but keeps this control's own properties.
    FPlotList = source.FPlotList.ReversedCopy();
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AppendPlotData(const LMyFFTDrawHpLp6dB& source)
{
    // Adds the source's curves to the ones already here.
    FPlotList.Append(source.FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AssignPlotProperties(const LMyFFTDrawHpLp6dB& s)
{
    // Background colour, sample rate and mouse state are not among the copied properties.
    FAutoRedraw = s.FAutoRedraw;
    FAxisColor = s.FAxisColor;
    FAxisStyle = s.FAxisStyle;
    FXAxisFormat = s.FXAxisFormat;
    FYAxisFormat = s.FYAxisFormat;
    FShowXLabel = s.FShowXLabel;
    FShowYLabel = s.FShowYLabel;
    FShowCoordinates = s.FShowCoordinates;
    FXAutoScale = s.FXAutoScale;
    FYAutoScale = s.FYAutoScale;
    FYLabelScale = s.FYLabelScale;
    FYMax = s.FYMax;
    FYMin = s.FYMin;
    FXMax = s.FXMax;
    FXMin = s.FXMin;
    FXLabelPrecision = s.FXLabelPrecision;
    FYLabelPrecision = s.FYLabelPrecision;
    FXLabelDigits = s.FXLabelDigits;
    FYLabelDigits = s.FYLabelDigits;
    FXLabelFormat = s.FXLabelFormat;
    FYLabelFormat = s.FYLabelFormat;
    FPointSize = s.FPointSize;
    FShowHorzGrid = s.FShowHorzGrid;
    FShowVertGrid = s.FShowVertGrid;
    FShowHorzTicks = s.FShowHorzTicks;
    FShowVertTicks = s.FShowVertTicks;
    FHorzTickLength = s.FHorzTickLength;
    FVertTickLength = s.FVertTickLength;
    FNumHorzGrid = s.FNumHorzGrid;
    FNumVertGrid = s.FNumVertGrid;
    FGridColor = s.FGridColor;
    FMouseControl = s.FMouseControl;
    FShowXTitle = s.FShowXTitle;
    FShowYTitle = s.FShowYTitle;
    FShowPlotTitle = s.FShowPlotTitle;
    FXTitle = s.FXTitle;
    FYTitle = s.FYTitle;
    FYLabel = s.FYLabel;
    FPlotTitle = s.FPlotTitle;
    FPlotTitleFont = s.FPlotTitleFont;
    FAxisTitleFont = s.FAxisTitleFont;
    FAxisLabelFont = s.FAxisLabelFont;
    FMouseCoordFont = s.FMouseCoordFont;
    FFFTNumber = s.FFFTNumber;
    // Runs only once every limit and axis format has been copied.
    SettleLimits();
    if (FAutoRedraw) Redraw();
}

}  // namespace kt58
