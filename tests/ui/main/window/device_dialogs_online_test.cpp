// The device dialogs driven from the real window against the simulator on 127.0.0.1: store and
// recall through the preset lists, the panel lock set and then cleared at the next connection,
// a wrong password and one without verdict, the test tone, and channel names from the Matrix
// page and the name list. The session's panel-password timers run shortened.
#include "MainWindowFixture.h"
#include "ListChoice.h"
#include "WindowWaits.h"

#include "SimHost.h"
#include "link/LCmd.h"
#include "link/LinkTestSupport.h"
#include "model/LUnitControl.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/dialogs/TfmTest.h"

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>

namespace kt58::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Gbk(std::initializer_list<int> bytes)
{
    Bytes out;
    for (int b : bytes) out.push_back(std::uint8_t(b));
    return out;
}

Bytes Padded(Bytes bytes, std::size_t size, std::uint8_t pad)
{
    bytes.resize(size, pad);
    return bytes;
}

class DeviceDialogsOnline : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.Ok()); }

    // The window, scanning at start-up; its only candidate is the simulator's network port.
    void Start()
    {
        MainOptions options = TestMainOptions();
        options.tcpPort = sim.TcpPort();
        // The password prompt 20 ms after the lock status instead of a second.
        options.sessionTimings.lockPasswordMs = 20;
        options.sessionTimings.passwordCheckMs = passwordCheckMs;
        window = std::make_unique<TfmMain>(options);
        window->show();
    }

    void StartAndRead()
    {
        Start();
        ASSERT_TRUE(WaitUntil([&] { return ReadDone(); }, 20000));
    }

    // Connected, the whole device read and every window of the read closed.
    bool ReadDone()
    {
        return window->Session().IsConnected() && sim.Device().CountReceived(0x12) > 0 &&
               !window->Dialogs().ProgressDialog().isVisible() &&
               !window->Dialogs().ConnectionDialog().isVisible() && !window->Dialogs().PanelPasswordDialog().isVisible();
    }

    bool Offline() const
    {
        return !window->Session().HasOpenLink() && window->Frame().pageBar.rzbMenuLink->caption() == QStringLiteral("OffLine");
    }

    // The payloads of the requests with that code the device received, in order.
    std::vector<Bytes> Received(std::uint8_t code)
    {
        std::vector<Bytes> payloads;
        for (const auto& e : sim.Device().Log()) {
            if (e.kind != sim::SimLogEntry::Kind::Received || e.frame.size() < 9 || e.frame[LCmd::CodeOffset] != code)
                continue;
            const std::size_t length = e.frame[LCmd::LengthOffset] - 1u;
            payloads.emplace_back(e.frame.begin() + LCmd::PayloadOffset, e.frame.begin() + std::ptrdiff_t(LCmd::PayloadOffset + length));
        }
        return payloads;
    }

    Bytes DeviceBytes(std::size_t offset, std::size_t size)
    {
        const sim::SimImage image = sim.Device().Image();
        const auto& bytes = image.Bytes();
        return Bytes(bytes.begin() + std::ptrdiff_t(offset), bytes.begin() + std::ptrdiff_t(offset + size));
    }

    static QString ListName(PresetList& list, int row)
    {
        return list.findChild<QTableWidget*>(QStringLiteral("vledPresetName"))->item(row, 1)->text();
    }

    static QLineEdit& Entry(QWidget& dialog, const char* name = "edName")
    {
        auto* entry = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }

    // Types a password as the user does: everything selected is replaced.
    static void TypePassword(QWidget& dialog, const char* text)
    {
        QLineEdit& entry = Entry(dialog);
        entry.selectAll();
        QTest::keyClicks(&entry, QString::fromLatin1(text));
    }

    // The verdict is looked at every 50 ms: the 31 looks of the time-out leave a loaded machine
    // 1.5 s for the device's verdict.
    int passwordCheckMs = 50;
    Watchdog watchdog{std::chrono::seconds(120)};
    WidgetAppReady app;  // before the simulator, whose thread needs the application
    sim::SimHost sim;
    std::unique_ptr<TfmMain> window;
};

// Store under U05 with a name in the device's encoding, then recall U03, which the device held
// before the connection: the preset bar shows each number and name, both lists the names.
TEST_F(DeviceDialogsOnline, StoreAndRecallThroughThePresetLists)
{
    sim::SimImage third = sim.Device().Image();
    third.SetText(sim::Offset::ProgramName, 14, "Recall U03 now");
    third.SetWord(sim::SimImage::Block(0) + sim::Offset::In::Gain, 150);
    sim.Device().SetStoredSlot(2, third);
    StartAndRead();
    EXPECT_EQ(ListName(window->Dialogs().RecallPresetDialog(), 3), QStringLiteral("Recall U03 now"));
    EXPECT_EQ(ListName(window->Dialogs().StorePresetDialog(), 2), QStringLiteral("Recall U03 now"));

    TfmStorePreset& store = window->Dialogs().StorePresetDialog();
    WhenShown(store, [&] {
        store.vledPresetNameSelectCell(4);
        Entry(store.NameDialog()).setText(QStringLiteral("主音箱 Main"));
        QTest::keyClick(&Entry(store.NameDialog()), Qt::Key_Return);
    });
    window->Frame().presetBar.bStore->userClick();  // returns when the device has stored
    const Bytes name = Padded(Gbk({0xd6, 0xf7, 0xd2, 0xf4, 0xcf, 0xe4, ' ', 'M', 'a', 'i', 'n'}), 14, ' ');
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().SlotStored(4) && !window->Dialogs().ProgressDialog().isVisible(); }));
    EXPECT_EQ(Received(0x26), std::vector<Bytes>{name});
    EXPECT_EQ(Received(0x21), std::vector<Bytes>{{5}});
    const sim::SimImage stored = sim.Device().StoredImage(4);
    EXPECT_EQ(Bytes(stored.Bytes().begin() + 2, stored.Bytes().begin() + 16), name);
    const QString shown = QStringLiteral("主音箱 Main   ");
    EXPECT_EQ(window->Frame().presetBar.lbPstNum->text(), QStringLiteral("U05"));
    EXPECT_EQ(window->Frame().presetBar.lbPstName->text(), shown);
    EXPECT_EQ(ListName(store, 4), shown);
    EXPECT_EQ(ListName(window->Dialogs().RecallPresetDialog(), 5), shown);

    TfmRecallPreset& recall = window->Dialogs().RecallPresetDialog();
    WhenShown(recall, [&] {
        recall.vledPresetNameSelectCell(3);
        EXPECT_FALSE(Entry(recall.NameDialog()).isEnabled());
        recall.NameDialog().btnOKClick();
    });
    window->Frame().presetBar.bRecall->userClick();
    ASSERT_TRUE(WaitUntil([&] {
        return window->Frame().presetBar.lbPstNum->text() == QStringLiteral("U03") && !window->Dialogs().ProgressDialog().isVisible();
    }));
    EXPECT_EQ(Received(0x20), std::vector<Bytes>{{3}});
    EXPECT_EQ(window->Frame().presetBar.lbPstName->text(), QStringLiteral("Recall U03 now"));
    EXPECT_EQ(window->Model().GetGain(0), 150);
    EXPECT_EQ(sim.Device().CurrentPreset(), 3);
}

// The lock setup locks the panel and ends the link; at the next connection the prompt meets the
// locked panel: a wrong password is refused with "Password Error!!", the one the setup sent
// unlocks it and the read goes on.
TEST_F(DeviceDialogsOnline, LockSetThenClearedAtTheNextConnection)
{
    StartAndRead();
    TfmLockSetup& setup = window->Dialogs().LockSetupDialog();
    WhenShown(setup, [&] {
        TypePassword(setup, "k7");
        QTest::keyClick(&Entry(setup), Qt::Key_Return);
    });
    window->Frame().menu.lock->trigger();
    ASSERT_TRUE(WaitUntil([&] { return Offline(); }));
    EXPECT_TRUE(sim.Device().Locked());
    EXPECT_EQ(Received(0x2F), (std::vector<Bytes>{{'K', '7', ' ', ' '}}));
    EXPECT_EQ(sim.Device().CountReceived(0x11), 1);

    sim.Device().ClearLog();
    TfmLockPassWord& prompt = window->Dialogs().PanelPasswordDialog();
    MessageBoxAnswerer answerer([&](const QString& text) {
        // The second try, once the refused one is answered.
        if (text == DeviceSession::PasswordErrorText)
            QTimer::singleShot(20, &prompt, [&] {
                EXPECT_EQ(Entry(prompt).text(), QStringLiteral("****"));
                TypePassword(prompt, "k7");
                prompt.RzBmpButton1Click();
            });
    });
    WhenShown(prompt, [&] {
        TypePassword(prompt, "1111");
        QTest::keyClick(&Entry(prompt), Qt::Key_Return);
    });
    QTimer::singleShot(0, window.get(), [&] { window->rzbMenuLinkClick(); });
    ASSERT_TRUE(WaitUntil([&] { return !sim.Device().Locked() && sim.Device().CountReceived(0x27) == 22 && ReadDone(); }, 20000));
    EXPECT_EQ(answerer.texts, QStringList{DeviceSession::PasswordErrorText});
    EXPECT_TRUE(answerer.standardBoxTexts.isEmpty()) << "shown in the editor's information dialog";
    EXPECT_EQ(Received(0x2D), (std::vector<Bytes>{{0, '1', '1', '1', '1'}, {0, 'K', '7', ' ', ' '}}));
    EXPECT_EQ(sim.Device().CountReceived(0x22), 1) << "the read goes on once, after the accepted password";
    EXPECT_EQ(window->Frame().pageBar.rzbMenuLink->caption(), QStringLiteral("OnLine"));
}

// No verdict: "Check Time Out!", the prompt closes, the device is told goodbye and the link ends;
// the panel stays locked.
TEST_F(DeviceDialogsOnline, APasswordWithoutVerdictTimesOut)
{
    sim.Device().LockPanel({'1', '2', '3', '4'});
    sim::SimFaults faults;
    faults.refusedCode = 0x2D;  // answered as unknown: no verdict ever comes
    sim.Device().SetFaults(faults);
    MessageBoxAnswerer answerer;
    passwordCheckMs = 2;  // the 31 looks of the time-out take about 60 ms
    Start();
    TfmLockPassWord& prompt = window->Dialogs().PanelPasswordDialog();
    WhenShown(prompt, [&] {
        TypePassword(prompt, "1234");
        prompt.RzBmpButton1Click();
    });
    ASSERT_TRUE(WaitUntil([&] { return !answerer.texts.isEmpty() && Offline(); }, 20000));
    EXPECT_EQ(answerer.texts, QStringList{DeviceSession::CheckTimeOutText});
    EXPECT_TRUE(answerer.standardBoxTexts.isEmpty()) << "shown in the editor's information dialog";
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(Received(0x2D), (std::vector<Bytes>{{0, '1', '2', '3', '4'}}));
    EXPECT_EQ(sim.Device().CountReceived(0x11), 1);
    EXPECT_EQ(sim.Device().CountReceived(0x22), 0);
    EXPECT_TRUE(sim.Device().Locked());
}

// The dialog opens on the source the device reported and sends nothing; each choice reaches the
// device at once as 0x39 [mode, sine index]. A frequency picked while another source is selected
// checks the sine button, which sends, and is then sent again: the device gets it twice.
TEST_F(DeviceDialogsOnline, EachTestToneChoiceReachesTheDevice)
{
    sim::SimImage image = sim.Device().Image();
    image.SetWord(sim::Offset::TestMode, 2);  // white noise
    image.SetWord(sim::Offset::SineIndex, 9);  // 160 Hz
    sim.Device().SetImage(image);
    StartAndRead();

    struct Case {
        const char* what;
        std::function<void(TfmTest&)> choose;
        std::vector<Bytes> frames;  // the 0x39 payloads this choice adds
    };
    const auto click = [](const char* name) {
        return [name](TfmTest& d) { QTest::mouseClick(d.findChild<RadioButton*>(QString::fromLatin1(name)), Qt::LeftButton); };
    };
    // Chosen in the opened list, as the user does.
    const auto pick = [](int index) {
        return [index](TfmTest& d) { ChooseInList(*d.findChild<DropDownList*>(QStringLiteral("cbSineFreq")), index); };
    };
    const Case cases[] = {
        {"1KHz while white noise: twice", pick(17), {{3, 17}, {3, 17}}},
        {"pink noise carries the sine index", click("rbPinkNoise"), {{1, 17}}},
        {"white noise", click("rbWhiteNoise"), {{2, 17}}},
        {"analog input", click("rbAnalogIn"), {{0, 17}}},
        {"the sine button", click("rbSineWave"), {{3, 17}}},
        {"20Hz while the sine is selected: once", pick(0), {{3, 0}}},
    };
    TfmTest& dialog = window->Dialogs().TestToneDialog();
    bool shownAsReported = false;
    std::size_t sentOnOpen = 1;
    WhenShown(dialog, [&] {
        shownAsReported = dialog.findChild<RadioButton*>(QStringLiteral("rbWhiteNoise"))->isChecked() &&
                          dialog.findChild<DropDownList*>(QStringLiteral("cbSineFreq"))->currentIndex() == 9;
        sentOnOpen = Received(0x39).size();
        std::vector<Bytes> expected;
        for (const Case& c : cases) {
            c.choose(dialog);
            expected.insert(expected.end(), c.frames.begin(), c.frames.end());
            EXPECT_TRUE(WaitUntil([&] { return Received(0x39).size() >= expected.size(); })) << c.what;
            EXPECT_EQ(Received(0x39), expected) << c.what;
            EXPECT_EQ(DeviceBytes(sim::Offset::TestMode, 1).front(), c.frames.back()[0]) << c.what;
            EXPECT_EQ(DeviceBytes(sim::Offset::SineIndex, 1).front(), c.frames.back()[1]) << c.what;
        }
        dialog.bnExitClick();
    });
    window->Frame().menu.testTone->trigger();
    EXPECT_TRUE(shownAsReported);
    EXPECT_EQ(sentOnOpen, 0u);
    EXPECT_FALSE(dialog.isVisible());
}

// When the link ends, every dialog whose action needs the device closes before the connection
// dialog opens: a stale preset list cannot offer its presets any more, nor OK do nothing.
TEST_F(DeviceDialogsOnline, DeviceDialogsCloseWhenTheLinkEnds)
{
    struct Case {
        const char* what;
        std::function<QDialog&(TfmMain&)> dialog;
        std::function<void(TfmMain&)> open;
        std::function<void(TfmMain&)> whileOpen = [](TfmMain&) {};
    };
    const Case cases[] = {
        {"recall list with its name dialog", [](TfmMain& w) -> QDialog& { return w.Dialogs().RecallPresetDialog(); },
         [](TfmMain& w) { w.Frame().presetBar.bRecall->userClick(); },
         [](TfmMain& w) { w.Dialogs().RecallPresetDialog().vledPresetNameSelectCell(3); }},
        {"store list", [](TfmMain& w) -> QDialog& { return w.Dialogs().StorePresetDialog(); },
         [](TfmMain& w) { w.Frame().presetBar.bStore->userClick(); }},
        {"test tone", [](TfmMain& w) -> QDialog& { return w.Dialogs().TestToneDialog(); },
         [](TfmMain& w) { w.Frame().menu.testTone->trigger(); }},
        {"lock setup", [](TfmMain& w) -> QDialog& { return w.Dialogs().LockSetupDialog(); },
         [](TfmMain& w) { w.Frame().menu.lock->trigger(); }},
    };
    for (const Case& c : cases) {
        StartAndRead();
        QDialog& dialog = c.dialog(*window);
        QStringList openUnderConnection;
        bool connectionShown = false;
        TfmNetwork& connection = window->Dialogs().ConnectionDialog();
        WhenShown(connection, [&] {
            connectionShown = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != &connection && w != window.get()) openUnderConnection << w->objectName();
            if (dialog.isVisible()) dialog.done(QDialog::Rejected);  // so a failing case ends
            connection.btnExitClick();
        });
        WhenShown(dialog, [&] {
            c.whileOpen(*window);
            sim.HangUp();
        });
        sim.Device().ClearLog();
        c.open(*window);
        EXPECT_TRUE(WaitUntil([&] { return connectionShown; })) << c.what;
        EXPECT_EQ(openUnderConnection.join(QLatin1Char(' ')).toStdString(), "") << c.what;
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_TRUE(Received(0x20).empty() && Received(0x21).empty() && Received(0x2F).empty()) << c.what;
        window.reset();
    }
}

// A click on a channel's name on the Matrix page renames it there, on its page button and in the
// device, cut on a character boundary; the name list sends only the name that changed.
TEST_F(DeviceDialogsOnline, ChannelNamesFromTheMatrixPageAndTheNameList)
{
    StartAndRead();
    window->Frame().pageBar.rzbMenu[TfmMain::PageMatrix]->userClick();
    Label* out3 = window->Frame().pages.matrix.rows[5].lbMatrixChName;
    TfmChannelName& rename = window->Dialogs().ChannelNameDialog();
    QString offered;
    WhenShown(rename, [&] {
        offered = rename.findChild<Label*>(QStringLiteral("lbChannel"))->text() + Entry(rename).text();
        Entry(rename).setText(QStringLiteral("低音炮左右"));  // ten bytes: the last character does not fit
        QTest::keyClick(&Entry(rename), Qt::Key_Return);
    });
    const QString before = out3->text();
    QTest::mouseClick(out3, Qt::LeftButton);
    EXPECT_EQ(offered, QStringLiteral("Out3 :") + before);
    const Bytes cut = Gbk({0xb5, 0xcd, 0xd2, 0xf4, 0xc5, 0xda, 0xd7, 0xf3});
    const std::size_t out3Name = sim::SimImage::Block(5) + sim::Offset::Out::Name;
    ASSERT_TRUE(WaitUntil([&] { return DeviceBytes(out3Name, 8) == cut; }));
    EXPECT_EQ(out3->text(), QStringLiteral("低音炮左"));
    EXPECT_EQ(window->Frame().pageBar.rzbMenu[5]->toolTip(), QStringLiteral("低音炮左"));
    EXPECT_EQ(Received(0x3D).size(), 1u);

    TfmChNameList& list = window->Dialogs().ChannelNameListDialog();
    WhenShown(list, [&] {
        EXPECT_EQ(Entry(list, "edMatrixChNameOut3").text(), QStringLiteral("低音炮左"));
        Entry(list, "edMatrixChNameInB").setText(QStringLiteral("Kick"));
        list.btnOKClick();
    });
    window->Frame().menu.chNameList->trigger();
    const std::size_t inBName = sim::SimImage::Block(1) + sim::Offset::In::Name;
    ASSERT_TRUE(WaitUntil([&] { return DeviceBytes(inBName, 8) == Bytes{'K', 'i', 'c', 'k', 0, 0, 0, 0}; }));
    const std::vector<Bytes> names = Received(0x3D);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].front(), 1);  // InB
    EXPECT_EQ(window->Frame().pages.matrix.rows[1].lbMatrixChName->text(), QStringLiteral("Kick"));
}

}  // namespace
}  // namespace kt58::test
