// TfmMain::RefreshFromModel: the order in which the window's pages, its preset bar and the
// dialogs that exist show the model. Each page's editor writes its own controls; this file only
// keeps the order, the updating flag and the curves drawn last. Nothing is sent.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "curves/CurveModels.h"
#include "editors/ControlTexts.h"
#include "editors/Editors.h"
#include "editors/LinkSelectionPanel.h"
#include "editors/UpdatingRaised.h"
#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmTest.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <array>

namespace kt58 {

namespace {

// A control of a dialog by name, letter case ignored.
QObject* ChildNamed(const QWidget& dialog, const QString& name)
{
    const auto children = dialog.findChildren<QObject*>();
    for (QObject* child : children)
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    return nullptr;
}

// The test-signal dialog's mode and sine frequency. Checking a radio button runs the dialog's
// click handler, which sends nothing while the updating flag is raised.
void ShowTestSignal(const QWidget& dialog, const LUnitControl& model)
{
    const std::array<const char*, 4> modes{"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    std::array<QAbstractButton*, 4> radios{};
    for (std::size_t m = 0; m < modes.size(); ++m)
        radios[m] = qobject_cast<QAbstractButton*>(ChildNamed(dialog, QString::fromLatin1(modes[m])));
    auto* sine = qobject_cast<QComboBox*>(ChildNamed(dialog, QStringLiteral("cbSineFreq")));
    // The dialog is built with these controls; should one be missing, the dialog is left alone.
    Q_ASSERT_X(sine && std::all_of(radios.begin(), radios.end(), [](QAbstractButton* radio) { return radio; }),
               "RefreshFromModel", "the test-signal dialog lacks a control");
    for (QAbstractButton* radio : radios)
        if (!radio) return;
    if (!sine) return;

    // Another mode checks none.
    const int mode = model.GetTestMode();
    if (mode < int(radios.size())) radios[std::size_t(mode)]->setChecked(true);
    // An index past the list would leave no frequency chosen; the list keeps its choice.
    const int index = model.GetSineFreqIndex();
    if (index < sine->count()) {
        if (auto* list = qobject_cast<DropDownList*>(sine)) list->setCurrentIndex(index);
        else sine->setCurrentIndex(index);
    }
}

}  // namespace

TfmMain::RefreshScope TfmMain::DefaultRefreshScope() const
{
    RefreshScope scope;
    // The preset the device reported as current in the last handshake or preset operation.
    scope.currentPreset = session ? session->CurrentPreset() : 0;
    scope.testSignalDialog = dialogs.fmTest;
    scope.linkDialog = linkPanel.get();
    return scope;
}

void TfmMain::RefreshFromModel() { RefreshFromModel(*unitControl, DefaultRefreshScope()); }

void TfmMain::RefreshFromModel(const LUnitControl& model, const RefreshScope& scope)
{
    Editors& e = *editors;
    e.peq.DeselectPeqBands();
    {
        UpdatingRaised raised(*editorHost);
        frame.presetBar.lbPstNum->setText(texts::PresetNumber(scope.currentPreset));
        frame.presetBar.lbPstName->setText(NameCodec::Device().Decode(model.GetProgramName()));
        e.overlays.MarkEveryCurve();
        e.overlays.RefreshGainPageCurves();
        for (int channel = 0; channel < ChannelCount; ++channel) ShowChannel(model, scope, channel);
        e.delay.ShowDelayUnit(model);
        if (scope.testSignalDialog) ShowTestSignal(*scope.testSignalDialog, model);
        e.matrix.RedrawRouting();
        if (scope.linkDialog) e.links.ShowLinkCaptions(*scope.linkDialog);
        // The dash lines and delay-time labels follow the knobs the channels placed.
        for (int channel = 0; channel < ChannelCount; ++channel) e.delay.UpdateDelayLine(channel);
    }
    for (int channel = 0; channel < ChannelCount; ++channel) {
        e.peq.DrawPeqCurve(channel);
        curves->DrawHighPassCurve(channel, model);
        curves->DrawLowPassCurve(channel, model);
    }
    for (int input = 0; input < InputCount; ++input) curves->DrawGeqCurve(CurveModels::FirstGeqPlot + input, model);
    e.peq.SelectFirstPeqBands();
    if (currentPage == PageGain) e.overlays.RefreshGainPageCurves();
    else e.overlays.RefreshChannelOverlays(currentPage);
}

void TfmMain::ShowChannel(const LUnitControl& model, const RefreshScope& scope, int channel)
{
    Editors& e = *editors;
    // The bypass masks are the window's own, whichever model is shown.
    const std::uint16_t bit = std::uint16_t(1u << SideIndex(channel));
    const bool peqBypassed = unitControl->GetPeqBypassMask(channel) & bit;
    // Start-up leaves the transfer-curve charts at their start-up shapes.
    const bool charts = !initialising;
    e.matrix.ShowChannel(channel, model);
    if (IsInput(channel)) {
        e.geq.ShowBands(channel, model);
        e.peq.ShowBandTable(channel, model);
        e.gate.ShowGate(channel, model);
        // The gate chart shows InA without making it the Gate page's channel.
        if (channel == 0 && charts) e.dynamics.DrawGateChartOf(channel);
        e.crossover.ShowCrossover(channel, model);
    } else {
        const bool firstOutput = channel == InputCount;
        e.crossover.ShowCrossover(channel, model);
        e.peq.ShowBandTable(channel, model);
        e.compressor.ShowCompressor(channel, model);
        if (firstOutput && charts) e.dynamics.DrawCompCurve(channel);
        e.limiter.ShowLimiter(channel, model);
        if (firstOutput && charts) e.dynamics.DrawLimitCurve(channel);
    }
    e.gain.ShowGain(channel, model);
    e.gain.ShowPolarity(channel, model);
    e.delay.ShowDelay(channel, model);
    if (scope.linkDialog) e.links.ShowLinkColumn(*scope.linkDialog, channel, model);
    e.gain.ShowMute(channel, model);
    e.overlays.MarkCurveChanged(channel);
    e.geq.ShowPeqBypass(channel, peqBypassed);
    if (IsInput(channel)) e.geq.ShowGeqBypass(channel, unitControl->GetGeqBypassMask() & bit);
}

}  // namespace kt58
