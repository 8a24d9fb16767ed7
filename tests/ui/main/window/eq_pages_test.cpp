// The graphic-EQ page, EQ bypass, the EQ reset question and the curve overlays in the main window,
// against a simulated device over loopback whose graphic EQs hold scrambled levels, and pictures
// of the graphic-EQ page and of a channel page with overlays. Simulators listen on 127.0.0.1
// only.
#include "OnlineWindowFixture.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "ui/dialogs/TfmPeqRst.h"

#include <QDir>

#include <array>
#include <functional>
#include <vector>

namespace kt58::test {
namespace {

namespace sd = SharedDefinitions;
using sim::Offset::GeqBypass;
using sim::Offset::InputPeqBypass;
using sim::Offset::OutputPeqBypass;

constexpr int InA = 0, InB = 1, InC = 2, Out1 = 3, Out2 = 4, Out3 = 5;
constexpr int GeqPage = TfmMain::PageGeq;

// A level of every graphic-EQ band that differs between bands and inputs.
std::uint16_t ScrambledLevel(int input, int band) { return std::uint16_t((input * 31 + band) * 37 % 241); }

std::size_t GeqOffset(int input, int band)
{
    return sim::SimImage::Block(input) + sim::Offset::In::Geq + 2 * std::size_t(band);
}

// The device's graphic EQs scrambled, InB's graphic EQ bypassed.
sim::SimImage ScrambledImage()
{
    sim::SimImage image = sim::SimImage::Factory();
    for (int input = 0; input < InputCount; ++input)
        for (int band = 0; band < sd::GeqBandCount; ++band) image.SetWord(GeqOffset(input, band), ScrambledLevel(input, band));
    image.SetWord(GeqBypass, 0b010);
    return image;
}

// Whether the widget in front at the middle of a group is that group or inside it.
bool InFront(QWidget* group)
{
    QWidget* top = group->parentWidget()->childAt(group->geometry().center());
    return top == group || group->isAncestorOf(top);
}

class EqPagesOnlineTest : public OnlineWindowTest {
protected:
    void PrepareDevice(sim::SimDevice& device) override { device.SetImage(ScrambledImage()); }

    const pages::GeqInputControls& Geq(int input) const { return P().geq.inputs[std::size_t(input)]; }
    // The payload of the last frame of that code the device received.
    std::vector<std::uint8_t> LastReceived(std::uint8_t code)
    {
        std::vector<std::uint8_t> payload;
        for (const sim::SimLogEntry& entry : sim.Device().Log()) {
            if (entry.kind != sim::SimLogEntry::Kind::Received) continue;
            if (const auto request = sim::ParseRequest(entry.frame); request && request->code == code)
                payload = request->payload;
        }
        return payload;
    }
    // Clicks a button that asks the reset question and answers it.
    void AnswerResetQuestion(QAbstractButton* button, bool ok)
    {
        TfmPeqRst& dialog = window->Dialogs().EqResetDialog();
        bool asked = false;
        QTimer::singleShot(0, &dialog, [&] {
            asked = dialog.isVisible() && dialog.isModal();
            if (ok) dialog.btnOKClick();
            else dialog.btnExitClick();
        });
        button->click();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(dialog.isVisible());
    }
    // The total of a graphic-EQ curve computed apart from the window, from 31 levels.
    static std::vector<double> TotalOf(int input, const std::array<std::uint16_t, sd::GeqBandCount>& levels)
    {
        CurveModels reference;
        reference.DrawGeqCurve(CurveModels::FirstGeqPlot + input, levels);
        const auto& resp = reference.PlotAt(CurveModels::FirstGeqPlot + input).Section(Plot::TotalSlot).Resp();
        return {resp.begin(), resp.end()};
    }
    std::vector<double> TotalShown(int input)
    {
        const auto& resp = window->Curves().PlotAt(CurveModels::FirstGeqPlot + input).Section(Plot::TotalSlot).Resp();
        return {resp.begin(), resp.end()};
    }
    std::array<std::uint16_t, sd::GeqBandCount> DeviceLevels(int input)
    {
        const sim::SimImage image = sim.Device().Image();
        std::array<std::uint16_t, sd::GeqBandCount> levels{};
        for (int band = 0; band < sd::GeqBandCount; ++band) levels[std::size_t(band)] = image.Word(GeqOffset(input, band));
        return levels;
    }
};

// For each input, its selector brings to the front the sliders that hold that input's 31 levels
// from the device, with their labels, and the view with that input's curve and bypass text.
TEST_F(EqPagesOnlineTest, TheSelectorShowsEachInputsGraphicEqFromTheDevice)
{
    ShowPage(GeqPage);
    for (const int input : {InB, InC, InA}) {
        SCOPED_TRACE(input);
        Geq(input).rzbGeqSel->userClick();
        QCoreApplication::processEvents();
        const pages::GeqInputControls& shown = Geq(input);
        ASSERT_TRUE(InFront(shown.rzgGeq));
        ASSERT_TRUE(InFront(shown.rzgFftGeq));
        EXPECT_EQ(shown.lbGeqin->text(), QString::fromStdString(ChannelSuffix(input)));
        std::array<std::uint16_t, sd::GeqBandCount> expected{};
        for (int band = 0; band < sd::GeqBandCount; ++band) {
            const int level = ScrambledLevel(input, band);
            expected[std::size_t(band)] = std::uint16_t(level);
            EXPECT_EQ(shown.isGeqCh[std::size_t(band)]->position(), level) << band;
            EXPECT_EQ(shown.lbGeqGainCh[std::size_t(band)]->text(),
                      QString::asprintf(level >= 120 ? "+%3.1f" : "%4.1f", (level - 120) * 0.1))
                << band;
        }
        EXPECT_EQ(TotalShown(input), TotalOf(input, expected));
        EXPECT_EQ(shown.fftDrawGeq->OverlayText(), input == InB ? QStringLiteral("BYPASS") : QString());
    }
}

// A slider of InB reaches the device and its label and curve; resetting InB's graphic EQ through
// the question brings the device's 31 bands back to 0 dB with at least one frame each, and leaves
// InA and InC as they were; answering Cancel resets nothing.
TEST_F(EqPagesOnlineTest, SliderAndResetReachTheDevice)
{
    ShowPage(GeqPage);
    Geq(InB).rzbGeqSel->userClick();
    Geq(InB).isGeqCh[12]->setPosition(200);
    EXPECT_EQ(Geq(InB).lbGeqGainCh[12]->text(), QStringLiteral("+8.0"));
    ASSERT_TRUE(WaitUntil([&] { return DeviceLevels(InB)[12] == 200; }));
    ASSERT_TRUE(WaitUntil([&] { return TotalShown(InB) == TotalOf(InB, DeviceLevels(InB)); }));

    AnswerResetQuestion(Geq(InB).vrbEqResetGeq, false);
    QTest::qWait(20);
    EXPECT_EQ(DeviceLevels(InB)[12], 200) << "Cancel resets nothing";

    const int framesBefore = sim.Device().CountReceived(0x48);
    AnswerResetQuestion(Geq(InB).vrbEqResetGeq, true);
    std::array<std::uint16_t, sd::GeqBandCount> flat{};
    flat.fill(120);
    ASSERT_TRUE(WaitUntil([&] { return DeviceLevels(InB) == flat && DeviceHoldsTheModel(*window, sim); }));
    EXPECT_GE(sim.Device().CountReceived(0x48) - framesBefore, sd::GeqBandCount);
    for (int band = 0; band < sd::GeqBandCount; ++band) EXPECT_EQ(Geq(InB).isGeqCh[std::size_t(band)]->position(), 120);
    ASSERT_TRUE(WaitUntil([&] { return TotalShown(InB) == TotalOf(InB, flat); }));
    EXPECT_EQ(DeviceLevels(InA)[5], ScrambledLevel(InA, 5));
    EXPECT_EQ(DeviceLevels(InC)[30], ScrambledLevel(InC, 30));
}

// Out2's reset button asks first; OK brings its nine bands back to the factory bands in the
// window's model and on the device.
TEST_F(EqPagesOnlineTest, AChannelPagesResetButtonResetsItsParametricEq)
{
    ShowPage(Out2);
    const pages::ChannelPageControls& page = P().channels[Out2];
    page.rzbEq[3]->userClick();
    page.isEqGain->setPosition(200);
    ASSERT_TRUE(WaitUntil([&] { return window->Model().GetPeqBand(Out2, 3).gain == 200 && DeviceHoldsTheModel(*window, sim); }));
    AnswerResetQuestion(page.vrbEqReset, true);
    for (int band = 0; band < 9; ++band)
        EXPECT_EQ(window->Model().GetPeqBand(Out2, band), window->Model().GetDefaultPeqBand(Out2, band)) << band;
    EXPECT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }));
}

// With InA heading InA and InB, InB's bypass writes "BYPASS" over both views and sends one 0x3C
// with InB and 1; the device then holds both bits, as the window's model does. The graphic-EQ
// bypass of InA does the same with 0x49, and Out3's bypass touches only Out3's bit.
TEST_F(EqPagesOnlineTest, BypassOfALinkGroupReachesTheDevice)
{
    window->PageEditors().links.SetChannelLink(InA, 0b011);
    window->PageEditors().links.SetChannelLink(InB, 0);
    P().channels[InB].vrbEqBypass->click();
    EXPECT_EQ(P().channels[InA].fftDraw->OverlayText(), QStringLiteral("BYPASS"));
    EXPECT_EQ(P().channels[InB].fftDraw->OverlayText(), QStringLiteral("BYPASS"));
    EXPECT_EQ(P().channels[InC].fftDraw->OverlayText(), QString());
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(InputPeqBypass) == 0b011; }));
    EXPECT_EQ(LastReceived(0x3C), (std::vector<std::uint8_t>{1, 1}));

    Geq(InA).vrbEqBypassGeq->click();  // InB's was on: InA's group switches to on
    EXPECT_EQ(Geq(InA).fftDrawGeq->OverlayText(), QStringLiteral("BYPASS"));
    EXPECT_EQ(Geq(InB).fftDrawGeq->OverlayText(), QStringLiteral("BYPASS"));
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(GeqBypass) == 0b011; }));
    EXPECT_EQ(LastReceived(0x49), (std::vector<std::uint8_t>{0, 1}));

    P().channels[Out3].vrbEqBypass->click();
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(OutputPeqBypass) == 0b100; }));
    EXPECT_EQ(LastReceived(0x3C), (std::vector<std::uint8_t>{5, 1}));
    EXPECT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }));
}

// Pictures: the graphic-EQ page showing InB after a few slider moves, and Out3's page with the
// overlays of Out1 and Out2 (both edited) switched on and every band's readout shown.
TEST_F(EqPagesOnlineTest, PicturesOfTheGraphicEqAndAChannelPageWithOverlays)
{
    ShowPage(GeqPage);
    Geq(InB).rzbGeqSel->userClick();
    const std::pair<int, int> moves[] = {{3, 200}, {10, 60}, {17, 170}, {24, 90}, {28, 220}};
    for (const auto& [band, level] : moves) {
        Geq(InB).isGeqCh[std::size_t(band)]->setPosition(level);
        QTest::qWait(5);
    }
    ASSERT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }));
    QTest::qWait(20);
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    const QString geqPath = QStringLiteral(KT58_WINDOW_RENDER_DIR "/geq-page-inb.png");
    EXPECT_TRUE(window->grab().save(geqPath)) << geqPath.toStdString();

    for (const int output : {Out1, Out2}) {
        ShowPage(output);
        const pages::ChannelPageControls& page = P().channels[std::size_t(output)];
        page.rzbEq[std::size_t(output == Out1 ? 1 : 6)]->userClick();
        page.isEqGain->setPosition(output == Out1 ? 200 : 40);
        QTest::qWait(20);
    }
    ShowPage(Out3);
    const pages::ChannelPageControls& out3 = P().channels[Out3];
    out3.rzbEq[4]->userClick();
    out3.isEqGain->setPosition(170);
    QTest::qWait(20);
    out3.vrbShow[Out1]->click();
    out3.vrbShow[Out2]->click();
    out3.vrbEqShowAll->click();
    QColor colour;
    EXPECT_TRUE(out3.fftDraw->GetPlotColor(colour, 36 + Out1));
    EXPECT_TRUE(out3.fftDraw->GetPlotColor(colour, 36 + Out2));
    QTest::qWait(20);
    const QString channelPath = QStringLiteral(KT58_WINDOW_RENDER_DIR "/channel-page-overlays.png");
    EXPECT_TRUE(window->grab().save(channelPath)) << channelPath.toStdString();
}

// InB following InA: its page button shows InA's page, and that page copies the overlays that
// changed meanwhile (here InC's), not the hidden page of InB.
TEST_F(MainWindowTest, ALinkedChannelsPageButtonRefreshesTheOverlaysOfThePageShown)
{
    const pages::ChannelPageControls& pageA = P().channels[InA];
    F().pageBar.rzbMenu[InA]->userClick();
    pageA.vrbShow[InC]->click();
    window->PageEditors().links.SetChannelLink(InA, 0b011);
    window->PageEditors().links.SetChannelLink(InB, 0);
    F().pageBar.rzbMenu[InC]->userClick();
    P().channels[InC].rzbEq[2]->userClick();
    P().channels[InC].isEqGain->setPosition(220);
    ASSERT_TRUE(WaitUntil([&] { return window->Model().GetPeqBand(InC, 2).gain == 220; }));
    QTest::qWait(5);

    F().pageBar.rzbMenu[InB]->userClick();
    ASSERT_TRUE(pageA.fftDraw->isVisible());
    std::vector<double> shown;
    ASSERT_TRUE(pageA.fftDraw->GetPlotY(shown, 41));
    const auto& total = window->Curves().PlotAt(InC).Section(Plot::TotalSlot).Resp();
    EXPECT_EQ(shown, std::vector<double>(total.begin(), total.end()));
}

// InB following InA: its button shows InA's page; the next page switch takes that page away,
// so no page stays shown under another.
TEST_F(MainWindowTest, TheNextPageHidesTheHeadsPageALinkedChannelShowed)
{
    window->PageEditors().links.SetChannelLink(InA, 0b011);
    window->PageEditors().links.SetChannelLink(InB, 0);
    F().pageBar.rzbMenu[InB]->userClick();
    ASSERT_TRUE(P().paramBoxes[InA]->isVisible());
    F().pageBar.rzbMenu[TfmMain::PageMatrix]->userClick();
    for (std::size_t page = 0; page < P().paramBoxes.size(); ++page) {
        const bool matrix = page == std::size_t(TfmMain::PageMatrix);
        EXPECT_EQ(P().paramBoxes[page]->isVisible(), matrix) << kt58::pages::PageName(int(page));
        EXPECT_EQ(P().fftBoxes[page]->isVisible(), matrix) << kt58::pages::PageName(int(page));
    }
}

}  // namespace
}  // namespace kt58::test
