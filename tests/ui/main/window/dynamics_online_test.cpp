// The level meters and activity lamps of the main window against the simulator, over
// 127.0.0.1: the device's levels and its compressor and limiter activity reach every meter and
// lamp within two polls of a change, lamps only where the block's setting lets it act, and a
// hang-up blanks them all.
#include "MainWindowFixture.h"

#include "SimHost.h"
#include "link/CommandCodes.h"
#include "link/LinkTestSupport.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"

#include <QTimer>

#include <functional>

namespace kt58::test {
namespace {

namespace O = sim::Offset;

class DynamicsOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Ok());
        MainOptions options = TestMainOptions();
        options.tcpPort = sim.TcpPort();
        window = std::make_unique<TfmMain>(options);
        window->show();
        ASSERT_TRUE(WaitUntil([&] { return ReadDone(); }, 20000));
    }

    bool ReadDone()
    {
        QTimer* poll = window->Session().findChild<QTimer*>(QStringLiteral("tmInLevelDet"));
        return window->Session().IsConnected() && !window->Dialogs().ProgressDialog().isVisible() &&
               !window->Dialogs().ConnectionDialog().isVisible() && poll->isActive();
    }

    int Polls() { return sim.Device().CountReceived(Code::Levels); }
    std::uint16_t DeviceWord(int channel, std::size_t offset) { return sim.Device().Image().Word(sim::SimImage::Block(channel) + offset); }

    // After an edit has reached the device, the window shows its effect by the second level
    // reply that follows.
    void ExpectWithinTwoPolls(const std::function<bool()>& reachedDevice, const std::function<bool()>& shown)
    {
        ASSERT_TRUE(WaitUntil(reachedDevice));
        const int polls = Polls();
        ASSERT_TRUE(WaitUntil(shown));
        EXPECT_LE(Polls() - polls, 2);
    }

    const pages::PageAreaControls& P() const { return window->Frame().pages; }
    static int At(const LProgressBar* meter) { return meter->Position(); }

    // The simulator's sockets need the application first.
    QApplication* app = WidgetApp();
    Watchdog watchdog{std::chrono::seconds(120)};
    sim::SimHost sim;
    std::unique_ptr<TfmMain> window;
};

TEST_F(DynamicsOnline, MetersAndLampsFollowTheDeviceAndAHangUpClearsThem)
{
    // Every channel plays at -12 dB: 7 of an input's 9 segments, 6 of an output's 8; nothing acts.
    ASSERT_TRUE(WaitUntil([&] { return At(P().channels[8].pbLevel) == 6; }));
    for (int in = 0; in < 3; ++in) {
        for (const LProgressBar* meter : {P().channels[std::size_t(in)].pbLevel, P().gain.strips[std::size_t(in)].pbLevelBackup,
                                          P().gate.meters[std::size_t(in)].pbLevel})
            EXPECT_EQ(At(meter), 7) << meter->objectName().toStdString();
    }
    EXPECT_EQ(At(P().gate.pageMeter.pbLevel), 7);
    for (int out = 3; out < 9; ++out) {
        const auto o = std::size_t(out);
        for (const LProgressBar* meter : {P().channels[o].pbLevel, P().gain.strips[o].pbLevelBackup, P().comp.meters[o].pbLevel,
                                          P().limit.meters[o].pbLevel})
            EXPECT_EQ(At(meter), 6) << meter->objectName().toStdString();
        for (const LProgressBar* lamp : {P().channels[o].pbLimit, P().comp.meters[o].pbLimit, P().limit.meters[o].pbLimit})
            EXPECT_EQ(At(lamp), 0) << lamp->objectName().toStdString();
    }

    // Out2 muted on its page: every meter of Out2 falls silent.
    P().channels[4].rzbMute->userClick();
    ExpectWithinTwoPolls([&] { return sim.Device().Image().Word(O::OutputMute) == 0b10; },
                         [&] { return At(P().comp.meters[4].pbLevel) == 0; });
    EXPECT_EQ(At(P().channels[4].pbLevel), 0);
    EXPECT_EQ(At(P().gain.strips[4].pbLevelBackup), 0);
    EXPECT_EQ(At(P().limit.meters[4].pbLevel), 0);
    EXPECT_EQ(At(P().channels[3].pbLevel), 6);

    // Out1's compressor at -20 dB acts on the device, but at ratio 1:1.0 its lamp stays dark...
    ValueEdit* threshold = P().comp.channels[3].threshold.edit;
    threshold->setText(QStringLiteral("-20"));
    QTest::keyClick(threshold, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return DeviceWord(3, O::Out::Compressor + 8) == 140; }));
    const int polls = Polls();
    ASSERT_TRUE(WaitUntil([&] { return Polls() >= polls + 3; }));
    EXPECT_EQ(At(P().comp.meters[3].pbLimit), 0);
    EXPECT_EQ(At(P().channels[3].pbLimit), 0);
    // ...until the ratio is raised.
    P().comp.channels[3].ratio.upDown->click(UpDown::Button::Up);
    ExpectWithinTwoPolls([&] { return DeviceWord(3, O::Out::Compressor) == 1; },
                         [&] { return At(P().comp.meters[3].pbLimit) == 1; });
    EXPECT_EQ(At(P().channels[3].pbLimit), 1);
    EXPECT_EQ(At(P().gain.strips[3].pbLimitBackup), 1);
    EXPECT_EQ(At(P().comp.pageMeter.pbLimit), 1);  // the Comp page shows Out1
    EXPECT_EQ(At(P().limit.meters[3].pbLimit), 0);

    // Out3's limiter at -15 dB: its lamps, and the Limit page now shows Out3.
    P().limit.channels[5].threshold.bar->setPosition(-30);
    ExpectWithinTwoPolls([&] { return DeviceWord(5, O::Out::Limiter + 6) == 150; },
                         [&] { return At(P().limit.pageMeter.pbLimit) == 1; });
    EXPECT_EQ(At(P().limit.meters[5].pbLimit), 1);
    EXPECT_EQ(At(P().channels[5].pbLimit), 1);
    EXPECT_EQ(At(P().limit.pageMeter.pbLevel), 6);
    EXPECT_EQ(At(P().comp.meters[5].pbLimit), 0);

    // A hang-up takes the window offline: every meter and lamp is blank.
    bool dialogShown = false;
    auto* watch = new QTimer(window.get());
    QObject::connect(watch, &QTimer::timeout, window.get(), [&] {
        if (!window->Dialogs().ConnectionDialog().isVisible() || dialogShown) return;
        dialogShown = true;
        window->Dialogs().ConnectionDialog().btnExitClick();  // work offline
    });
    watch->start(5);
    sim.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return dialogShown && !window->Session().IsOnline(); }, 20000));
    watch->stop();
    const auto meters = P().rzgMain->findChildren<LProgressBar*>();
    EXPECT_EQ(meters.size(), 62);
    for (const LProgressBar* meter : meters) EXPECT_EQ(At(meter), 0) << meter->objectName().toStdString();
}

}  // namespace
}  // namespace kt58::test
