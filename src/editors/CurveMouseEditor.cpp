#include "editors/CurveMouseEditor.h"

#include "common/Channels.h"
#include "common/DeviceRecords.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/CrossoverEditor.h"
#include "editors/CurveEdit.h"
#include "editors/CurvePointer.h"
#include "editors/EditorHost.h"
#include "editors/PeqBandEditor.h"
#include "editors/PeqBandWords.h"
#include "editors/pages/PageAreaControls.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

// Markers the hit test visits, from the highest: 33..35 are drawn on no view.
constexpr int LastTestedMarker = 35;
constexpr int LastBandMarker = 30;
// A press takes a marker within 4 columns; the hover scales both positions first.
constexpr int ColumnWindow = 5;
// Within 2 dB of the band's gain (crossover markers stand at 0 dB).
constexpr int LevelWindow = 2;
// At 96 dots per inch the hover compares positions scaled by 1.5, so its window is narrower
// than the press's.
constexpr int DesignDpi = 96;
constexpr double DesignDpiHoverScale = 1.5;
const QColor DraggedCrossoverColour{0, 128, 0};

}  // namespace

CurveMouseEditor::CurveMouseEditor(EditorHost& host_, const pages::PageAreaControls& pages_, CurveEdit& curveEdit_,
                                   PeqBandEditor& peq_, CrossoverEditor& crossover_)
    : host(host_), pages(pages_), curveEdit(curveEdit_), peq(peq_), crossover(crossover_)
{
    QObject::connect(&tmMouseEqCurve, &QTimer::timeout, &receiver, [this] { tmMouseEqCurveTimer(); });
    for (const pages::ChannelPageControls& page : pages.channels) Connect(page.fftDraw);
    Connect(pages.gain.fftDrawGainIn);
    Connect(pages.gain.fftDrawGainOut);
}

void CurveMouseEditor::Connect(LMyFFTDrawHpLp6dB* view)
{
    if (!view) return;
    // Moves without a button held change the cursor over a marker.
    view->setMouseTracking(true);
    QObject::connect(view, &LMyFFTDrawHpLp6dB::mouseDown, &receiver,
                     [this, view](Qt::MouseButton button, LMyFFTDrawHpLp6dB::TShiftState, int x, int y) {
                         fftDrawInAMouseDown(*view, button, x, y);
                     });
    QObject::connect(view, &LMyFFTDrawHpLp6dB::mouseMove, &receiver,
                     [this, view](LMyFFTDrawHpLp6dB::TShiftState, int x, int y) { fftDrawInAMouseMove(*view, x, y); });
    QObject::connect(view, &LMyFFTDrawHpLp6dB::mouseUp, &receiver,
                     [this, view](Qt::MouseButton, LMyFFTDrawHpLp6dB::TShiftState, int, int) { fftDrawInAMouseUp(*view); });
}

bool CurveMouseEditor::UnderPointer(const LMyFFTDrawHpLp6dB& view, const CurvePointer& pointer,
                                    const TMyPEQType8& table, int k, int x, int y, double scale) const
{
    if (!view.IsBlockShown(k)) return false;
    const int marker = view.GetBlockPos(k).x();
    const int column = pointer.Column(x);
    if (std::abs(int(std::trunc(column * scale)) - int(std::trunc(marker * scale))) >= ColumnWindow) return false;
    // Levels counted downwards; a band below 0 dB is met 1 dB lower.
    const double gain = k <= LastBandMarker ? -table.GetGainValue(k) : 0.0;
    const double level = pointer.TruncatedLevelDown(y) + (gain > 0 ? 1 : 0);
    return std::trunc(std::abs(level - gain)) < LevelWindow;
}

void CurveMouseEditor::fftDrawInAMouseDown(LMyFFTDrawHpLp6dB& view, Qt::MouseButton button, int x, int y)
{
    curveEdit.dragMarker = -1;
    const CurvePointer pointer = CurvePointer::Of(view);
    const int channel = Tag(&view);
    if (!pointer.HasArea() || !IsValidChannel(channel) || button != Qt::LeftButton) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    // From the highest marker down, without stopping at a hit: the high cut wins over the low
    // cut, both over any band, and of the bands the lowest hit stays selected and grabbed.
    for (int k = LastTestedMarker; k >= 0; --k) {
        if (!UnderPointer(view, pointer, *page.peqPeq, k, x, y, 1.0)) continue;
        curveEdit.dragMarker = k;
        if (!PeqBandEditor::IsBand(channel, k)) return;  // a crossover marker has no band button
        page.rzbEq[std::size_t(k)]->setDown(true);
        peq.rzbEq1InAClick(channel, k);
    }
}

void CurveMouseEditor::fftDrawInAMouseMove(LMyFFTDrawHpLp6dB& view, int x, int y)
{
    const CurvePointer pointer = CurvePointer::Of(view);
    const int channel = Tag(&view);
    if (!pointer.HasArea() || !IsValidChannel(channel)) return;
    if (QPoint(x, y) == lastPointer) return;
    lastPointer = QPoint(x, y);
    const int marker = curveEdit.dragMarker;
    if (marker == -1) Hover(view, pointer, *pages.channels[std::size_t(channel)].peqPeq, x, y);
    else if (marker <= LastBandMarker) BandStep(channel, marker, pointer, x, y);
    else CrossoverStep(channel, marker, pointer, x);
}

void CurveMouseEditor::Hover(LMyFFTDrawHpLp6dB& view, const CurvePointer& pointer, const TMyPEQType8& table, int x,
                             int y)
{
    const double scale = view.logicalDpiX() == DesignDpi ? DesignDpiHoverScale : 1.0;
    for (int k = LastTestedMarker; k >= 0; --k) {
        if (UnderPointer(view, pointer, table, k, x, y, scale)) {
            view.setCursor(Qt::CrossCursor);
            return;
        }
    }
    view.unsetCursor();
}

void CurveMouseEditor::BandStep(int channel, int band, const CurvePointer& pointer, int x, int y)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    TMyPEQType8& table = *page.peqPeq;
    // While the band is below 0 dB it follows the pointer 1 dB lower.
    const double offset = -table.GetGainValue(band) > 0 ? 1 : 0;
    const double gain = DragGain(pointer.LevelDown(y) + offset);
    const double freq = DragFrequency(pointer.Frequency(x));
    if (!PeqBandEditor::IsBand(channel, band)) return;

    const double q = table.GetQValue(band);
    const int type = table.GetTypeValue(band);
    // The table's notifications are left alone while a marker is dragged.
    table.SetFreqValue(band, freq);
    table.SetGainValue(band, gain);
    page.rzbEq[std::size_t(band)]->setDown(true);
    const bool bypass = table.GetBypassValue(band);

    tmMouseEqCurve.setEnabled(true);
    CurveEdit::BandDrag& edit = curveEdit.mouseEq;
    edit.channel = channel;
    edit.freq = float(freq);
    edit.gain = gain;
    edit.q = float(q);
    edit.type = type;
    edit.band = band;
    edit.bypass = bypass ? 1 : 0;

    const int frequencyCode = std::min(FreqToIndex(freq), MaxFrequencyIndex);
    table.SetNowIndex(band);
    // Sent at once and replaceable: a fast drag sends its latest value.
    host.Model().SetPeqBand(channel, band, GainAndFrequency(GainToBandGainCode(gain), frequencyCode),
                            QAndType(QToIndex(q), type), bypass ? 1 : 0);
}

void CurveMouseEditor::CrossoverStep(int channel, int marker, const CurvePointer& pointer, int x)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    const bool lowCut = marker == LowCutMarker;
    const pages::CrossoverControls& filter = lowCut ? page.lowCut : page.highCut;
    const double freq = DragFrequency(pointer.Frequency(x));
    filter.cvdFreq->setText(QString::fromStdString(FrequencyText(freq)));
    // The slider's own handler stores, sends and schedules the curve when it moves.
    filter.isFreq->setPosition(FreqToIndex(freq));
    const int position = filter.isFreq->position();
    crossover.DeferCurve(channel, lowCut, float(freq), CrossoverEditor::SlopeCode(filter));

    // The other filter and both slope codes go out as stored.
    LUnitControl& model = host.Model();
    CrossoverRecord r = model.GetCrossover(channel);
    if (lowCut) {
        r.highPassFrequency = std::uint16_t(position);
        model.SetHighPass(channel, r);
    } else {
        r.lowPassFrequency = std::uint16_t(position);
        model.SetLowPass(channel, r);
    }

    // The selected band loses its highlight and button while a crossover is dragged.
    TMyPEQType8& table = *page.peqPeq;
    const int selected = table.GetNowIndex();
    if (selected != PeqBandEditor::NoBand) {
        if (!PeqBandEditor::IsBand(channel, selected)) return;
        table.SetNowIndex(-1);
        page.rzbEq[std::size_t(selected)]->setDown(false);
    }
    filter.cvdFreq->setFontColor(DraggedCrossoverColour);
}

void CurveMouseEditor::fftDrawInAMouseUp(LMyFFTDrawHpLp6dB& view)
{
    const int channel = Tag(&view);
    if (IsValidChannel(channel)) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
        page.lowCut.cvdFreq->setFontColor(QColor());
        page.highCut.cvdFreq->setFontColor(QColor());
    }
    // A pending redraw still runs; the band's button stays down.
    curveEdit.dragMarker = -1;
}

void CurveMouseEditor::tmMouseEqCurveTimer()
{
    tmMouseEqCurve.setEnabled(false);
    const CurveEdit::BandDrag& edit = curveEdit.mouseEq;
    if (!PeqBandEditor::IsBand(edit.channel, edit.band)) return;
    peq.ShowPeqBandParams(edit.channel, true, edit.freq, edit.gain, edit.q);
    peq.FocusEqFreqEdit(edit.channel);
    peq.DrawBand(edit.channel, edit.band, edit.freq, edit.gain, edit.q, edit.type, edit.bypass != 0);
    pages.channels[std::size_t(edit.channel)].lbFftParam->setVisible(true);
}

}  // namespace kt58
