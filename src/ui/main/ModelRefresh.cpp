#include "ui/main/ModelRefresh.h"

#include "common/Channels.h"
#include "curves/CurveModels.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "ui/main/ControlTexts.h"
#include "ui/main/LinkSelectionPanel.h"
#include "ui/main/TfmMain.h"

#include <QAbstractButton>
#include <QComboBox>

#include <array>

namespace kt58 {

namespace {

constexpr int DelayUnitCount = 3;  // ms, m, ft
constexpr std::uint32_t EveryChannel = (1u << ChannelCount) - 1;

// The raised updating flag of one refresh: lowered when the writes end, however they end.
class UpdatingRaised {
public:
    explicit UpdatingRaised(TfmMain& window) : window(window) { window.SetUpdating(true); }
    ~UpdatingRaised() { window.SetUpdating(false); }
    UpdatingRaised(const UpdatingRaised&) = delete;
    UpdatingRaised& operator=(const UpdatingRaised&) = delete;

private:
    TfmMain& window;
};

// A control of a dialog by name, letter case ignored.
QObject* ChildNamed(const QWidget& dialog, const QString& name)
{
    const auto children = dialog.findChildren<QObject*>();
    for (QObject* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

}  // namespace

void TfmMain::RefreshFromModel() { RefreshFromModel(*unitControl); }

void TfmMain::RefreshFromModel(const LUnitControl& model) { ModelRefresh(*this, model).Run(); }

ModelRefresh::ModelRefresh(TfmMain& window_, const LUnitControl& model_) : window(window_), model(model_) {}

QObject* ModelRefresh::Lookup(const QString& name) const { return window.FindComponent(name); }

void ModelRefresh::Run()
{
    window.DeselectPeqBands();
    {
        UpdatingRaised raised(window);
        WriteControls();
    }
    if (complete) Curves();
}

void ModelRefresh::WriteControls()
{
    PresetBar();
    MarkEveryCurve();
    for (int input = 0; input < InputCount; ++input) InputBlock(input);
    for (int output = InputCount; output < ChannelCount; ++output) OutputBlock(output);
    DelayUnit();
    TestSignalDialog();
    RoutingDiagram();
    LinkDialog();
}

void ModelRefresh::PresetBar()
{
    auto* number = Need<Label>(QStringLiteral("lbPstNum"));
    auto* name = Need<Label>(QStringLiteral("lbPstName"));
    if (!complete) return;
    number->setText(texts::PresetNumber(window.currentPreset));
    name->setText(texts::NameText(model.GetProgramName()));
}

void ModelRefresh::MarkEveryCurve()
{
    if (!complete) return;
    window.overlayDirty.fill(EveryChannel);
    window.RefreshGainPageCurves();
}

void ModelRefresh::InputBlock(int input)
{
    ChannelName(input);
    GeqSliders(input);
    BandTable(input);
    Gate(input);
    // Start-up leaves the charts at their start-up shapes.
    if (input == 0 && !window.initialising) GateChart();
    Crossover(input, true);
    Crossover(input, false);
    Gain(input);
    Polarity(input);
    Delay(input);
    LinkColumn(input);
    Mute(input);
    const QString s = QString::fromStdString(ChannelSuffix(input));
    const std::uint16_t bit = std::uint16_t(1u << input);
    // The bypass masks are the window's own, whichever model is shown.
    BypassText(QStringLiteral("fftDraw") + s, QStringLiteral("vrbEqBypass") + s,
               window.Model().GetPeqBypassMask(input) & bit, false);
    BypassText(QStringLiteral("fftDrawGeq") + s, QStringLiteral("vrbEqBypassGeq") + s,
               window.Model().GetGeqBypassMask() & bit, true);
}

void ModelRefresh::OutputBlock(int channel)
{
    ChannelName(channel);
    Routing(channel);
    MixLevels(channel);
    Crossover(channel, true);
    Crossover(channel, false);
    BandTable(channel);
    Compressor(channel);
    const bool firstOutput = channel == InputCount;
    if (complete && firstOutput && !window.initialising) window.DrawCompCurve(channel);
    Limiter(channel);
    if (complete && firstOutput && !window.initialising) window.DrawLimitCurve(channel);
    Gain(channel);
    Polarity(channel);
    Delay(channel);
    LinkColumn(channel);
    Mute(channel);
    const QString s = QString::fromStdString(ChannelSuffix(channel));
    const std::uint16_t bit = std::uint16_t(1u << SideIndex(channel));
    BypassText(QStringLiteral("fftDraw") + s, QStringLiteral("vrbEqBypass") + s,
               window.Model().GetPeqBypassMask(channel) & bit, false);
}

void ModelRefresh::DelayUnit()
{
    if (!complete) return;
    int unit = model.GetDelayUnit();
    // No button names a unit the device does not define: such a delay is shown in ms, and the
    // model keeps its code until the user picks a unit.
    if (unit >= DelayUnitCount) unit = 0;
    auto* button = Need<BitmapButton>(QStringLiteral("rzbUnit%1").arg(unit));
    if (!complete) return;
    button->setDown(true);
    window.rzbUnit0Click(button);
}

void ModelRefresh::TestSignalDialog()
{
    if (!complete || !window.fmTest) return;
    const QWidget& dialog = *window.fmTest;
    const std::array<const char*, 4> modes{"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    std::array<QAbstractButton*, 4> radios{};
    for (std::size_t m = 0; m < modes.size(); ++m)
        radios[m] = qobject_cast<QAbstractButton*>(ChildNamed(dialog, QString::fromLatin1(modes[m])));
    auto* sine = qobject_cast<QComboBox*>(ChildNamed(dialog, QStringLiteral("cbSineFreq")));
    // The dialog is not this window's: one it builds differently is left alone.
    for (QAbstractButton* radio : radios)
        if (!radio) return;
    if (!sine) return;

    // Checking a radio button runs the dialog's click handler, which sends nothing while the
    // updating flag is raised. Another mode checks none.
    const int mode = model.GetTestMode();
    if (mode < int(radios.size())) radios[std::size_t(mode)]->setChecked(true);
    // An index past the list would leave no frequency chosen; the list keeps its choice.
    const int index = model.GetSineFreqIndex();
    if (index < sine->count()) {
        if (auto* list = qobject_cast<DropDownList*>(sine)) list->setCurrentIndex(index);
        else sine->setCurrentIndex(index);
    }
}

void ModelRefresh::RoutingDiagram()
{
    auto* diagram = Need<QWidget>(QStringLiteral("pbMatrix"));
    if (!complete) return;
    diagram->update();
}

void ModelRefresh::LinkDialog()
{
    if (!complete) return;
    if (window.fmLinkSel) {
        window.fmLinkSel->RefreshOverlays();
        window.fmLinkSel->RefreshCaptions();
    }
    // The dash lines and delay-time labels follow the knobs the channel blocks placed.
    for (int ch = 0; ch < ChannelCount; ++ch) window.UpdateDelayLine(ch);
}

void ModelRefresh::Curves()
{
    CurveModels& curves = window.Curves();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        window.DrawPeqCurve(ch);
        curves.DrawHighPassCurve(ch, model);
        curves.DrawLowPassCurve(ch, model);
    }
    for (int i = 0; i < InputCount; ++i) curves.DrawGeqCurve(CurveModels::FirstGeqPlot + i, model);
    window.SelectFirstPeqBands();
    if (window.currentPage == TfmMain::PageGain) window.RefreshGainPageCurves();
    else window.RefreshChannelOverlays(window.currentPage);
}

}  // namespace kt58
