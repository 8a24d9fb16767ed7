#include "RefreshFixture.h"

#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kt58::test {

void WriteName(DeviceStateImage& image, std::size_t offset, const char* text, std::size_t size)
{
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < size; ++i) image.SetByte(offset + i, i < length ? std::uint8_t(text[i]) : 0);
}

void WriteNonFactoryState(DeviceStateImage& image)
{
    namespace I = ImageLayout;
    // 14 characters and no terminator: the name ends where the field does.
    WriteName(image, I::ProgramName, "LIVE-HALL-2026", I::ProgramNameSize);

    const char* inputNames[] = {"Kick", "Snare88!", "Vox"};
    const GateRecord gates[] = {{9, 999, 49, 100}, {998, 2999, 998, 180}, {500, 1500, 500, 2}};
    const CrossoverRecord inputCrossovers[] = {{170, 300, 3, 20}, {0, 200, 1, 0}, {100, 250, 0, 10}};
    const std::uint16_t inputGains[] = {79, 400, 0};
    const std::uint16_t inputPolarity[] = {1, 0, 1};
    const std::uint16_t inputDelays[] = {9600, 65280, 96};
    const std::uint16_t inputLinks[] = {0b011, 0, 0b100};
    for (int i = 0; i < 3; ++i) {
        const std::size_t b = I::BlockOf(i);
        WriteName(image, b + I::In::Name, inputNames[i], I::ChannelNameSize);
        image.WriteGate(b + I::In::Gate, gates[i]);
        for (int band = 0; band < 31; ++band) {
            const int code = i == 0 ? 119 - band : i == 1 ? 240 - band : band * 8;
            image.SetWord(b + I::In::Geq + 2 * std::size_t(band), std::uint16_t(code));
        }
        for (int band = 0; band < 8; ++band) {
            const PeqBandRecord r{std::uint16_t((band * 30 + i * 7) % 241), std::uint16_t(10 + 30 * band + 5 * i),
                                  std::uint8_t((band * 12 + i) % 101), std::uint8_t((band + i) % 3)};
            image.WritePeqBand(b + I::In::Peq + I::PeqBandSize * std::size_t(band), r);
        }
        image.WriteCrossover(b + I::In::Crossover, inputCrossovers[i]);
        image.SetWord(b + I::In::Gain, inputGains[i]);
        image.SetWord(b + I::In::Polarity, inputPolarity[i]);
        image.SetWord(b + I::In::Delay, inputDelays[i]);
        image.SetWord(b + I::In::LinkMask, inputLinks[i]);
    }
    // InA's band 2 (0.1 dB below 0 dB stays -0.3 dB, not -0.2 dB).
    image.WritePeqBand(I::BlockOf(0) + I::In::Peq + I::PeqBandSize * 1, {117, 100, 16, 1});

    const char* outputNames[] = {"Main L", "Main R", "Sub", "Fill", "Delay 1", "Monitor8"};
    const std::uint16_t routing[] = {0b001, 0b010, 0b100, 0b111, 0, 0b101};
    const std::array<std::uint16_t, 3> mix[] = {{280, 80, 0},   {79, 277, 200}, {140, 10, 270},
                                                 {1, 279, 100}, {0, 0, 0},      {200, 201, 279}};
    const CompressorRecord comps[] = {{0, 0, 9, 0, 0},        {14, 998, 2999, 12, 220}, {15, 100, 1000, 6, 180},
                                      {5, 250, 300, 3, 100}, {9, 10, 50, 1, 60},       {12, 600, 99, 9, 200}};
    const LimiterRecord limits[] = {{100, 9, 12, 0},    {200, 100, 0, 40},    {300, 500, 1, 80},
                                    {400, 1000, 2, 120}, {500, 2000, 3, 160}, {998, 2999, 4, 219}};
    const std::uint16_t outputGains[] = {300, 281, 200, 79, 80, 399};
    const std::uint16_t outputPolarity[] = {0, 1, 0, 1, 0, 1};
    const std::uint16_t outputDelays[] = {0, 1, 4800, 19200, 32640, 65279};
    const std::uint16_t outputLinks[] = {0b000011, 0, 0b101100, 0, 0b010000, 0};
    for (int n = 0; n < 6; ++n) {
        const std::size_t b = I::BlockOf(n + 3);
        WriteName(image, b + I::Out::Name, outputNames[n], I::ChannelNameSize);
        image.SetWord(b + I::Out::Routing, routing[n]);
        for (int k = 0; k < 3; ++k) image.SetWord(b + I::Out::Mix + 2 * std::size_t(k), mix[n][std::size_t(k)]);
        const auto hpType = std::uint8_t(3 * (n + 1));
        const auto lpType = std::uint8_t(n == 1 ? 0 : 21 - 3 * (n + 1));
        image.WriteCrossover(b + I::Out::Crossover,
                             {std::uint16_t(20 * (n + 1)), std::uint16_t(300 - 15 * (n + 1)), hpType, lpType});
        for (int band = 0; band < 9; ++band) {
            const PeqBandRecord r{std::uint16_t((band * 25 + n * 11) % 241), std::uint16_t(5 + 33 * band + n),
                                  std::uint8_t((band * 11 + n * 3) % 101), std::uint8_t((band + n + 5) % 9)};
            image.WritePeqBand(b + I::Out::Peq + I::PeqBandSize * std::size_t(band), r);
        }
        image.WriteCompressor(b + I::Out::Compressor, comps[n]);
        image.WriteLimiter(b + I::Out::Limiter, limits[n]);
        image.SetWord(b + I::Out::Gain, outputGains[n]);
        image.SetWord(b + I::Out::Polarity, outputPolarity[n]);
        image.SetWord(b + I::Out::Delay, outputDelays[n]);
        image.SetWord(b + I::Out::LinkMask, outputLinks[n]);
    }

    image.SetWord(I::InputMuteMask, 0b010);
    image.SetWord(I::OutputMuteMask, 0b100010);
    image.SetWord(I::BandBypassMasks + 2 * 0, 0x0004);  // InA band 3
    image.SetWord(I::BandBypassMasks + 2 * 5, 0x0100);  // Out3 band 9
    image.SetWord(I::BandBypassMasks + 2 * 8, 0x0001);  // Out6 band 1
    image.SetWord(I::TestMode, 3);
    image.SetWord(I::SineFreqIndex, 17);
    image.SetWord(I::DelayUnit, 2);
    image.SetWord(I::InputPeqBypassMask, 0b010);
    image.SetWord(I::OutputPeqBypassMask, 0b100001);
    image.SetWord(I::GeqBypassMask, 0b101);
}

std::unique_ptr<QWidget> MakeTestSignalDialog(TfmMain& window)
{
    auto dialog = std::make_unique<QWidget>();
    dialog->setObjectName(QStringLiteral("fmTest"));
    const char* names[] = {"rbAnalogIn", "rbPinkNoise", "rbWhiteNoise", "rbSineWave"};
    auto* sine = new DropDownList(dialog.get());
    sine->setObjectName(QStringLiteral("cbSineFreq"));
    for (int i = 0; i < 31; ++i) sine->addItem(QString::number(i));
    sine->setCurrentIndex(0);
    for (int mode = 0; mode < 4; ++mode) {
        auto* radio = new RadioButton(QString::fromLatin1(names[mode]), dialog.get());
        radio->setObjectName(QString::fromLatin1(names[mode]));
        QObject::connect(radio, &RadioButton::selected, radio, [&window, sine, mode] {
            if (window.IsUpdating()) return;
            window.SendCommand(CM_MCS_WORK_MODE(std::uint8_t(window.GetDeviceId()), std::uint8_t(mode),
                                                std::uint8_t(sine->currentIndex())),
                               true);
        });
        if (mode == 0) radio->setChecked(true);
    }
    return dialog;
}

namespace {

QVariant Read(QObject* control, Prop prop)
{
    switch (prop) {
    case Prop::Text:
        if (auto* edit = qobject_cast<ValueEdit*>(control)) return edit->text();
        if (auto* label = qobject_cast<Label*>(control)) return label->text();
        if (auto* button = qobject_cast<BitmapButton*>(control)) return button->caption();
        break;
    case Prop::Position:
        if (auto* bar = qobject_cast<TrackBar*>(control)) return bar->position();
        if (auto* upDown = qobject_cast<UpDown*>(control)) return upDown->position();
        break;
    case Prop::Down:
        if (auto* button = qobject_cast<BitmapButton*>(control)) return button->isDown();
        break;
    case Prop::Hint:
        if (auto* button = qobject_cast<BitmapButton*>(control)) return button->hint();
        break;
    case Prop::Item:
        if (auto* list = qobject_cast<DropDownList*>(control)) return list->currentIndex();
        break;
    case Prop::Enabled:
        if (auto* widget = qobject_cast<QWidget*>(control)) return widget->isEnabled();
        break;
    case Prop::Overlay:
        if (auto* view = qobject_cast<LMyFFTDrawHpLp6dB*>(control)) return view->OverlayText();
        break;
    }
    return QStringLiteral("<not shown by this kind of control>");
}

}  // namespace

void ExpectShown(const TfmMain& window, const std::vector<Shown>& table)
{
    for (const Shown& row : table) {
        QObject* control = window.FindComponent(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(Read(control, row.prop).toString().toStdString(), row.value.toString().toStdString()) << row.name;
    }
}

void ExpectCurvesFollowModel(TfmMain& window)
{
    CurveModels reference;
    reference.DrawAllCurves(window.Model());
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}) {
        const auto& expected = reference.PlotAt(p).Section(Plot::TotalSlot).Resp();
        const auto& actual = window.Curves().PlotAt(p).Section(Plot::TotalSlot).Resp();
        double worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(actual[i] - expected[i]));
        EXPECT_LT(worst, 1e-6) << "curve model " << p;
    }
}

DeviceStateImage& RefreshTest::Image() { return window->Model().Image(); }

void RefreshTest::RefreshWithDialogs()
{
    links = std::make_unique<FakeLinkPanel>(*window);
    testDialog = MakeTestSignalDialog(*window);
    window->SetLinkSelectionDialog(links.get());
    window->SetTestSignalDialog(testDialog.get());
    window->sent.clear();
    window->RefreshFromModel();
}

const std::vector<Shown>& NonFactoryTable()
{
    static const std::vector<Shown> table = {
        // Preset bar: preset 7, a 14-character name without terminator.
        {"lbPstNum", Prop::Text, "U07"},
        {"lbPstName", Prop::Text, "LIVE-HALL-2026"},
        // Names on the Matrix page and as page-button hints; 8 characters without terminator.
        {"lbMatrixChNameInA", Prop::Text, "Kick"},      {"rzbMenuInA", Prop::Hint, "Kick"},
        {"lbMatrixChNameInB", Prop::Text, "Snare88!"},  {"rzbMenuInB", Prop::Hint, "Snare88!"},
        {"lbMatrixChNameInC", Prop::Text, "Vox"},       {"rzbMenuInC", Prop::Hint, "Vox"},
        {"lbMatrixChNameOut1", Prop::Text, "Main L"},   {"rzbMenuOut1", Prop::Hint, "Main L"},
        {"lbMatrixChNameOut5", Prop::Text, "Delay 1"},  {"rzbMenuOut5", Prop::Hint, "Delay 1"},
        {"lbMatrixChNameOut6", Prop::Text, "Monitor8"}, {"rzbMenuOut6", Prop::Hint, "Monitor8"},
        // Graphic EQ.
        {"isGeqCh01InA", Prop::Position, 119}, {"lbGeqGainCh01InA", Prop::Text, "-0.1"},
        {"isGeqCh31InA", Prop::Position, 89},  {"lbGeqGainCh31InA", Prop::Text, "-3.1"},
        {"isGeqCh01InB", Prop::Position, 240}, {"lbGeqGainCh01InB", Prop::Text, "+12.0"},
        {"isGeqCh31InB", Prop::Position, 210}, {"lbGeqGainCh31InB", Prop::Text, "+9.0"},
        {"isGeqCh01InC", Prop::Position, 0},   {"lbGeqGainCh01InC", Prop::Text, "-12.0"},
        {"isGeqCh16InC", Prop::Position, 120}, {"lbGeqGainCh16InC", Prop::Text, "+0.0"},
        {"isGeqCh31InC", Prop::Position, 240}, {"lbGeqGainCh31InC", Prop::Text, "+12.0"},
        // Gates.
        {"isGateThresholdInA", Prop::Position, -80}, {"cvdGateThresholdInA", Prop::Text, "-40.0dB"},
        {"isGateAttackInA", Prop::Position, 9},      {"cvdGateAttackInA", Prop::Text, "10ms"},
        {"isGateReleaseInA", Prop::Position, 999},   {"cvdGateReleaseInA", Prop::Text, "1000ms"},
        {"isGateHoldInA", Prop::Position, 49},       {"cvdGateHoldInA", Prop::Text, "50ms"},
        {"isGateThresholdInB", Prop::Position, 0},   {"cvdGateThresholdInB", Prop::Text, "+0.0dB"},
        {"isGateAttackInB", Prop::Position, 998},    {"cvdGateAttackInB", Prop::Text, "999ms"},
        {"isGateReleaseInB", Prop::Position, 2999},  {"cvdGateReleaseInB", Prop::Text, "3000ms"},
        {"isGateHoldInB", Prop::Position, 998},      {"cvdGateHoldInB", Prop::Text, "999ms"},
        {"isGateThresholdInC", Prop::Position, -178}, {"cvdGateThresholdInC", Prop::Text, "-89.0dB"},
        {"cvdGateAttackInC", Prop::Text, "501ms"},   {"cvdGateReleaseInC", Prop::Text, "1501ms"},
        {"cvdGateHoldInC", Prop::Text, "501ms"},
        // Crossovers: slope code t shows item t - 1; code 0 presses bypass and keeps the item.
        {"isLowCutFreqInA", Prop::Position, 170},  {"cvdLowCutFreqInA", Prop::Text, "1.00KHz"},
        {"rzcLowCutSlopInA", Prop::Item, 2},       {"rzbLowCutBypassInA", Prop::Down, false},
        {"isHighCutFreqInA", Prop::Position, 300}, {"cvdHighCutFreqInA", Prop::Text, "20.16KHz"},
        {"rzcHighCutSlopInA", Prop::Item, 19},     {"rzbHighCutBypassInA", Prop::Down, false},
        {"isLowCutFreqInB", Prop::Position, 0},    {"cvdLowCutFreqInB", Prop::Text, "19.7Hz"},
        {"rzcLowCutSlopInB", Prop::Item, 0},       {"rzbLowCutBypassInB", Prop::Down, false},
        {"cvdHighCutFreqInB", Prop::Text, "2.00KHz"}, {"rzbHighCutBypassInB", Prop::Down, true},
        {"rzcHighCutSlopInB", Prop::Item, 19},
        {"cvdLowCutFreqInC", Prop::Text, "198.4Hz"}, {"rzbLowCutBypassInC", Prop::Down, true},
        {"cvdHighCutFreqInC", Prop::Text, "6.35KHz"}, {"rzcHighCutSlopInC", Prop::Item, 9},
        {"rzbHighCutBypassInC", Prop::Down, false},
        {"cvdLowCutFreqOut1", Prop::Text, "31.2Hz"},   {"rzcLowCutSlopOut1", Prop::Item, 2},
        {"cvdHighCutFreqOut1", Prop::Text, "14.25KHz"}, {"rzcHighCutSlopOut1", Prop::Item, 17},
        {"cvdLowCutFreqOut2", Prop::Text, "49.6Hz"},   {"rzcLowCutSlopOut2", Prop::Item, 5},
        {"cvdHighCutFreqOut2", Prop::Text, "10.08KHz"}, {"rzbHighCutBypassOut2", Prop::Down, true},
        {"cvdLowCutFreqOut6", Prop::Text, "315.0Hz"},  {"rzcLowCutSlopOut6", Prop::Item, 17},
        {"cvdHighCutFreqOut6", Prop::Text, "2.52KHz"},  {"rzcHighCutSlopOut6", Prop::Item, 2},
        {"rzbLowCutBypassOut6", Prop::Down, false},    {"rzbHighCutBypassOut6", Prop::Down, false},
        // Gains and their Gain-page twins.
        {"isGainInA", Prop::Position, -201}, {"isGainBackupInA", Prop::Position, -201},
        {"cvdGainInA", Prop::Text, "-20.5dB"}, {"cvdGainBackupInA", Prop::Text, "-20.5dB"},
        {"cvdGainInB", Prop::Text, "+12.0dB"}, {"cvdGainBackupInB", Prop::Text, "+12.0dB"},
        {"cvdGainInC", Prop::Text, "-60.0dB"}, {"isGainBackupInC", Prop::Position, -280},
        {"cvdGainOut1", Prop::Text, "+2.0dB"},  {"cvdGainOut2", Prop::Text, "+0.1dB"},
        {"cvdGainOut3", Prop::Text, "-8.0dB"},  {"cvdGainOut4", Prop::Text, "-20.5dB"},
        {"cvdGainOut5", Prop::Text, "-20.0dB"}, {"cvdGainBackupOut6", Prop::Text, "+11.9dB"},
        // Polarity: Down and the caption of the state, on both twins.
        {"rzbPhaseInA", Prop::Down, true},  {"rzbPhaseInA", Prop::Text, "Inverse"},
        {"rzbPhaseBackupInA", Prop::Down, true}, {"rzbPhaseBackupInA", Prop::Text, "Inverse"},
        {"rzbPhaseInB", Prop::Down, false}, {"rzbPhaseBackupInB", Prop::Text, "Normal"},
        {"rzbPhaseOut2", Prop::Down, true}, {"rzbPhaseBackupOut2", Prop::Text, "Inverse"},
        {"rzbPhaseOut3", Prop::Down, false}, {"rzbPhaseOut3", Prop::Text, "Normal"},
        // Delays, shown in the model's unit (feet).
        {"rzbUnit2", Prop::Down, true}, {"rzbUnit0", Prop::Down, false}, {"rzbUnit1", Prop::Down, false},
        {"isDelayInA", Prop::Position, 9600},  {"cvdDelayInA", Prop::Text, "112.695ft"},
        {"lbFftDelayTimeInA", Prop::Text, "112.695ft"},
        {"isDelayInB", Prop::Position, 65280}, {"cvdDelayInB", Prop::Text, "766.329ft"},
        {"cvdDelayInC", Prop::Text, "1.127ft"}, {"cvdDelayOut1", Prop::Text, "0.000ft"},
        {"cvdDelayOut2", Prop::Text, "0.012ft"}, {"lbFftDelayTimeOut3", Prop::Text, "56.348ft"},
        {"cvdDelayOut4", Prop::Text, "225.391ft"}, {"cvdDelayOut6", Prop::Text, "766.318ft"},
        // Mutes on both twins.
        {"rzbMuteInA", Prop::Down, false}, {"rzbMuteInB", Prop::Down, true}, {"rzbMuteBackupInB", Prop::Down, true},
        {"rzbMuteOut1", Prop::Down, false}, {"rzbMuteOut2", Prop::Down, true}, {"rzbMuteBackupOut6", Prop::Down, true},
        // Routing and mix levels.
        {"rzbAMatrixOut1", Prop::Down, true},  {"rzbBMatrixOut1", Prop::Down, false},
        {"rzbCMatrixOut1", Prop::Down, false}, {"rzbBMatrixOut2", Prop::Down, true},
        {"rzbAMatrixOut4", Prop::Down, true},  {"rzbBMatrixOut4", Prop::Down, true},
        {"rzbCMatrixOut4", Prop::Down, true},  {"rzbAMatrixOut5", Prop::Down, false},
        {"rzbAMatrixOut6", Prop::Down, true},  {"rzbBMatrixOut6", Prop::Down, false},
        {"rzbCMatrixOut6", Prop::Down, true},
        {"udMixGainAOut1", Prop::Position, 0},    {"cvdAMatrixOut1", Prop::Text, "+0.0dB"},
        {"udMixGainBOut1", Prop::Position, -200}, {"cvdBMatrixOut1", Prop::Text, "-20.0dB"},
        {"udMixGainCOut1", Prop::Position, -280}, {"cvdCMatrixOut1", Prop::Text, "-60.0dB"},
        {"cvdAMatrixOut2", Prop::Text, "-20.5dB"}, {"cvdBMatrixOut2", Prop::Text, "-0.3dB"},
        {"cvdBMatrixOut3", Prop::Text, "-55.0dB"}, {"cvdAMatrixOut4", Prop::Text, "-59.5dB"},
        {"cvdCMatrixOut5", Prop::Text, "-60.0dB"}, {"cvdBMatrixOut6", Prop::Text, "-7.9dB"},
        // Compressors.
        {"isCompThresholdOut1", Prop::Position, -180}, {"cvdCompThresholdOut1", Prop::Text, "-90.0dB"},
        {"udCompRatioOut1", Prop::Position, 0},        {"cvdCompRatioOut1", Prop::Text, "1:1.0"},
        {"cvdCompAttackOut1", Prop::Text, "  1ms"},    {"cvdCompReleaseOut1", Prop::Text, " 10ms"},
        {"cvdCompKneeOut1", Prop::Text, "0dB"},
        {"cvdCompThresholdOut2", Prop::Text, "+20.0dB"}, {"cvdCompRatioOut2", Prop::Text, "1:20"},
        {"cvdCompAttackOut2", Prop::Text, "999ms"},      {"cvdCompReleaseOut2", Prop::Text, "3000ms"},
        {"udCompKneeOut2", Prop::Position, 12},          {"cvdCompKneeOut2", Prop::Text, "12dB"},
        {"udCompRatioOut3", Prop::Position, 15},         {"cvdCompRatioOut3", Prop::Text, "Limit"},
        {"cvdCompThresholdOut3", Prop::Text, "+0.0dB"},  {"cvdCompRatioOut4", Prop::Text, "1:2.0"},
        {"cvdCompAttackOut5", Prop::Text, " 11ms"},      {"cvdCompThresholdOut6", Prop::Text, "+10.0dB"},
        {"cvdCompRatioOut6", Prop::Text, "1:8.0"},       {"cvdCompReleaseOut6", Prop::Text, "100ms"},
        // Limiters.
        {"isLimitThresholdOut1", Prop::Position, -180}, {"cvdLimitThresholdOut1", Prop::Text, "-90.0dB"},
        {"cvdLimitAttackOut1", Prop::Text, "101ms"},     {"cvdLimitReleaseOut1", Prop::Text, " 10ms"},
        {"udLimitKneeOut1", Prop::Position, 12},         {"cvdLimitKneeOut1", Prop::Text, "12dB"},
        {"cvdLimitThresholdOut2", Prop::Text, "-70.0dB"}, {"cvdLimitKneeOut2", Prop::Text, "0dB"},
        {"cvdLimitThresholdOut6", Prop::Text, "+19.5dB"}, {"cvdLimitAttackOut6", Prop::Text, "999ms"},
        {"cvdLimitReleaseOut6", Prop::Text, "3000ms"},
        // Charts: Out1's compressor and limiter, InA's gate.
        {"lbCompName", Prop::Text, "Out 1  RMS Compressor"}, {"lbHeadCompOut", Prop::Text, "Out 1"},
        {"lbLimitName", Prop::Text, "Out 1  Peak Limit"},    {"lbHeadLimitOut", Prop::Text, "Out 1"},
        {"lbGateName", Prop::Text, "In A  Gate"},
        // Band 1 selected on every page, its values in the band panel.
        {"rzbEq1InA", Prop::Down, true},           {"rzbEq2InA", Prop::Down, false},
        {"isEqFreqInA", Prop::Position, 10},       {"cvdEqFreqInA", Prop::Text, " 24.8Hz"},
        {"isEqGainInA", Prop::Position, 0},        {"cvdEqGainInA", Prop::Text, "-12.0dB"},
        {"isEqBwInA", Prop::Position, 0},          {"cvdEqBwInA", Prop::Text, "0.40"},
        {"isEqFreqInA", Prop::Enabled, true},
        {"rzbEq1Out6", Prop::Down, true},          {"isEqFreqOut6", Prop::Position, 10},
        {"cvdEqGainOut6", Prop::Text, "-6.5dB"},   {"cvdEqBwOut6", Prop::Text, "0.94"},
        {"isEqGainOut6", Prop::Enabled, true},
    };
    return table;
}

}  // namespace kt58::test
