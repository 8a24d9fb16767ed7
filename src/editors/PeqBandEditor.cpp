/*
 * Edits the PEQ bands of each channel page through its band table, band buttons and a frequency, Q
 * and gain panel. A table change runs the Q rule, draws the band on the channel's curve, stores it
 * in the model and writes the panel. A slider move writes its text at once, records its kind,
 * channel and value in curveEdit.eq and enables tmEqCurve; on timeout the value goes into the
 * table's selected row, whose change notification does the store and draw. Reset sends and stores
 * each band's factory record, and ShowBandTable fills a table from the model with codes held to
 * the table's ranges. curveEdit's dragMarker and eq are shared with the curve editing.
 */
#include "editors/PeqBandEditor.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "controls/TMyPEQType8.h"
#include "curves/CurveModels.h"
#include "editors/CurveEdit.h"
#include "editors/CurvePage.h"
#include "editors/EditorHost.h"
#include "editors/PeqBandWords.h"
#include "editors/pages/PageAreaControls.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <algorithm>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

// The deselected panel: 19.7 Hz, 0 dB, Q 0.40.
constexpr double IdleFrequency = 19.7;
// Used both for the panel and for the curve's idle parameter readout.
constexpr double IdleQ = 0.4;

// Shelves and the low- and high-pass types keep their Q at most 3.00; a band that becomes one
// of them starts at 0.71.
constexpr int ShelfMaxQIndex = 35;
// Both are indexes into the Q table; QTableValue gives the Q they stand for.
constexpr int ShelfStartQIndex = 10;

// Stored in curveEdit.eq.kind and chosen in tmEqCurveTimer's switch.
enum SliderKind : int { FrequencySlider = 0, QSlider = 1, GainSlider = 2 };

// Peak and the two all-pass types take any Q of the table.
bool TakesAnyQ(int type) { return type == 0 || type == 7 || type == 8; }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The band section as the curve shows it: a bypassed band flat at 0 dB.
void SetBandSection(Plot& plot, int band, double freq, double gain, double q, int type, bool bypass)
{
    FilterSection& section = plot.Section(band);
    if (bypass) {
        // A bypassed band keeps its frequency and Q but contributes no gain.
        section.Set(0, freq, q, FilterSection::Flat);
        return;
    }
    // The type is held to the table's range before indexing, so an out-of-range type takes the
    // nearest end's section type.
    section.Set(gain, freq, q, sd::PeqSectionType[std::size_t(std::clamp(type, 0, sd::PeqTypeCount - 1))]);
}

}  // namespace

PeqBandEditor::PeqBandEditor(EditorHost& host_, const pages::PageAreaControls& pages_, CurveEdit& curveEdit_)
    : host(host_), pages(pages_), curveEdit(curveEdit_)
{
    // The one timer serves every channel; curveEdit.eq says which channel and slider it applies.
    QObject::connect(&tmEqCurve, &QTimer::timeout, &receiver, [this] { tmEqCurveTimer(); });
    for (int ch = 0; ch < ChannelCount; ++ch) Connect(ch);
}

bool PeqBandEditor::IsBand(int channel, int band)
{
    // BandCount depends on the channel, so rows beyond a channel's bands are refused.
    return IsValidChannel(channel) && band >= 0 && band < BandCount(channel);
}

void PeqBandEditor::Connect(int ch)
{
    const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
    if (page.channel != ch) return;  // a page area without this page
    TMyPEQType8* table = page.peqPeq;
    QObject::connect(table, &TMyPEQType8::OnChange, &receiver, [this, ch] { peqPeqInAChange(ch); });
    QObject::connect(table, &TMyPEQType8::OnEditMouseDown, &receiver,
                     [this, ch](int, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { peqPeqInAEditMouseDown(ch); });
    QObject::connect(table, &TMyPEQType8::OnPeqTypeMouseWheel, &receiver,
                     [](int, int, Qt::KeyboardModifiers, QPoint, bool* handled) { peqPeqInAPeqTypeMouseWheel(handled); });
    for (int band = 0; band < BandCount(ch); ++band) {
        BitmapButton* button = page.rzbEq[std::size_t(band)];
        QObject::connect(button, &BitmapButton::clicked, &receiver, [this, ch, band] { rzbEq1InAClick(ch, band); });
    }
    QObject::connect(page.isEqFreq, &TrackBar::changed, &receiver, [this, ch] { isEqFreqInAChange(ch); });
    QObject::connect(page.isEqBw, &TrackBar::changed, &receiver, [this, ch] { isEqBwInAChange(ch); });
    QObject::connect(page.isEqGain, &TrackBar::changed, &receiver, [this, ch] { isEqGainInAChange(ch); });
    // Only the frequency edit takes keys; they step all three sliders.
    QObject::connect(page.cvdEqFreq, &ValueEdit::keyPressed, &receiver,
                     [this, ch](int key, Qt::KeyboardModifiers) { cvdEqFreqInAKeyDown(ch, key); });
}

// ---- band change ----

bool PeqBandEditor::ApplyQRule(int channel, int band, int type, double& q)
{
    TMyPEQType8& table = *pages.channels[std::size_t(channel)].peqPeq;
    // The model's type is the band's type before this change, so comparing it with the table's
    // type tells a type change.
    const int heldType = host.Model().GetPeqBand(channel, band).type;
    int corrected = -1;
    if (TakesAnyQ(type)) {
        // Back to a type that takes any Q: the band's factory Q.
        if (heldType != type) {
            const int factory = host.Model().GetDefaultPeqBand(channel, band).q;
            // The factory Q is set only when the table's Q differs from it, which stops the nested
            // notification from correcting again.
            if (q != QTableValue(factory)) corrected = factory;
        }
    } else if (heldType == type) {
        // Same shelf-like type: a Q above index 35 is pulled back to it, a lower Q stays.
        if (q > QTableValue(ShelfMaxQIndex)) corrected = ShelfMaxQIndex;
    } else if (q != QTableValue(ShelfStartQIndex)) {
        // Changed to a shelf-like type: it starts at index 10 unless already there.
        corrected = ShelfStartQIndex;
    }
    if (corrected < 0) return false;
    q = QTableValue(corrected);
    // Notifies again: the nested run finds the Q corrected and does the whole update.
    table.SetQValue(band, corrected);
    return true;
}

void PeqBandEditor::peqPeqInAChange(int channel)
{
    // While curveEdit.dragMarker is anything but -1, table notifications are ignored.
    if (curveEdit.dragMarker != -1 || !IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    TMyPEQType8& table = *page.peqPeq;
    const int band = table.GetNowIndex();
    // No band selected (NowIndex 15) or a row no band shows: no button, nothing to do.
    if (!IsBand(channel, band)) return;

    const double freq = table.GetFreqValue(band);
    const double gain = table.GetGainValue(band);
    double q = table.GetQValue(band);
    const int type = table.GetTypeValue(band);
    const bool bypass = table.GetBypassValue(band);
    // After a correction the nested run has already done the whole update; this run goes on with
    // the corrected Q.
    ApplyQRule(channel, band, type, q);

    const int frequencyCode = FreqToIndex(freq);
    const int gainCode = GainToBandGainCode(gain);
    const int qCode = QToIndex(q);
    // While updating (a refill from the model) nothing is drawn, stored or sent.
    if (host.IsUpdating()) return;

    page.rzbEq[std::size_t(band)]->setDown(true);
    table.SetNowIndex(band);
    DrawBand(channel, band, freq, gain, q, type, bypass);
    // Gain and frequency codes are packed into one word, Q code and type into another, bypass as 0
    // or 1.
    host.Model().SetPeqBand(channel, band, GainAndFrequency(gainCode, frequencyCode), QAndType(qCode, type),
                            bypass ? 1 : 0);
    ShowPeqBandParams(channel, true, freq, gain, q);
}

void PeqBandEditor::ShowBandOnCurve(int channel, int band, int type, double gain, double q)
{
    Plot& plot = host.Curves().PlotAt(channel);
    // The numbered marker is placed at the band's gain, then the readout, the summed curve and the
    // curve page follow in that order.
    plot.DrawBlock(band, float(gain), Plot::NumberedCircle);
    plot.DrawParameter(type, band, float(gain), float(q), true);
    plot.DrawSum(channel);
    UpdateCurvePage(plot);
}

void PeqBandEditor::DrawBand(int channel, int band, double freq, double gain, double q, int type, bool bypass)
{
    if (!IsBand(channel, band)) return;
    // The section is changed before DrawSum in ShowBandOnCurve, so the sum includes the new band.
    SetBandSection(host.Curves().PlotAt(channel), band, freq, gain, q, type, bypass);
    ShowBandOnCurve(channel, band, type, gain, q);
}

// ---- band panel ----

void PeqBandEditor::ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q)
{
    // WritePanel itself does not check the flag; callers that must write during a refill call it
    // directly.
    if (host.IsUpdating()) return;
    WritePanel(channel, enabled, freq, gain, q);
}

void PeqBandEditor::WritePanel(int channel, bool enabled, double freq, double gain, double q)
{
    if (!IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    // The flag is raised so the sliders' change handlers return at once, then restored, so a
    // caller already updating stays updating.
    const bool wasUpdating = host.IsUpdating();
    host.SetUpdating(true);
    page.isEqFreq->setPosition(FreqToIndex(freq));
    page.isEqFreq->setEnabled(enabled);
    page.cvdEqFreq->setText(Text(FrequencyText(freq)));
    page.isEqGain->setPosition(GainToBandGainCode(gain));
    page.isEqGain->setEnabled(enabled);
    // The text comes from the slider's position after it was set, so a position held to the
    // slider's range shows the value it took.
    page.cvdEqGain->setText(Text(BandGainText(page.isEqGain->position())));
    page.isEqBw->setPosition(QToIndex(q));
    page.isEqBw->setEnabled(enabled);
    page.cvdEqBw->setText(Text(QText(page.isEqBw->position())));
    host.SetUpdating(wasUpdating);
}

void PeqBandEditor::FocusEqFreqEdit(int channel)
{
    if (IsValidChannel(channel)) pages.channels[std::size_t(channel)].cvdEqFreq->setFocus();
}

// ---- sliders and the deferred apply ----

void PeqBandEditor::DeferSliderEdit(int channel, int kind)
{
    // Only the last recorded kind is applied on timeout; the eq fields of other kinds keep older
    // values.
    tmEqCurve.setEnabled(true);
    curveEdit.eq.kind = kind;
    curveEdit.eq.channel = channel;
}

void PeqBandEditor::isEqFreqInAChange(int channel)
{
    if (host.IsUpdating() || !IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    // The text follows the slider at once; the table and model change only when the timer fires.
    const float freq = float(IndexToFreq(page.isEqFreq->position()));
    page.cvdEqFreq->setText(Text(FrequencyText(freq)));
    DeferSliderEdit(channel, FrequencySlider);
    curveEdit.eq.freq = freq;
}

void PeqBandEditor::isEqBwInAChange(int channel)
{
    if (host.IsUpdating() || !IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    TrackBar& slider = *page.isEqBw;
    // Runs this handler once more, inside itself, at the limit.
    if (!TakesAnyQ(page.peqPeq->GetTypeValue(page.peqPeq->GetNowIndex())) && slider.position() > ShelfMaxQIndex)
        slider.setPosition(ShelfMaxQIndex);
    page.cvdEqBw->setText(Text(QText(slider.position())));
    DeferSliderEdit(channel, QSlider);
    // eq.q holds the slider's Q index, not a Q value; SetQValue receives that index.
    curveEdit.eq.q = float(slider.position());
}

void PeqBandEditor::isEqGainInAChange(int channel)
{
    if (host.IsUpdating() || !IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    const int code = page.isEqGain->position();
    page.cvdEqGain->setText(Text(BandGainText(code)));
    DeferSliderEdit(channel, GainSlider);
    // eq.gain holds decibels, converted from the slider's code.
    curveEdit.eq.gain = BandGainCodeToGain(code);
}

void PeqBandEditor::tmEqCurveTimer()
{
    // Disabled first so it fires once per deferral.
    tmEqCurve.setEnabled(false);
    const CurveEdit::BandSlider& edit = curveEdit.eq;
    if (!IsValidChannel(edit.channel)) return;
    // The table's change notification stores, draws and sends the band.
    TMyPEQType8& table = *pages.channels[std::size_t(edit.channel)].peqPeq;
    // The value goes into the row the table has selected, which the slider changes were assumed to
    // concern.
    const int row = table.GetNowIndex();
    switch (edit.kind) {
    case FrequencySlider: table.SetFreqValue(row, edit.freq); break;
    case QSlider: table.SetQValue(row, edit.q); break;
    case GainSlider: table.SetGainValue(row, edit.gain); break;
    default: break;
    }
}

void PeqBandEditor::cvdEqFreqInAKeyDown(int channel, int key)
{
    if (!IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    // Each slider then acts as if dragged; it keeps its position within its range.
    const auto step = [](TrackBar& slider, int by) { slider.setPosition(slider.position() + by); };
    switch (key) {
    // Left and right move the frequency one index.
    case Qt::Key_Left: step(*page.isEqFreq, -1); break;
    case Qt::Key_Right: step(*page.isEqFreq, 1); break;
    // The plus/equals key and the keypad's plus; the minus key and the keypad's minus.
    case Qt::Key_Plus:
    case Qt::Key_Equal: step(*page.isEqBw, 1); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: step(*page.isEqBw, -1); break;
    // Up and down move the gain one code.
    case Qt::Key_Up: step(*page.isEqGain, 1); break;
    case Qt::Key_Down: step(*page.isEqGain, -1); break;
    default: break;
    }
}

// ---- band selection ----

void PeqBandEditor::SelectBand(int channel, int band)
{
    // No range check: callers check the band first, or pass band 0.
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    TMyPEQType8& table = *page.peqPeq;
    const double freq = table.GetFreqValue(band);
    const double gain = table.GetGainValue(band);
    const double q = table.GetQValue(band);
    const int type = table.GetTypeValue(band);
    // Values are read from the table, not the model, and the row is selected before the panel and
    // curve show it.
    table.SetNowIndex(band);
    ShowPeqBandParams(channel, true, freq, gain, q);
    ShowBandOnCurve(channel, band, type, gain, q);
}

void PeqBandEditor::peqPeqInAEditMouseDown(int channel)
{
    if (!IsValidChannel(channel)) return;
    const pages::ChannelPageControls& page = pages.channels[std::size_t(channel)];
    const int band = page.peqPeq->GetNowIndex();
    if (!IsBand(channel, band)) return;
    page.rzbEq[std::size_t(band)]->setDown(true);
    SelectBand(channel, band);
    // The parameter label is shown on any band selection.
    page.lbFftParam->setVisible(true);
}

void PeqBandEditor::rzbEq1InAClick(int channel, int band)
{
    if (!IsBand(channel, band)) return;
    SelectBand(channel, band);
    pages.channels[std::size_t(channel)].lbFftParam->setVisible(true);
    // The focus goes to the frequency edit so the arrow and plus/minus keys step the sliders at
    // once.
    FocusEqFreqEdit(channel);
}

void PeqBandEditor::DeselectPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = pages.channels[std::size_t(ch)];
        int band = page.peqPeq->GetNowIndex();
        // With no band selected, button 0 is released instead.
        if (!IsBand(ch, band)) band = 0;
        page.rzbEq[std::size_t(band)]->setDown(false);
        // Also while the window is updating (a preset file being read): a panel left showing a
        // band that is no longer selected would be edited blind.
        WritePanel(ch, false, IdleFrequency, 0, IdleQ);
        page.peqPeq->SetNowIndex(NoBand);
        page.peqPeq->SetNowIndex(-1);
        Plot& plot = host.Curves().PlotAt(ch);
        // The curve's readout goes to its idle state with the idle Q.
        plot.DrawParameter(1, 0, 0, float(IdleQ), false);
        plot.DrawSum(ch);
        UpdateCurvePage(plot);
    }
}

void PeqBandEditor::SelectFirstPeqBands()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        // While updating, SelectBand selects and draws band 0 but leaves the panel as it was.
        pages.channels[std::size_t(ch)].rzbEq[0]->setDown(true);
        SelectBand(ch, 0);
    }
}

// ---- reset and curve ----

void PeqBandEditor::ResetPeqChannel(int channel)
{
    if (!IsValidChannel(channel)) return;
    TMyPEQType8& table = *pages.channels[std::size_t(channel)].peqPeq;
    LUnitControl& model = host.Model();
    Plot& plot = host.Curves().PlotAt(channel);
    table.SetNowIndex(0);
    // The loop ends at band 0, the selected row, so its last notification stores row 0 with its
    // factory values.
    for (int band = BandCount(channel) - 1; band >= 0; --band) {
        const PeqBandRecord r = model.GetDefaultPeqBand(channel, band);
        const std::uint32_t gainAndFrequency = GainAndFrequency(r.gain, r.frequency);
        const std::uint16_t qAndType = QAndType(r.q, r.type);
        host.SendCommand(CM_MCS_PEQ(std::uint8_t(host.GetDeviceId()), std::uint8_t(channel), std::uint8_t(band),
                                    gainAndFrequency, qAndType, 0),
                         true);
        // Notifies: the band change stores and draws the selected row 0 as it stands now.
        const double gain = BandGainCodeToGain(r.gain);
        const double freq = IndexToFreq(r.frequency);
        table.SetEqParamValue(band, freq, r.q, gain, r.type, false);
        model.SetPeqBand(channel, band, gainAndFrequency, qAndType, 0);
        // The section takes the Q value, while the table was given the Q index.
        SetBandSection(plot, band, freq, gain, QTableValue(r.q), r.type, false);
        plot.DrawBlock(band, float(gain), Plot::NumberedCircle);
    }
}

// Rows are counted by the table's own row count; an invalid channel gives an empty list.
std::vector<PeqBandValues> PeqBandEditor::TableBands(int channel) const
{
    std::vector<PeqBandValues> bands;
    if (!IsValidChannel(channel)) return bands;
    const TMyPEQType8& table = *pages.channels[std::size_t(channel)].peqPeq;
    for (int row = 0; row < table.GetChannelNumber(); ++row) {
        PeqBandValues band;
        band.freq = table.GetFreqValue(row);
        band.gain = table.GetGainValue(row);
        band.q = table.GetQValue(row);
        band.type = table.GetTypeValue(row);
        band.bypass = table.GetBypassValue(row);
        bands.push_back(band);
    }
    return bands;
}

void PeqBandEditor::DrawPeqCurve(int channel)
{
    // The curve comes from the table's values, not the model's.
    if (IsValidChannel(channel)) host.Curves().DrawPeqCurve(channel, TableBands(channel));
}

void PeqBandEditor::ShowBandTable(int channel, const LUnitControl& model)
{
    // No channel check: the caller passes a valid channel.
    TMyPEQType8& table = *pages.channels[std::size_t(channel)].peqPeq;
    // The table's change notifications during the fill refer to row 0.
    table.SetNowIndex(0);
    for (int band = 0; band < BandCount(channel); ++band) {
        const PeqBandRecord r = model.GetPeqBand(channel, band);
        // The table keeps whatever it is given, so codes are brought into the ranges of its
        // columns here, as the curve engine brings them for the curves.
        const float freq = float(IndexToFreq(std::min<int>(r.frequency, MaxFrequencyIndex)));
        const double gain = BandGainCodeToGain(std::min<int>(r.gain, MaxBandGainCode));
        // Example: a Q code past the table's end shows as its last index; a type past the last
        // type shows as the last.
        const int q = std::min<int>(r.q, sd::QIndexCount - 1);
        const int type = std::min<int>(r.type, sd::PeqTypeCount - 1);
        // The bypass comes from the model's flag and is not held to a range.
        table.SetEqParamValue(band, freq, q, gain, type, model.IsPeqBandBypassed(channel, band));
    }
}

}  // namespace kt58
