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
    namespace I = Image;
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

}  // namespace kt58::test
