#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

QColor ToQColor(PlotView::Colour c) { return QColor(c.r, c.g, c.b); }

constexpr QColor AxisGreen(0, 140, 0);   // 35840
constexpr QColor GridGreen(0, 72, 0);    // 18432

}  // namespace

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetProperties();
    Initialize();
}

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB& source, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetProperties();
    Initialize();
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
    for (TPaintPage* page : {&FPlotPage, &FXLabelPage, &FYLabelPage, &FPlotTitlePage, &FXTitlePage,
                             &FYTitlePage, &FRightPage, &FMouseCoordPage})
        page->SetBounds(0, 0, 0, 0);
    FPlotTitleFont = GdiFont();
    FPlotTitleFont.color = Qt::green;  // clLime
    FAxisTitleFont = GdiFont();
    FAxisTitleFont.color = Qt::green;
    FAxisLabelFont = GdiFont();
    FAxisLabelFont.color = Qt::yellow;
    FMouseCoordFont = GdiFont();
    FMouseCoordFont.color = Qt::green;
    SettleLimits();
    if (screen.size() != size()) {
        screen = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        screen.fill(FColor);
    }
}

void LMyFFTDrawHpLp6dB::CleanUp()
{
    FPlotList.Clear();
    FZoomRect.reset();
}

// --- Curve model interface ------------------------------------------------------------------

bool LMyFFTDrawHpLp6dB::FFTDraw(const double* y, int count, int id, Colour colour, int style)
{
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
    const bool existed = FPlotList.AddOrReplace(x, y, count, id, colour, style);
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw) DrawPlotsAndLabelsNoUpdate();
    return existed;
}

bool LMyFFTDrawHpLp6dB::RemovePlot(int id)
{
    if (!FPlotList.Remove(id)) return false;
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw) DrawPlotsAndLabelsNoUpdate();
    return true;
}

void LMyFFTDrawHpLp6dB::DrawBlock(double y, double x, Colour colour, int index, bool hidden, int kind)
{
    if (index < 0 || index >= BlockCount) return;
    const auto i = std::size_t(index);
    FBlockX[i] = x;
    FBlockY[i] = y;
    FBlockColor[i] = ToQColor(colour);
    const double sx = ScreenX(x);
    const double sy = ScreenY(y);
    SetBlockPosition(sx, sy, index);
    FPlotPage.Canvas().SetPenWidth(1);
    DrawMarkerShape(kind, index, sx, sy);
    FBlockKind[i] = kind;
    FBlockHidden[i] = hidden;
}

void LMyFFTDrawHpLp6dB::SetBlockParameter(int index, double freq, double gain, double q, int type)
{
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
    ShowParam(type, gain, x, freq, q, FParamColor);
}

void LMyFFTDrawHpLp6dB::SetCurveDisplay(bool on) { FCurveDisplay = on; }

// --- Curve accessors -------------------------------------------------------------------------

bool LMyFFTDrawHpLp6dB::SetPlotColor(QColor colour, int id)
{
    TPlotListMember* m = FPlotList.Find(id);
    if (!m) return false;
    m->Color = colour;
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
    CleanUp();
    Initialize();
    FPlotList = source.FPlotList.ReversedCopy();
    AssignPlotProperties(source);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AssignPlotData(const LMyFFTDrawHpLp6dB& source)
{
    FPlotList = source.FPlotList.ReversedCopy();
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AppendPlotData(const LMyFFTDrawHpLp6dB& source)
{
    FPlotList.Append(source.FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::AssignPlotProperties(const LMyFFTDrawHpLp6dB& s)
{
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
    SettleLimits();
    if (FAutoRedraw) Redraw();
}

// --- Axis limits -----------------------------------------------------------------------------

void LMyFFTDrawHpLp6dB::CompareMaxMin()
{
    if (FYMax == FYMin) FYMax = FYAxisFormat == TMyAxisFormat::Log ? FYMin * 10 : FYMax + 1;
    if (FXMax == FXMin) FXMax = FXAxisFormat == TMyAxisFormat::Log ? FXMin * 10 : FXMax + 1;
}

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
    if (FXMax == FXMin || FYMax == FYMin) {
        CompareMaxMin();
        CalculateLogMaxMin();
    }
}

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

void LMyFFTDrawHpLp6dB::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    FXMin = xMin;
    FXMax = xMax;
    FYMin = yMin;
    FYMax = yMax;
    SettleLimits();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::FindXMaxMin()
{
    if (!FXAutoScale) return;
    // Curves without points (or with non-finite points) add nothing to the range.
    bool any = false;
    double lo = -1, hi = 1;
    for (const TPlotListMember& m : FPlotList.Members()) {
        for (double v : m.X) {
            if (!std::isfinite(v)) continue;
            if (!any) lo = hi = v;
            any = true;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    FXMin = lo;
    FXMax = hi;
    SettleLimits();
}

void LMyFFTDrawHpLp6dB::FindYMaxMin()
{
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
    FAutoRedraw = on;
    if (on) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisColor(QColor colour)
{
    FAxisColor = colour;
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
    if (Drawable() && FAutoRedraw) {
        FMouseCoordPage.Fill(FColor);
        UpdatePaintPage(FMouseCoordPage);
        DrawAllPlots();
    }
}

void LMyFFTDrawHpLp6dB::SetYAutoScale(bool on)
{
    FYAutoScale = on;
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
    ResizePaintPage();
    if (FAutoRedraw) DrawTitles();
}

void LMyFFTDrawHpLp6dB::SetYLabel(const QString& text)
{
    FYLabel = text;
    ResizePaintPage();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetPlotTitleFont(const GdiFont& font)
{
    FPlotTitleFont = font;
    FPlotTitlePage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisTitleFont(const GdiFont& font)
{
    FAxisTitleFont = font;
    FXTitlePage.AssignFont(font);
    FYTitlePage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetAxisLabelFont(const GdiFont& font)
{
    FAxisLabelFont = font;
    FXLabelPage.AssignFont(font);
    FYLabelPage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) Redraw();
}

void LMyFFTDrawHpLp6dB::SetMouseCoordFont(const GdiFont& font)
{
    FMouseCoordFont = font;
    FMouseCoordPage.AssignFont(font);
    ResizePaintPage();
    if (FAutoRedraw) DrawPlotsAndLabels();
}

void LMyFFTDrawHpLp6dB::SetColor(QColor colour)
{
    FColor = colour;
    update();  // the window system's repaint draws everything in the new colour
}

void LMyFFTDrawHpLp6dB::Change() { emit changed(this); }

}  // namespace kt58
