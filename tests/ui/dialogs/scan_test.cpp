// The connection dialog as the view of the connection scan: what its labels, bar and buttons
// show for each state of the scan, its buttons, and how it opens and closes for the scan.
#include "ui/dialogs/TfmNetwork.h"

#include "platform/BitmapButton.h"
#include "session/ConnectionScan.h"

#include "DialogFixture.h"
#include "session/FakeScanLinks.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

using namespace kt58;
using kt58::test::Answer;
using kt58::test::FakeScanLinks;

namespace {

// Short enough for the event loop, in the same order as the real ones.
constexpr ScanTimings FastTimings{1, 60, 40, 80};

class ScanDialogTest : public kt58::test::DialogTest {
protected:
    void Make(std::vector<std::string> ports, ScanTimings timings = FastTimings)
    {
        scan = std::make_unique<ConnectionScan>([ports] { return ports; }, timings);
        scan->SetLinks(links);
        links.scan = scan.get();
        dialog = std::make_unique<TfmNetwork>(*scan, Translate(), parent.get());
    }

    QTimer* Timer(const char* name) const { return scan->findChild<QTimer*>(QString::fromLatin1(name)); }

    FakeScanLinks links;
    std::unique_ptr<ConnectionScan> scan;
    std::unique_ptr<TfmNetwork> dialog;
};

// "No Device found." is shown by the rescan itself, before any timer ran; the buttons come back
// one step later.
TEST_F(ScanDialogTest, NoCandidateSaysNoDeviceAtOnce)
{
    Make({});
    dialog->show();
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_EQ(dialog->CandidateText(), QString());
    EXPECT_EQ(scan->CandidateCount(), 0);
    EXPECT_FALSE(dialog->ButtonsEnabled());
    ASSERT_TRUE(WaitUntil([this] { return dialog->ButtonsEnabled(); }));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
}

// Driven step by step: the status line, the count k/total and the bar for each candidate, the
// end of the scan, the network candidate and a broken link.
TEST_F(ScanDialogTest, TheLabelsAndTheBarFollowTheScan)
{
    links.hid = true;
    Make({"ttyS5", "ttyS3"}, ScanTimings{});
    auto* ports = dialog->findChild<QComboBox*>(QStringLiteral("cbCOM"));
    ASSERT_NE(ports, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_TRUE(dialog->ButtonsEnabled());

    dialog->btnOKClick();
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("1/3"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scan USB"));
    EXPECT_EQ(dialog->ScanPosition(), 1);
    EXPECT_FALSE(dialog->ButtonsEnabled());
    EXPECT_EQ(ports->count(), 2);
    EXPECT_EQ(ports->itemText(0), QStringLiteral("ttyS3"));
    EXPECT_EQ(ports->currentIndex(), 0);

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("2/3"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scaning ttyS3 ......"));
    EXPECT_EQ(dialog->ScanPosition(), 2);

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("3/3"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scaning ttyS5 ......"));

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    EXPECT_TRUE(dialog->ButtonsEnabled());
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_EQ(dialog->CandidateText(), QString());
    EXPECT_EQ(dialog->ScanPosition(), 3);

    links.hid = false;
    links.ip = true;
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scan Ethernet"));
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("1/3"));

    scan->LinkBroken();
    scan->tmLinkBrokenTimer();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Link Broken"));
    EXPECT_EQ(dialog->CandidateText(), QString());
    EXPECT_TRUE(dialog->ButtonsEnabled());
    scan->ResetScanBar();
    EXPECT_EQ(dialog->ScanPosition(), 0);
}

// The network candidate's status line follows its connection; a connection reported after the
// scan moved on changes nothing.
TEST_F(ScanDialogTest, TheNetworkCandidateShowsItsConnection)
{
    links.ip = true;
    Make({"ttyS1"}, ScanTimings{});
    dialog->show();
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scan Ethernet"));
    scan->NetworkConnecting();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Network Connecting"));
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("1/2"));
    scan->NetworkConnected(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Connecting IP:127.0.0.1"));
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("1/2"));

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    scan->NetworkConnecting();
    scan->NetworkConnected(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scaning ttyS1 ......"));
}

// Why candidates could not be opened stays on the dialog, one line each, until the next scan.
TEST_F(ScanDialogTest, WhyCandidatesDidNotOpenStaysUntilTheNextScan)
{
    links.hid = true;
    links.answers = {{"USB", Answer::OpenFails}};
    Make({"ttyS1"});
    dialog->show();
    dialog->btnOKClick();
    scan->OpenFailed(QStringLiteral("USB: No permission to open /dev/hidraw3."));
    scan->OpenFailed(QStringLiteral("ttyS1: Permission denied"));
    ASSERT_TRUE(WaitUntil([this] { return dialog->ButtonsEnabled(); }));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_EQ(dialog->ReasonText(), QStringLiteral("USB: No permission to open /dev/hidraw3.\nttyS1: Permission denied"));

    links.answers.clear();
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ReasonText(), QString());
}

// The scan learns from the dialog whether it is on screen: a foreign reply gives a candidate up
// only then, and the session reopens the dialog only when it is hidden.
TEST_F(ScanDialogTest, TheScanKnowsWhenTheDialogShowsAndAsksItToOpenOrHide)
{
    Make({});
    EXPECT_FALSE(scan->IsShown());
    dialog->show();
    EXPECT_TRUE(scan->IsShown());
    scan->Hide();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(scan->IsShown());

    bool modal = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        modal = dialog->isModal() && scan->IsShown();
        dialog->btnExitClick();
    });
    scan->Show();  // returns when the dialog closes
    EXPECT_TRUE(modal);
    EXPECT_FALSE(scan->IsShown());
}

// A candidate that answers closes the dialog as accepted, with its link open.
TEST_F(ScanDialogTest, AnAnsweringCandidateClosesTheDialogAccepted)
{
    links.answers = {{"ttyS2", Answer::Good}, {"ttyS1", Answer::WrongId}};
    Make({"ttyS1", "ttyS2"});
    dialog->show();
    dialog->btnOKClick();
    ASSERT_TRUE(WaitUntil([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(links.open, QStringLiteral("ttyS2"));
    EXPECT_TRUE(scan->IsConnected());
    EXPECT_FALSE(scan->IsShown());
}

// The dialog ends by a verdict or by its buttons: Escape during a scan leaves it scanning.
TEST_F(ScanDialogTest, EscapeDoesNotEndTheScan)
{
    Make({"ttyS1"}, ScanTimings{});
    dialog->show();
    dialog->btnOKClick();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Timer("tmWatchDog")->isActive());
}

TEST_F(ScanDialogTest, OfflineAndSetupButtons)
{
    Make({});
    QSignalSpy setups(dialog.get(), &TfmNetwork::setupRequested);
    QSignalSpy offline(dialog.get(), &TfmNetwork::offlineChosen);
    dialog->show();
    dialog->btnIdClick();
    EXPECT_EQ(setups.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnExitClick();
    EXPECT_EQ(offline.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(links.log.isEmpty());
}

TEST_F(ScanDialogTest, CaptionsFollowTheLanguage)
{
    Make({});
    const auto caption = [this](const char* name) {
        return dialog->findChild<BitmapButton*>(QString::fromLatin1(name))->caption();
    };
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Connect"));
    EXPECT_EQ(caption("btnOK"), QStringLiteral("Scaning"));
    EXPECT_EQ(caption("btnId"), QStringLiteral("Set"));
    EXPECT_EQ(caption("btnExit"), QStringLiteral("Demo"));
    dialog->hide();
    SelectChinese();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), Text("SID_CONNECT"));
    EXPECT_EQ(caption("btnOK"), QStringLiteral("重新搜索"));
    EXPECT_EQ(caption("btnExit"), Text("SID_DEMO"));
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("未发现USB硬件，确认进入演示模式。"));
}

}  // namespace
