// The USB device pulled out of a connected window and plugged in again, on the simulator's HID
// node: the link breaks 300 ms after the watch sees the device gone, the window says so and offers
// the connection dialog; once the watch sees the device again the user rescans and the window
// connects over USB, its first candidate, with its model as it was.
#include "UserSession.h"

#include "link/LUsb.h"
#include "ui/dialogs/TfmNetwork.h"

#include <QElapsedTimer>

#include <cstdio>
#include <optional>

namespace kt58::test {
namespace {

constexpr int Out2 = 4;

class UsbHotPlug : public UserSession, public ::testing::WithParamInterface<Language> {
public:
    Setting CurrentSetting() const override { return {Transport::Usb, GetParam()}; }

    QTimer& SessionTimer(const char* name) const
    {
        auto* timer = window->Session().findChild<QTimer*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        EXPECT_NE(timer, nullptr) << name;
        return *timer;
    }
    QString Status() const { return F().presetBar.lbStatus->text(); }
};

// What the user meets after the unplug, noted as it happens. The connection dialog runs modally,
// so the user acts from a timer that also runs inside the dialog's own loop.
struct Seen {
    std::optional<qint64> unplugSeenMs;  // the session started its link-broken wait
    std::optional<qint64> linkClosedMs;
    QString statusWhenClosed;            // lbStatus
    QString dialogText;                  // the connection dialog's status line, once it shows
    bool offlineWhenDialogShows = false;
    QString statusBeforeRescan;          // lbStatus once the device is seen again
    QString candidateWhileScanning;      // the rescan's first candidate: "1/2"
    QString scanTextWhileScanning;
};

TEST_P(UsbHotPlug, UnplugBreaksTheLinkAndTheWindowConnectsAgainOncePluggedIn)
{
    RaiseGain(Out2);
    ASSERT_TRUE(Synced());
    const auto model = window->Model().Image().Raw();
    ASSERT_EQ(Status(), QStringLiteral("Detect HID"));
    QTimer& linkBroken = SessionTimer("tmLinkBroken");
    ASSERT_EQ(SessionTimer("tmHidWatch").interval(), 50);
    TfmNetwork& dialog = window->Dialogs().ConnectionDialog();

    Seen seen;
    enum class Step { Unplugged, DialogShown, PluggedIn, Rescanning, Done } step = Step::Unplugged;
    QElapsedTimer clock;
    // Noted at the watch's look that starts the link-broken wait, right behind the session's
    // handler: the wait lasts only 300 ms, and a loaded machine's user timer might miss it.
    QObject::connect(&SessionTimer("tmHidWatch"), &QTimer::timeout, &linkBroken, [&] {
        if (!seen.unplugSeenMs && linkBroken.isActive()) seen.unplugSeenMs = clock.elapsed();
    });
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &user, [&] {
        if (!seen.linkClosedMs && !window->Session().HasOpenLink()) {
            seen.linkClosedMs = clock.elapsed();
            seen.statusWhenClosed = Status();
        }
        switch (step) {
        case Step::Unplugged:
            // The dialog says why once it offers its buttons.
            if (!dialog.isVisible() || !dialog.ButtonsEnabled()) return;
            seen.dialogText = dialog.ScanText();
            seen.offlineWhenDialogShows = ShowsOffline();
            step = Step::DialogShown;
            ASSERT_TRUE(sim.PlugUsb());
            return;
        case Step::DialogShown:
            // The watch finds the device again; then the user rescans.
            if (Status() != QStringLiteral("Detect HID") || !dialog.ButtonsEnabled()) return;
            seen.statusBeforeRescan = Status();
            step = Step::PluggedIn;
            dialog.btnOKClick();
            return;
        case Step::PluggedIn:
            seen.candidateWhileScanning = dialog.CandidateText();
            seen.scanTextWhileScanning = dialog.ScanText();
            step = Step::Rescanning;
            return;
        case Step::Rescanning:
        case Step::Done:
            if (!dialog.isVisible()) step = Step::Done;
            return;
        }
    });

    const int ends = EndsOfBulk();
    clock.start();
    sim.UnplugUsb();
    user.start(1);
    ASSERT_TRUE(WaitUntil([&] { return step == Step::Done && Online(ends); }, 10000));
    user.stop();

    ASSERT_TRUE(seen.unplugSeenMs && seen.linkClosedMs);
    // Looks 50 ms apart, not the device's 1 s; a loaded machine's timers may run late.
    EXPECT_LE(*seen.unplugSeenMs, 50 + 450) << "the watch sees the device gone at its next look";
    // The close is seen late on a loaded machine, never early; the link's next reply wait, 5 s on
    // USB, would end it only much later.
    const qint64 closedAfter = *seen.linkClosedMs - *seen.unplugSeenMs;
    EXPECT_GE(closedAfter, 300 - 15) << "the link closes through the link-broken wait";
    EXPECT_LE(closedAfter, 300 + LUsb::ReadTimeoutMs + 1000) << "the wait, then the node's reader stops";
    EXPECT_EQ(seen.statusWhenClosed, QStringLiteral("OffLine"));
    EXPECT_EQ(seen.dialogText, window->Translate(QStringLiteral("SID_LINK_BROKEN")));
    EXPECT_TRUE(seen.offlineWhenDialogShows);
    EXPECT_EQ(seen.statusBeforeRescan, QStringLiteral("Detect HID"));
    EXPECT_EQ(seen.candidateWhileScanning, QStringLiteral("1/2")) << "USB first, the serial port behind it";
    EXPECT_EQ(seen.scanTextWhileScanning, window->Translate(QStringLiteral("SID_SCAN_USB")));

    std::printf("[ unplug   ] seen after %lld ms, the link closed %lld ms later\n",
                static_cast<long long>(*seen.unplugSeenMs), static_cast<long long>(closedAfter));

    EXPECT_TRUE(ShowsOnline());
    EXPECT_EQ(F().presetBar.lbConInterface->text(), QStringLiteral("USB"));
    const auto again = window->Model().Image().Raw();
    EXPECT_TRUE(std::equal(model.begin() + 2, model.end(), again.begin() + 2)) << "read back as it was";
    EXPECT_TRUE(Synced());
    EXPECT_EQ(OpenWindows(), QStringList{});
}

std::string LanguageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param == Language::English ? "English" : "Chinese";
}

INSTANTIATE_TEST_SUITE_P(Users, UsbHotPlug, ::testing::Values(Language::English, Language::Chinese), LanguageName);

}  // namespace
}  // namespace kt58::test
