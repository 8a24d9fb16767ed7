/*
 * Provides the refresh tests with their data and checks. WriteNonFactoryState fills the model's
 * image with values that differ from factory defaults, channel by channel. RefreshWithDialogs
 * attaches a link panel and a test-signal dialog and runs RefreshFromModel. NonFactoryTable lists
 * what each control must show afterwards, and ExpectShown reads the controls through Read and
 * compares string forms. ExpectCurvesFollowModel checks the charts against curves computed anew
 * from the model. Tests write the image first, refresh second, and compare last.
 */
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

// Writes exactly size bytes and pads with zeros, so "Vox" in an 8-byte field becomes V, o, x and
// five zeros. A text as long as the field fills it with no terminator, and a longer text is cut at
// the field's end.
void WriteName(DeviceStateImage& image, std::size_t offset, const char* text, std::size_t size)
{
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < size; ++i) image.SetByte(offset + i, i < length ? std::uint8_t(text[i]) : 0);
}

// Each field gets a value the controls must show differently from a factory image. Several values
// sit at the ends of their ranges, and the masks mix set and clear bits.
void WriteNonFactoryState(DeviceStateImage& image)
{
    namespace I = ImageLayout;
    // 14 characters and no terminator: the name ends where the field does.
    WriteName(image, I::ProgramName, "LIVE-HALL-2026", I::ProgramNameSize);

    // Names for In A, In B and In C; "Snare88!" fills the 8-character field with no terminator.
    const char* inputNames[] = {"Kick", "Snare88!", "Vox"};
    // Gate records for the three inputs; In B's record holds high values such as 998 and 2999,
    // which the table shows as 999ms and 3000ms.
    const GateRecord gates[] = {{9, 999, 49, 100}, {998, 2999, 998, 180}, {500, 1500, 500, 2}};
    // Crossover records as low-cut code, high-cut code, low slope and high slope. A slope of 0
    // shows as bypass: In B's high cut and In C's low cut.
    const CrossoverRecord inputCrossovers[] = {{170, 300, 3, 20}, {0, 200, 1, 0}, {100, 250, 0, 10}};
    // Gain codes, where 280 is 0 dB: 79 shows -20.5dB, 400 shows +12.0dB and 0 shows -60.0dB, and
    // the slider position is the code minus 280.
    const std::uint16_t inputGains[] = {79, 400, 0};
    const std::uint16_t inputPolarity[] = {1, 0, 1};
    // Delay codes; in feet, 9600 shows 112.695ft, 65280 shows 766.329ft and 96 shows 1.127ft.
    const std::uint16_t inputDelays[] = {9600, 65280, 96};
    // Link bit masks over the inputs, with In A linked to In A and In B and In C to itself.
    const std::uint16_t inputLinks[] = {0b011, 0, 0b100};
    for (int i = 0; i < 3; ++i) {
        const std::size_t b = I::BlockOf(i);
        WriteName(image, b + I::In::Name, inputNames[i], I::ChannelNameSize);
        image.WriteGate(b + I::In::Gate, gates[i]);
        for (int band = 0; band < 31; ++band) {
            // In A runs 119 down to 89, In B runs 240 down to 210, and In C rises in steps of 8
            // from 0 to 240. Code 120 is 0 dB in 0.1 dB steps, so 119 shows -0.1, 89 shows -3.1,
            // 240 shows +12.0 and 0 shows -12.0.
            const int code = i == 0 ? 119 - band : i == 1 ? 240 - band : band * 8;
            image.SetWord(b + I::In::Geq + 2 * std::size_t(band), std::uint16_t(code));
        }
        for (int band = 0; band < 8; ++band) {
            // The modulo keeps each field in range: frequency 0 to 240, gain 0 to 100, type 0 to
            // 2. For In A's first band (band=0, i=0) the record is {0, 10, 0, 0}.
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
    // Output n uses image block n + 3, after the three input blocks, and appears as page channel n
    // + 3.
    for (int n = 0; n < 6; ++n) {
        const std::size_t b = I::BlockOf(n + 3);
        WriteName(image, b + I::Out::Name, outputNames[n], I::ChannelNameSize);
        image.SetWord(b + I::Out::Routing, routing[n]);
        // Three mix levels per output, one for each input, on the same 280-is-0-dB scale: 280, 80
        // and 0 show +0.0, -20.0 and -60.0dB.
        for (int k = 0; k < 3; ++k) image.SetWord(b + I::Out::Mix + 2 * std::size_t(k), mix[n][std::size_t(k)]);
        // The high-pass slope codes run 3, 6, ... 18, and slope code t shows list item t - 1, so
        // Out1 shows item 2.
        const auto hpType = std::uint8_t(3 * (n + 1));
        // The low-pass slope codes run 18, 12, 9, 6, 3 for Out1, Out3 and the rest, and Out2 gets
        // 0, which shows as bypass pressed. Out1's code 18 shows item 17 and Out6's code 3 shows
        // item 2.
        const auto lpType = std::uint8_t(n == 1 ? 0 : 21 - 3 * (n + 1));
        image.WriteCrossover(b + I::Out::Crossover,
                             {std::uint16_t(20 * (n + 1)), std::uint16_t(300 - 15 * (n + 1)), hpType, lpType});
        for (int band = 0; band < 9; ++band) {
            // Nine bands per output, with types taken modulo 9 so that all nine types occur across
            // the outputs.
            const PeqBandRecord r{std::uint16_t((band * 25 + n * 11) % 241), std::uint16_t(5 + 33 * band + n),
                                  std::uint8_t((band * 11 + n * 3) % 101), std::uint8_t((band + n + 5) % 9)};
            image.WritePeqBand(b + I::Out::Peq + I::PeqBandSize * std::size_t(band), r);
        }
        // Out1's record is near zero and Out2's holds high values; the table shows them as
        // -90.0dB, ratio 1:1.0, and +20.0dB, ratio 1:20.
        image.WriteCompressor(b + I::Out::Compressor, comps[n]);
        image.WriteLimiter(b + I::Out::Limiter, limits[n]);
        image.SetWord(b + I::Out::Gain, outputGains[n]);
        image.SetWord(b + I::Out::Polarity, outputPolarity[n]);
        image.SetWord(b + I::Out::Delay, outputDelays[n]);
        image.SetWord(b + I::Out::LinkMask, outputLinks[n]);
    }

    // Bit i stands for input i, so 0b010 mutes In B only.
    image.SetWord(I::InputMuteMask, 0b010);
    // Bit n stands for output n + 1, so 0b100010 mutes Out2 and Out6, shown on page channels 4 and
    // 8.
    image.SetWord(I::OutputMuteMask, 0b100010);
    image.SetWord(I::BandBypassMasks + 2 * 0, 0x0004);  // InA band 3
    image.SetWord(I::BandBypassMasks + 2 * 5, 0x0100);  // Out3 band 9
    image.SetWord(I::BandBypassMasks + 2 * 8, 0x0001);  // Out6 band 1
    // The value 3 matches the fourth radio button's mode index in MakeTestSignalDialog.
    image.SetWord(I::TestMode, 3);
    image.SetWord(I::SineFreqIndex, 17);
    // Unit 2 presses the third unit button, and every delay is then shown in feet.
    image.SetWord(I::DelayUnit, 2);
    image.SetWord(I::InputPeqBypassMask, 0b010);
    image.SetWord(I::OutputPeqBypassMask, 0b100001);
    image.SetWord(I::GeqBypassMask, 0b101);
}

// Builds a dialog in the shape of the test-signal dialog: a widget named fmTest, a 31-item
// sine-frequency list and four radio buttons named as the refresh looks them up. Children take the
// dialog as parent, so the returned unique_ptr owns them all.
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
        // The radio button is the connection's context, so the connection ends with the button.
        // The lambda sends the work-mode command with the chosen mode and sine index, but not
        // while the window is updating. This keeps a refresh that checks a button from sending a
        // command back to the device.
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

// Reads one property by trying the control classes that carry it, in turn, with qobject_cast. A
// control that carries none of them returns the marker text instead, so the comparison fails and
// prints that text rather than a blank value.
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
        // Enabled accepts any QWidget, unlike the other properties, which need a specific control
        // class.
        if (auto* widget = qobject_cast<QWidget*>(control)) return widget->isEnabled();
        break;
    case Prop::Overlay:
        if (auto* view = qobject_cast<LMyFFTDrawHpLp6dB*>(control)) return view->OverlayText();
        break;
    }
    return QStringLiteral("<not shown by this kind of control>");
}

}  // namespace

// Each row's actual and expected values are compared as strings, so 119 is compared as "119" and a
// bool as "true" or "false". A null control ends the check at that row, since the control's name
// cannot be read.
void ExpectShown(const std::vector<Shown>& table)
{
    for (const Shown& row : table) {
        ASSERT_NE(row.control, nullptr);
        const std::string name = row.control->objectName().toStdString();
        EXPECT_EQ(Read(row.control, row.prop).toString().toStdString(), row.value.toString().toStdString()) << name;
    }
}

// Draws every curve from the window's model in a new CurveModels and compares the total response
// of the listed plots point by point. Plots 9 and 10 are not compared. The window's arrays are
// indexed by the length of the reference arrays, so both must be the same length.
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

// The image lives in the window's model, so anything written here is what RefreshFromModel reads.
DeviceStateImage& RefreshTest::Image() { return window->Model().Image(); }

// The link panel and the dialog are kept in members so that they outlive the refresh and can be
// inspected afterwards. Clearing sent first leaves only the commands that this refresh sends. The
// scope starts from the window's defaults and adds the two dialogs and the preset number.
void RefreshTest::RefreshWithDialogs(int preset)
{
    links = std::make_unique<FakeLinkPanel>(*window);
    testDialog = MakeTestSignalDialog(*window);
    window->sent.clear();
    TfmMain::RefreshScope scope = window->DefaultRefreshScope();
    scope.linkDialog = links.get();
    scope.testSignalDialog = testDialog.get();
    scope.currentPreset = preset;
    window->RefreshFromModel(window->Model(), scope);
}

// Expected display for the image from WriteNonFactoryState after a refresh with preset 7. Controls
// are addressed through the frame, so the same table serves any window built from these pages.
std::vector<Shown> NonFactoryTable(const FrameControls& f)
{
    const pages::PageAreaControls& p = f.pages;
    return {
        // Preset bar: preset 7, a 14-character name without terminator.
        {f.presetBar.lbPstNum, Prop::Text, "U07"},
        {f.presetBar.lbPstName, Prop::Text, "LIVE-HALL-2026"},
        // Names on the Matrix page and as page-button hints; 8 characters without terminator.
        {p.matrix.rows[0].lbMatrixChName, Prop::Text, "Kick"},      {f.pageBar.rzbMenu[0], Prop::Hint, "Kick"},
        {p.matrix.rows[1].lbMatrixChName, Prop::Text, "Snare88!"},  {f.pageBar.rzbMenu[1], Prop::Hint, "Snare88!"},
        {p.matrix.rows[2].lbMatrixChName, Prop::Text, "Vox"},       {f.pageBar.rzbMenu[2], Prop::Hint, "Vox"},
        {p.matrix.rows[3].lbMatrixChName, Prop::Text, "Main L"},   {f.pageBar.rzbMenu[3], Prop::Hint, "Main L"},
        {p.matrix.rows[7].lbMatrixChName, Prop::Text, "Delay 1"},  {f.pageBar.rzbMenu[7], Prop::Hint, "Delay 1"},
        {p.matrix.rows[8].lbMatrixChName, Prop::Text, "Monitor8"}, {f.pageBar.rzbMenu[8], Prop::Hint, "Monitor8"},
        // Graphic EQ.
        {p.geq.inputs[0].isGeqCh[0], Prop::Position, 119}, {p.geq.inputs[0].lbGeqGainCh[0], Prop::Text, "-0.1"},
        {p.geq.inputs[0].isGeqCh[30], Prop::Position, 89},  {p.geq.inputs[0].lbGeqGainCh[30], Prop::Text, "-3.1"},
        {p.geq.inputs[1].isGeqCh[0], Prop::Position, 240}, {p.geq.inputs[1].lbGeqGainCh[0], Prop::Text, "+12.0"},
        {p.geq.inputs[1].isGeqCh[30], Prop::Position, 210}, {p.geq.inputs[1].lbGeqGainCh[30], Prop::Text, "+9.0"},
        {p.geq.inputs[2].isGeqCh[0], Prop::Position, 0},   {p.geq.inputs[2].lbGeqGainCh[0], Prop::Text, "-12.0"},
        {p.geq.inputs[2].isGeqCh[15], Prop::Position, 120}, {p.geq.inputs[2].lbGeqGainCh[15], Prop::Text, "+0.0"},
        {p.geq.inputs[2].isGeqCh[30], Prop::Position, 240}, {p.geq.inputs[2].lbGeqGainCh[30], Prop::Text, "+12.0"},
        // Gates.
        {p.gate.channels[0].threshold.bar, Prop::Position, -80}, {p.gate.channels[0].threshold.edit, Prop::Text, "-40.0dB"},
        {p.gate.channels[0].attack.bar, Prop::Position, 9},      {p.gate.channels[0].attack.edit, Prop::Text, "10ms"},
        {p.gate.channels[0].release.bar, Prop::Position, 999},   {p.gate.channels[0].release.edit, Prop::Text, "1000ms"},
        {p.gate.channels[0].hold.bar, Prop::Position, 49},       {p.gate.channels[0].hold.edit, Prop::Text, "50ms"},
        {p.gate.channels[1].threshold.bar, Prop::Position, 0},   {p.gate.channels[1].threshold.edit, Prop::Text, "+0.0dB"},
        {p.gate.channels[1].attack.bar, Prop::Position, 998},    {p.gate.channels[1].attack.edit, Prop::Text, "999ms"},
        {p.gate.channels[1].release.bar, Prop::Position, 2999},  {p.gate.channels[1].release.edit, Prop::Text, "3000ms"},
        {p.gate.channels[1].hold.bar, Prop::Position, 998},      {p.gate.channels[1].hold.edit, Prop::Text, "999ms"},
        {p.gate.channels[2].threshold.bar, Prop::Position, -178}, {p.gate.channels[2].threshold.edit, Prop::Text, "-89.0dB"},
        {p.gate.channels[2].attack.edit, Prop::Text, "501ms"},   {p.gate.channels[2].release.edit, Prop::Text, "1501ms"},
        {p.gate.channels[2].hold.edit, Prop::Text, "501ms"},
        // Crossovers: slope code t shows item t - 1; code 0 presses bypass and keeps the item.
        {p.channels[0].lowCut.isFreq, Prop::Position, 170},  {p.channels[0].lowCut.cvdFreq, Prop::Text, "1.00KHz"},
        {p.channels[0].lowCut.rzcSlop, Prop::Item, 2},       {p.channels[0].lowCut.rzbBypass, Prop::Down, false},
        {p.channels[0].highCut.isFreq, Prop::Position, 300}, {p.channels[0].highCut.cvdFreq, Prop::Text, "20.16KHz"},
        {p.channels[0].highCut.rzcSlop, Prop::Item, 19},     {p.channels[0].highCut.rzbBypass, Prop::Down, false},
        {p.channels[1].lowCut.isFreq, Prop::Position, 0},    {p.channels[1].lowCut.cvdFreq, Prop::Text, "19.7Hz"},
        {p.channels[1].lowCut.rzcSlop, Prop::Item, 0},       {p.channels[1].lowCut.rzbBypass, Prop::Down, false},
        {p.channels[1].highCut.cvdFreq, Prop::Text, "2.00KHz"}, {p.channels[1].highCut.rzbBypass, Prop::Down, true},
        {p.channels[1].highCut.rzcSlop, Prop::Item, 19},
        {p.channels[2].lowCut.cvdFreq, Prop::Text, "198.4Hz"}, {p.channels[2].lowCut.rzbBypass, Prop::Down, true},
        {p.channels[2].highCut.cvdFreq, Prop::Text, "6.35KHz"}, {p.channels[2].highCut.rzcSlop, Prop::Item, 9},
        {p.channels[2].highCut.rzbBypass, Prop::Down, false},
        {p.channels[3].lowCut.cvdFreq, Prop::Text, "31.2Hz"},   {p.channels[3].lowCut.rzcSlop, Prop::Item, 2},
        {p.channels[3].highCut.cvdFreq, Prop::Text, "14.25KHz"}, {p.channels[3].highCut.rzcSlop, Prop::Item, 17},
        {p.channels[4].lowCut.cvdFreq, Prop::Text, "49.6Hz"},   {p.channels[4].lowCut.rzcSlop, Prop::Item, 5},
        {p.channels[4].highCut.cvdFreq, Prop::Text, "10.08KHz"}, {p.channels[4].highCut.rzbBypass, Prop::Down, true},
        {p.channels[8].lowCut.cvdFreq, Prop::Text, "315.0Hz"},  {p.channels[8].lowCut.rzcSlop, Prop::Item, 17},
        {p.channels[8].highCut.cvdFreq, Prop::Text, "2.52KHz"},  {p.channels[8].highCut.rzcSlop, Prop::Item, 2},
        {p.channels[8].lowCut.rzbBypass, Prop::Down, false},    {p.channels[8].highCut.rzbBypass, Prop::Down, false},
        // Gains and their Gain-page twins.
        {p.channels[0].isGain, Prop::Position, -201}, {p.gain.strips[0].isGainBackup, Prop::Position, -201},
        {p.channels[0].cvdGain, Prop::Text, "-20.5dB"}, {p.gain.strips[0].cvdGainBackup, Prop::Text, "-20.5dB"},
        {p.channels[1].cvdGain, Prop::Text, "+12.0dB"}, {p.gain.strips[1].cvdGainBackup, Prop::Text, "+12.0dB"},
        {p.channels[2].cvdGain, Prop::Text, "-60.0dB"}, {p.gain.strips[2].isGainBackup, Prop::Position, -280},
        {p.channels[3].cvdGain, Prop::Text, "+2.0dB"},  {p.channels[4].cvdGain, Prop::Text, "+0.1dB"},
        {p.channels[5].cvdGain, Prop::Text, "-8.0dB"},  {p.channels[6].cvdGain, Prop::Text, "-20.5dB"},
        {p.channels[7].cvdGain, Prop::Text, "-20.0dB"}, {p.gain.strips[8].cvdGainBackup, Prop::Text, "+11.9dB"},
        // Polarity: Down and the caption of the state, on both twins.
        {p.channels[0].rzbPhase, Prop::Down, true},  {p.channels[0].rzbPhase, Prop::Text, "Inverse"},
        {p.gain.strips[0].rzbPhaseBackup, Prop::Down, true}, {p.gain.strips[0].rzbPhaseBackup, Prop::Text, "Inverse"},
        {p.channels[1].rzbPhase, Prop::Down, false}, {p.gain.strips[1].rzbPhaseBackup, Prop::Text, "Normal"},
        {p.channels[4].rzbPhase, Prop::Down, true}, {p.gain.strips[4].rzbPhaseBackup, Prop::Text, "Inverse"},
        {p.channels[5].rzbPhase, Prop::Down, false}, {p.channels[5].rzbPhase, Prop::Text, "Normal"},
        // Delays, shown in the model's unit (feet).
        {p.delay.rzbUnit[2], Prop::Down, true},
        {p.delay.rzbUnit[0], Prop::Down, false},
        {p.delay.rzbUnit[1], Prop::Down, false},
        {p.delay.rows[0].isDelay, Prop::Position, 9600},  {p.delay.rows[0].cvdDelay, Prop::Text, "112.695ft"},
        {p.delay.rows[0].lbFftDelayTime, Prop::Text, "112.695ft"},
        {p.delay.rows[1].isDelay, Prop::Position, 65280}, {p.delay.rows[1].cvdDelay, Prop::Text, "766.329ft"},
        {p.delay.rows[2].cvdDelay, Prop::Text, "1.127ft"}, {p.delay.rows[3].cvdDelay, Prop::Text, "0.000ft"},
        {p.delay.rows[4].cvdDelay, Prop::Text, "0.012ft"}, {p.delay.rows[5].lbFftDelayTime, Prop::Text, "56.348ft"},
        {p.delay.rows[6].cvdDelay, Prop::Text, "225.391ft"}, {p.delay.rows[8].cvdDelay, Prop::Text, "766.318ft"},
        // Mutes on both twins.
        {p.channels[0].rzbMute, Prop::Down, false},
        {p.channels[1].rzbMute, Prop::Down, true},
        {p.gain.strips[1].rzbMuteBackup, Prop::Down, true},
        {p.channels[3].rzbMute, Prop::Down, false},
        {p.channels[4].rzbMute, Prop::Down, true},
        {p.gain.strips[8].rzbMuteBackup, Prop::Down, true},
        // Routing and mix levels.
        {p.matrix.outputs[3].rzbMatrix[0], Prop::Down, true},  {p.matrix.outputs[3].rzbMatrix[1], Prop::Down, false},
        {p.matrix.outputs[3].rzbMatrix[2], Prop::Down, false}, {p.matrix.outputs[4].rzbMatrix[1], Prop::Down, true},
        {p.matrix.outputs[6].rzbMatrix[0], Prop::Down, true},  {p.matrix.outputs[6].rzbMatrix[1], Prop::Down, true},
        {p.matrix.outputs[6].rzbMatrix[2], Prop::Down, true},  {p.matrix.outputs[7].rzbMatrix[0], Prop::Down, false},
        {p.matrix.outputs[8].rzbMatrix[0], Prop::Down, true},  {p.matrix.outputs[8].rzbMatrix[1], Prop::Down, false},
        {p.matrix.outputs[8].rzbMatrix[2], Prop::Down, true},
        {p.matrix.outputs[3].udMixGain[0], Prop::Position, 0},    {p.matrix.outputs[3].cvdMatrix[0], Prop::Text, "+0.0dB"},
        {p.matrix.outputs[3].udMixGain[1], Prop::Position, -200}, {p.matrix.outputs[3].cvdMatrix[1], Prop::Text, "-20.0dB"},
        {p.matrix.outputs[3].udMixGain[2], Prop::Position, -280}, {p.matrix.outputs[3].cvdMatrix[2], Prop::Text, "-60.0dB"},
        {p.matrix.outputs[4].cvdMatrix[0], Prop::Text, "-20.5dB"}, {p.matrix.outputs[4].cvdMatrix[1], Prop::Text, "-0.3dB"},
        {p.matrix.outputs[5].cvdMatrix[1], Prop::Text, "-55.0dB"}, {p.matrix.outputs[6].cvdMatrix[0], Prop::Text, "-59.5dB"},
        {p.matrix.outputs[7].cvdMatrix[2], Prop::Text, "-60.0dB"}, {p.matrix.outputs[8].cvdMatrix[1], Prop::Text, "-7.9dB"},
        // Compressors.
        {p.comp.channels[3].threshold.bar, Prop::Position, -180}, {p.comp.channels[3].threshold.edit, Prop::Text, "-90.0dB"},
        {p.comp.channels[3].ratio.upDown, Prop::Position, 0},        {p.comp.channels[3].ratio.edit, Prop::Text, "1:1.0"},
        {p.comp.channels[3].attack.edit, Prop::Text, "  1ms"},    {p.comp.channels[3].release.edit, Prop::Text, " 10ms"},
        {p.comp.channels[3].knee.edit, Prop::Text, "0dB"},
        {p.comp.channels[4].threshold.edit, Prop::Text, "+20.0dB"}, {p.comp.channels[4].ratio.edit, Prop::Text, "1:20"},
        {p.comp.channels[4].attack.edit, Prop::Text, "999ms"},      {p.comp.channels[4].release.edit, Prop::Text, "3000ms"},
        {p.comp.channels[4].knee.upDown, Prop::Position, 12},          {p.comp.channels[4].knee.edit, Prop::Text, "12dB"},
        {p.comp.channels[5].ratio.upDown, Prop::Position, 15},         {p.comp.channels[5].ratio.edit, Prop::Text, "Limit"},
        {p.comp.channels[5].threshold.edit, Prop::Text, "+0.0dB"},  {p.comp.channels[6].ratio.edit, Prop::Text, "1:2.0"},
        {p.comp.channels[7].attack.edit, Prop::Text, " 11ms"},
        {p.comp.channels[8].threshold.edit, Prop::Text, "+10.0dB"},
        {p.comp.channels[8].ratio.edit, Prop::Text, "1:8.0"},       {p.comp.channels[8].release.edit, Prop::Text, "100ms"},
        // Limiters.
        {p.limit.channels[3].threshold.bar, Prop::Position, -180},
        {p.limit.channels[3].threshold.edit, Prop::Text, "-90.0dB"},
        {p.limit.channels[3].attack.edit, Prop::Text, "101ms"},     {p.limit.channels[3].release.edit, Prop::Text, " 10ms"},
        {p.limit.channels[3].knee.upDown, Prop::Position, 12},         {p.limit.channels[3].knee.edit, Prop::Text, "12dB"},
        {p.limit.channels[4].threshold.edit, Prop::Text, "-70.0dB"}, {p.limit.channels[4].knee.edit, Prop::Text, "0dB"},
        {p.limit.channels[8].threshold.edit, Prop::Text, "+19.5dB"}, {p.limit.channels[8].attack.edit, Prop::Text, "999ms"},
        {p.limit.channels[8].release.edit, Prop::Text, "3000ms"},
        // Charts: Out1's compressor and limiter, InA's gate.
        {p.comp.lbName, Prop::Text, "Out 1  RMS Compressor"}, {p.comp.pageMeter.lbHead, Prop::Text, "Out 1"},
        {p.limit.lbName, Prop::Text, "Out 1  Peak Limit"},    {p.limit.pageMeter.lbHead, Prop::Text, "Out 1"},
        {p.gate.lbName, Prop::Text, "In A  Gate"},
        // Band 1 selected on every page, its values in the band panel.
        {p.channels[0].rzbEq[0], Prop::Down, true},           {p.channels[0].rzbEq[1], Prop::Down, false},
        {p.channels[0].isEqFreq, Prop::Position, 10},       {p.channels[0].cvdEqFreq, Prop::Text, " 24.8Hz"},
        {p.channels[0].isEqGain, Prop::Position, 0},        {p.channels[0].cvdEqGain, Prop::Text, "-12.0dB"},
        {p.channels[0].isEqBw, Prop::Position, 0},          {p.channels[0].cvdEqBw, Prop::Text, "0.40"},
        {p.channels[0].isEqFreq, Prop::Enabled, true},
        {p.channels[8].rzbEq[0], Prop::Down, true},          {p.channels[8].isEqFreq, Prop::Position, 10},
        {p.channels[8].cvdEqGain, Prop::Text, "-6.5dB"},   {p.channels[8].cvdEqBw, Prop::Text, "0.94"},
        {p.channels[8].isEqGain, Prop::Enabled, true},
    };
}

}  // namespace kt58::test
