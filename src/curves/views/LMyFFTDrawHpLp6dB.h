#pragma once

#include "curves/PlotView.h"
#include "curves/views/AxisRange.h"
#include "curves/views/PaintPage.h"
#include "curves/views/PlotList.h"
#include "curves/views/PlotText.h"
#include "curves/views/PlotTypes.h"
#include "platform/FloatFormat.h"
#include "platform/PixelFont.h"

#include <QColor>
#include <QFlags>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kt58 {

// The response plot control: curves on the 4096-point logarithmic frequency-index axis over a
// grid with labels, up to 50 band markers, the selected band's readout with a translucent
// fill, a vertical line and a text overlay.
//
// It draws into off-screen pages and copies a finished page onto its screen image, which the
// widget shows. A change of curve data redraws the plot page but does not copy it: callers end
// a batch of curve changes with UpdateCurvePage (or a repaint). The label strips are copied at
// once. Page x/y are pixels of the plot page (origin at its top-left corner); axis values are
// index-axis units and dB (or phase units). GUI thread only.
//
// The pages and the screen image hold pixels only while the view is shown: a view on a hidden
// page keeps its curves, markers and page sizes and runs every drawing call on empty pages, and
// draws everything again when it is shown, as a window system's repaint would.
class LMyFFTDrawHpLp6dB : public QWidget, public PlotView {
    Q_OBJECT

public:
    static constexpr int BlockCount = 50;
    static constexpr int FillCurveSize = 4096;
    static constexpr int RightStripWidth = 10;

    // Modifier and button state of a mouse event, as the mouse handlers receive it.
    enum ShiftFlag {
        ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4, ssLeft = 0x8, ssRight = 0x10, ssMiddle = 0x20, ssDouble = 0x40
    };
    Q_DECLARE_FLAGS(TShiftState, ShiftFlag)

    explicit LMyFFTDrawHpLp6dB(QWidget* parent = nullptr);
    // A copy of source's curves and properties, with source's parent.
    LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB& source, QWidget* parent);
    ~LMyFFTDrawHpLp6dB() override;

    // --- Curve model interface ---------------------------------------------------------------
    bool FFTDraw(const double* y, int count, int id, Colour colour, int style) override;
    bool RemovePlot(int id) override;
    void DrawBlock(double y, double x, Colour colour, int index, bool hidden, int kind) override;
    void SetBlockParameter(int index, double freq, double gain, double q, int type) override;
    void DrawParam(int type, double gain, double x, float freq, double q, Colour colour) override;
    void DrawCurveFill(int type, const double* curve, int count) override;
    void SetCurveDisplay(bool on) override;

    // --- Curves ------------------------------------------------------------------------------
    bool FFTDraw(const double* x, const double* y, int count, int id, QColor colour, TMyPlotStyle style);
    bool FFTDraw(const double* y, int count, double x0, double x1, int id, QColor colour, TMyPlotStyle style);
    bool SetPlotColor(QColor colour, int id);
    bool SetPlotStyle(TMyPlotStyle style, int id);
    bool GetPlotStyle(TMyPlotStyle& style, int id) const;
    bool GetPlotColor(QColor& colour, int id) const;
    bool GetPlotNumPoints(int& count, int id) const;
    bool GetPlotX(std::vector<double>& x, int id) const;
    bool GetPlotY(std::vector<double>& y, int id) const;
    const TPlotList& PlotList() const { return FPlotList; }

    void AssignPlot(const LMyFFTDrawHpLp6dB& source);
    void AssignPlotData(const LMyFFTDrawHpLp6dB& source);
    void AppendPlotData(const LMyFFTDrawHpLp6dB& source);
    void AssignPlotProperties(const LMyFFTDrawHpLp6dB& source);

    // --- Mapping -----------------------------------------------------------------------------
    double ScreenX(double x) const;
    double ScreenY(double y) const;
    double FFTScreenX(double x) const { return ScreenX(x); }
    double FFTScreenY(double y) const { return ScreenY(y); }
    double PlotX(double x) const;  // control pixel column -> axis x
    double PlotY(double y) const;  // control pixel row -> axis y
    double FrequencyIndex(double freq) const;  // index-axis position of freq in Hz
    int GetPlotWidth() const { return FPlotPage.Width(); }
    int GetPlotHeight() const { return FPlotPage.Height(); }
    QRect PlotRect() const { return FPlotPage.DestRect(); }  // plot page on the control

    // --- Drawing -----------------------------------------------------------------------------
    void DrawGrid();
    void DrawTicks();
    void DrawAxis();
    void DrawXAxisLabels();
    void DrawYAxisLabels();
    void DrawTitles();
    void DrawOnePlot(const TPlotListMember& member);
    void DrawAllPlots();
    void DrawPlotsAndLabelsNoUpdate();
    void DrawPlotsAndLabels();
    void Redraw();
    void RedrawScreen();
    void UpdatePaintPage(TPaintPage& page);
    void UpdateCurvePage() override { UpdatePaintPage(FPlotPage); }
    void ResizePaintPage();
    void ClearPlot();
    // The window-system repaint: layout when the size changed, Redraw, overlay pass.
    void Paint();
    bool SetPlotWidth(int width);

    // --- Markers and overlays ----------------------------------------------------------------
    void SetBlockPosition(double sx, double sy, int index);
    QPoint GetBlockPos(int index) const;  // (0, 0) for an index outside 0..49
    // Marker index was drawn on this view and is not hidden; GetBlockPos of any other index
    // names no marker.
    bool IsBlockShown(int index) const;
    // Shows or hides the readouts of every numbered marker, on the screen at once.
    void SetParameterDisplay(bool on);
    bool ParameterDisplay() const { return FParameterDisplay; }
    void BlockPaint();
    void ShowParam(int type, double gain, double x, float freq, double q, QColor colour);
    void CuveDisplayPaint();
    bool CurveDisplay() const { return FCurveDisplay; }
    void DrawLine(double x, QColor colour, bool handle);
    void LinePaint();
    void DrawTextA(int x, int y, int size, QColor colour, const QString& fontName, const QString& text);
    const QString& OverlayText() const { return FText; }
    void TextPaint();
    void SetLineSize(int size);
    int LineSize() const { return FLineSize; }
    const std::array<double, FillCurveSize>& FillCurve() const { return FFillCurve; }

    // --- Mouse -------------------------------------------------------------------------------
    // Each first raises the matching signal, then pans, zooms or rubber-bands as the control
    // always has; hosts call them from their own mouse code.
    virtual void MouseDown1(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove1(TShiftState shift, int x, int y);
    virtual void MouseUp1(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick1();
    void DrawMouseCoord();
    std::optional<QRect> ZoomRect() const { return FZoomRect; }

    // --- Properties --------------------------------------------------------------------------
    bool AutoRedraw() const { return FAutoRedraw; }
    void SetAutoRedraw(bool on);
    QColor AxisColor() const { return FAxisColor; }
    void SetAxisColor(QColor colour);
    TMyAxisStyle AxisStyle() const { return FAxisStyle; }
    void SetAxisStyle(TMyAxisStyle style);
    TMyAxisFormat XAxisFormat() const { return FXAxisFormat; }
    TMyAxisFormat YAxisFormat() const { return FYAxisFormat; }
    void SetXAxisFormat(TMyAxisFormat format);
    void SetYAxisFormat(TMyAxisFormat format);
    bool ShowXLabel() const { return FShowXLabel; }
    bool ShowYLabel() const { return FShowYLabel; }
    void SetShowXLabel(bool on);
    void SetShowYLabel(bool on);
    bool ShowCoordinates() const { return FShowCoordinates; }
    void SetShowCoordinates(bool on);
    bool YAutoScale() const { return FYAutoScale; }
    bool XAutoScale() const { return FXAutoScale; }
    void SetYAutoScale(bool on);
    void SetXAutoScale(bool on);
    double YLabelScale() const { return FYLabelScale; }
    void SetYLabelScale(double scale);
    double YMax() const { return FYMax; }
    double YMin() const { return FYMin; }
    double XMax() const { return FXMax; }
    double XMin() const { return FXMin; }
    void SetYMax(double v);
    void SetYMin(double v);
    void SetXMax(double v);
    void SetXMin(double v);
    void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);
    void CompareMaxMin();
    void CalculateLogMaxMin();
    void FindXMaxMin();
    void FindYMaxMin();
    int XLabelPrecision() const { return FXLabelPrecision; }
    int YLabelPrecision() const { return FYLabelPrecision; }
    void SetXLabelPrecision(int v);
    void SetYLabelPrecision(int v);
    int XLabelDigits() const { return FXLabelDigits; }
    int YLabelDigits() const { return FYLabelDigits; }
    void SetXLabelDigits(int v);
    void SetYLabelDigits(int v);
    TStringFloatFormat XLabelFormat() const { return FXLabelFormat; }
    TStringFloatFormat YLabelFormat() const { return FYLabelFormat; }
    void SetXLabelFormat(TStringFloatFormat f);
    void SetYLabelFormat(TStringFloatFormat f);
    int PointSize() const { return FPointSize; }
    void SetPointSize(int size);
    bool MouseControl() const { return FMouseControl; }
    void SetMouseControl(bool on) { FMouseControl = on; }
    bool ShowVertGrid() const { return FShowVertGrid; }
    bool ShowHorzGrid() const { return FShowHorzGrid; }
    void SetShowVertGrid(bool on);
    void SetShowHorzGrid(bool on);
    bool ShowVertTicks() const { return FShowVertTicks; }
    bool ShowHorzTicks() const { return FShowHorzTicks; }
    void SetShowVertTicks(bool on);
    void SetShowHorzTicks(bool on);
    int VertTickLength() const { return FVertTickLength; }
    int HorzTickLength() const { return FHorzTickLength; }
    void SetVertTickLength(int v);
    void SetHorzTickLength(int v);
    int NumVertGrid() const { return FNumVertGrid; }
    int NumHorzGrid() const { return FNumHorzGrid; }
    void SetNumVertGrid(int v);
    void SetNumHorzGrid(int v);
    QColor GridColor() const { return FGridColor; }
    void SetGridColor(QColor colour);
    double MouseX() const { return FMouseX; }
    double MouseY() const { return FMouseY; }
    bool ShowXTitle() const { return FShowXTitle; }
    bool ShowYTitle() const { return FShowYTitle; }
    bool ShowPlotTitle() const { return FShowPlotTitle; }
    void SetShowXTitle(bool on);
    void SetShowYTitle(bool on);
    void SetShowPlotTitle(bool on);
    QString XTitle() const { return FXTitle; }
    QString YTitle() const { return FYTitle; }
    QString YLabel() const { return FYLabel; }
    QString PlotTitle() const { return FPlotTitle; }
    void SetXTitle(const QString& text);
    void SetYTitle(const QString& text);
    void SetYLabel(const QString& text);
    void SetPlotTitle(const QString& text);
    PixelFont PlotTitleFont() const { return FPlotTitleFont; }
    PixelFont AxisTitleFont() const { return FAxisTitleFont; }
    PixelFont AxisLabelFont() const { return FAxisLabelFont; }
    PixelFont MouseCoordFont() const { return FMouseCoordFont; }
    void SetPlotTitleFont(const PixelFont& font);
    void SetAxisTitleFont(const PixelFont& font);
    void SetAxisLabelFont(const PixelFont& font);
    void SetMouseCoordFont(const PixelFont& font);
    TFFTNumber FFTNuimber() const { return FFFTNumber; }
    void SetFFTNuimber(TFFTNumber n) { FFFTNumber = n; }
    TSampleRate SampleRate() const { return FSampleRate; }
    void SetSampleRate(TSampleRate rate) { FSampleRate = rate; }
    // The control's background colour (black by default).
    QColor Color() const { return FColor; }
    void SetColor(QColor colour);

    // Raises changed(), the control's change notification.
    void Change();

    // --- Inspection --------------------------------------------------------------------------
    // What is on the screen (the image the widget shows) and the pages behind it.
    const QImage& ScreenImage() const { return screen; }
    TPaintPage& PlotPage() { return FPlotPage; }
    TPaintPage& XLabelPage() { return FXLabelPage; }
    TPaintPage& YLabelPage() { return FYLabelPage; }
    TPaintPage& MouseCoordPage() { return FMouseCoordPage; }
    int OverlayPasses() const { return overlayPasses; }  // overlay passes run so far
    // The lines the selected band's readout writes (none while it is hidden), and those of
    // marker index while the markers' readouts are shown (none for a hidden or unnumbered
    // marker, or the one at the selected band's point, whose readout is the selected one).
    std::vector<PlotText::PlacedText> SelectedReadout() const;
    std::vector<PlotText::PlacedText> MarkerReadout(int index) const;

signals:
    void changed(LMyFFTDrawHpLp6dB* sender);
    void mouseDown(Qt::MouseButton button, LMyFFTDrawHpLp6dB::TShiftState shift, int x, int y);
    void mouseMove(LMyFFTDrawHpLp6dB::TShiftState shift, int x, int y);
    void mouseUp(Qt::MouseButton button, LMyFFTDrawHpLp6dB::TShiftState shift, int x, int y);
    void dblClick();

protected:
    // Lines of a band readout drawn by ShowParam (markers and DrawParam), and of the selected
    // band drawn by CuveDisplayPaint; the phase twin overrides both.
    virtual PlotText::ReadoutLines MarkerReadoutLines(int type) const;
    virtual PlotText::ReadoutLines SelectedReadoutLines(int type) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Pan and zoom: new axis limits, then the plot page and labels again.
    void SetAxesAndRedraw(double xMin, double xMax, double yMin, double yMax);
    void SetProperties();
    void Initialize();
    void CleanUp();
    bool Drawable() const { return !isHidden(); }
    AxisRange XRange() const;
    AxisRange YRange() const;
    PlotText::NumberFormat XFormat() const;
    PlotText::NumberFormat YFormat() const;
    void SettleLimits();
    void RepairLogLimit(bool xAxis);
    void CopyToScreen(const TPaintPage& page);
    // Pages and screen image exist only while the view is shown (or drawn on in a window not
    // shown yet).
    void SetPagesLive(bool live);
    void WatchPageDemand();
    std::array<TPaintPage*, 8> Pages();
    void OverlayPass();
    void ResizeOnce();
    void DrawMarkerShape(int kind, int index, double sx, double sy);
    void DrawReadout(const std::vector<PlotText::PlacedText>& lines, double gain, double x, QColor colour);
    void PaintFill(int count, bool outlineAfterClosing);
    void DrawLineOverlay(bool dotted);
    void DrawRubberBand();
    void ShowScreen(const QRect& rect);
    static TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

    // Curves and pages.
    int FLineSize = 0;
    TPlotList FPlotList;
    int FLastWidth = 0;
    int FLastHeight = 0;

    // Published properties.
    bool FAutoRedraw = true;
    QColor FAxisColor;
    TMyAxisStyle FAxisStyle = TMyAxisStyle::CenteredBox;
    TMyAxisFormat FXAxisFormat = TMyAxisFormat::Linear;
    TMyAxisFormat FYAxisFormat = TMyAxisFormat::Linear;
    bool FShowXLabel = true;
    bool FShowYLabel = true;
    bool FShowCoordinates = true;
    bool FYAutoScale = true;
    bool FXAutoScale = true;
    bool FMouseControl = true;
    int FPointSize = 2;
    double FYLabelScale = 1.0;
    double FYMax = 18.0;
    double FYMin = -18.0;
    double FXMax = 4130.0;
    double FXMin = 1030.0;
    double FMouseX = 0.0;
    double FMouseY = 0.0;
    int FXLabelPrecision = 4;
    int FYLabelPrecision = 5;
    int FXLabelDigits = 4;
    int FYLabelDigits = 4;
    TStringFloatFormat FYLabelFormat = TStringFloatFormat::sffGeneral;
    TStringFloatFormat FXLabelFormat = TStringFloatFormat::sffGeneral;
    bool FShowVertGrid = true;
    bool FShowHorzGrid = true;
    int FNumVertGrid = 10;
    int FNumHorzGrid = 11;
    bool FShowVertTicks = true;
    bool FShowHorzTicks = true;
    int FVertTickLength = 0;
    int FHorzTickLength = 0;
    QColor FGridColor;
    bool FShowXTitle = false;
    bool FShowYTitle = false;
    bool FShowPlotTitle = false;
    QString FXTitle;
    QString FYTitle;
    QString FYLabel;
    QString FPlotTitle;
    PixelFont FPlotTitleFont;
    PixelFont FAxisTitleFont;
    PixelFont FAxisLabelFont;
    PixelFont FMouseCoordFont;
    QColor FColor = Qt::black;

    double FLogXMin = 0.0;
    double FLogXMax = 0.0;
    double FLogYMin = 0.0;
    double FLogYMax = 0.0;

    // Mouse.
    int FDownX = 0;
    int FDownY = 0;
    int FRectX = 0;
    int FRectY = 0;
    bool FLeftDrag = false;
    bool FAltDrag = false;
    bool FCtrlDrag = false;
    std::optional<QRect> FZoomRect;  // left, top, right, bottom as corners

    // Pages.
    TPaintPage FXLabelPage;
    TPaintPage FYLabelPage;
    TPaintPage FXTitlePage;
    TPaintPage FYTitlePage;
    TPaintPage FRightPage;
    TPaintPage FPlotTitlePage;
    TPaintPage FMouseCoordPage;
    TPaintPage FPlotPage;

    // Markers.
    std::array<double, BlockCount> FBlockX{};
    std::array<double, BlockCount> FBlockY{};
    std::array<double, BlockCount> FBlockFreq{};
    std::array<double, BlockCount> FBlockGain{};
    std::array<double, BlockCount> FBlockQ{};
    std::array<double, BlockCount> FBlockType{};
    std::array<QColor, BlockCount> FBlockColor{};
    std::array<QPoint, BlockCount> FBlockPos{};
    std::array<double, BlockCount> FBlockScreenX{};
    std::array<double, BlockCount> FBlockScreenY{};
    std::array<bool, BlockCount> FBlockHidden{};
    std::array<bool, BlockCount> FBlockDrawn{};
    std::array<int, BlockCount> FBlockKind{};

    // Selected band.
    bool FCurveDisplay = false;
    int FParamType = 0;
    double FParamGain = 0.0;
    double FParamX = 0.0;
    float FParamFreq = 0.0f;
    double FParamQ = 0.0;
    QColor FParamColor = Qt::black;
    std::array<double, FillCurveSize> FFillCurve{};
    bool FParameterDisplay = false;

    // Line and text overlays.
    double FLineX = 0.0;
    int FLineScreenX = 0;
    QColor FLineColor = Qt::black;
    bool FLineHandle = false;
    bool FLineVisible = false;
    int FTextX = 0;
    int FTextY = 0;
    int FTextSize = 0;
    QString FTextFontName;
    QColor FTextColor = Qt::black;
    QString FText;

    TFFTNumber FFFTNumber = TFFTNumber::n4096;
    TSampleRate FSampleRate = TSampleRate::n48000;

    // The screen: what the widget shows. Page copies land here; paintEvent shows it.
    QImage screen;
    bool screenCopied = false;  // a page copy is waiting to be shown, no full repaint needed
    bool repaintAll = false;    // the pages were made again: the next paint draws them all
    bool painting = false;      // inside paintEvent
    int overlayPasses = 0;

    // The selected band's spline, flattened, for the last fill geometry: every page update
    // draws the same fill until the curve or the axes change.
    struct FillCache {
        std::uint64_t curveVersion = 0;
        int count = 0;
        int width = -1;
        int height = -1;
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        QPolygonF spline;
    };
    std::uint64_t fillVersion = 1;
    FillCache fillCache;
};

}  // namespace kt58

Q_DECLARE_OPERATORS_FOR_FLAGS(kt58::LMyFFTDrawHpLp6dB::TShiftState)
