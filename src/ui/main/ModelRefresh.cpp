#include "ui/main/ModelRefresh.h"

#include "common/Channels.h"
#include "curves/CurveModels.h"
#include "editors/ControlTexts.h"
#include "editors/EditorHost.h"
#include "editors/Editors.h"
#include "editors/UpdatingRaised.h"
#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "ui/main/FrameControls.h"
#include "ui/main/LinkSelectionPanel.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <array>

namespace kt58 {

namespace {

constexpr int DelayUnitCount = 3;  // ms, m, ft

// A control of a dialog by name, letter case ignored.
QObject* ChildNamed(const QWidget& dialog, const QString& name)
{
    const auto children = dialog.findChildren<QObject*>();
    for (QObject* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

}  // namespace

ModelRefresh::ModelRefresh(const Context& context_, const LUnitControl& model_) : context(context_), model(model_) {}

void ModelRefresh::Run()
{
    context.editors.peq.DeselectPeqBands();
    {
        UpdatingRaised raised(context.window);
        WriteControls();
    }
    Curves();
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
    const pages::PresetBarControls& bar = context.frame.presetBar;
    bar.lbPstNum->setText(texts::PresetNumber(context.currentPreset));
    bar.lbPstName->setText(NameCodec::Device().Decode(model.GetProgramName()));
}

void ModelRefresh::MarkEveryCurve()
{
    context.editors.overlays.MarkEveryCurve();
    context.editors.overlays.RefreshGainPageCurves();
}

void ModelRefresh::InputBlock(int input)
{
    ChannelName(input);
    GeqSliders(input);
    BandTable(input);
    Gate(input);
    // Start-up leaves the charts at their start-up shapes. The gate chart shows InA without
    // making it the Gate page's channel.
    if (input == 0 && !context.initialising) context.editors.dynamics.DrawGateChartOf(input);
    Crossover(input, true);
    Crossover(input, false);
    Gain(input);
    Polarity(input);
    Delay(input);
    LinkColumn(input);
    Mute(input);
    const std::uint16_t bit = std::uint16_t(1u << input);
    // The bypass masks are the window's own, whichever model is shown.
    const LUnitControl& own = context.window.Model();
    context.editors.geq.ShowPeqBypass(input, own.GetPeqBypassMask(input) & bit);
    context.editors.geq.ShowGeqBypass(input, own.GetGeqBypassMask() & bit);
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
    if (firstOutput && !context.initialising) context.editors.dynamics.DrawCompCurve(channel);
    Limiter(channel);
    if (firstOutput && !context.initialising) context.editors.dynamics.DrawLimitCurve(channel);
    Gain(channel);
    Polarity(channel);
    Delay(channel);
    LinkColumn(channel);
    Mute(channel);
    const std::uint16_t bit = std::uint16_t(1u << SideIndex(channel));
    context.editors.geq.ShowPeqBypass(channel, context.window.Model().GetPeqBypassMask(channel) & bit);
}

void ModelRefresh::DelayUnit()
{
    int unit = model.GetDelayUnit();
    // No button names a unit the device does not define: such a delay is shown in ms, and the
    // model keeps its code until the user picks a unit.
    if (unit >= DelayUnitCount) unit = 0;
    BitmapButton* button = context.frame.pages.delay.rzbUnit[std::size_t(unit)];
    button->setDown(true);
    context.editors.delay.rzbUnit0Click(button);
}

void ModelRefresh::TestSignalDialog()
{
    if (!context.testSignalDialog) return;
    const QWidget& dialog = *context.testSignalDialog;
    const std::array<const char*, 4> modes{"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    std::array<QAbstractButton*, 4> radios{};
    for (std::size_t m = 0; m < modes.size(); ++m)
        radios[m] = qobject_cast<QAbstractButton*>(ChildNamed(dialog, QString::fromLatin1(modes[m])));
    auto* sine = qobject_cast<QComboBox*>(ChildNamed(dialog, QStringLiteral("cbSineFreq")));
    // The dialog is built with these controls; should one be missing, the dialog is left alone.
    Q_ASSERT_X(sine && std::all_of(radios.begin(), radios.end(), [](QAbstractButton* radio) { return radio; }),
               "ModelRefresh", "the test-signal dialog lacks a control");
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

void ModelRefresh::RoutingDiagram() { context.frame.pages.matrix.pbMatrix->update(); }

void ModelRefresh::LinkDialog()
{
    if (context.linkDialog) {
        context.linkDialog->RefreshOverlays();
        context.linkDialog->RefreshCaptions();
    }
    // The dash lines and delay-time labels follow the knobs the channel blocks placed.
    for (int ch = 0; ch < ChannelCount; ++ch) context.editors.delay.UpdateDelayLine(ch);
}

void ModelRefresh::Curves()
{
    CurveModels& curves = context.window.Curves();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        context.editors.peq.DrawPeqCurve(ch);
        curves.DrawHighPassCurve(ch, model);
        curves.DrawLowPassCurve(ch, model);
    }
    for (int i = 0; i < InputCount; ++i) curves.DrawGeqCurve(CurveModels::FirstGeqPlot + i, model);
    context.editors.peq.SelectFirstPeqBands();
    const int page = context.window.CurrentPage();
    if (page == pages::PageGain) context.editors.overlays.RefreshGainPageCurves();
    else context.editors.overlays.RefreshChannelOverlays(page);
}

}  // namespace kt58
