/*
 * Tests the small dialogs: a parameterised suite builds each dialog once and checks its title,
 * button captions and label texts against the fixture's current translation, first as shown and
 * again after switching to Chinese. Separate tests then drive single dialogs, including
 * Information, About, Factory, EQ reset, Memo and Process. They press buttons from a zero-delay
 * timer that fires inside the dialog's modal loop, so the blocking show call returns. The Process
 * tests check that the window clamps its progress, ignores Escape and closing, and does not open
 * when it is shown after its operation has ended.
 */
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmMemo.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/dialogs/TfmTest.h"

#include "DialogFixture.h"
#include "DialogHosts.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

using namespace kt58;

namespace {

using SmallDialogTest = kt58::test::DialogTest;

// Each dialog's caption keys, fetched again whenever it is shown.
struct CaptionCase {
    // Used as the gtest instance name and as the message on each failed expectation.
    const char* name;
    // Builds the dialog from the fixture's translator and parent; the case table fills it with
    // Maker or HostMaker.
    std::function<std::unique_ptr<QDialog>(TfmExit::Translate, QWidget*)> make;
    const char* titleKey;
    // Pairs of a BitmapButton object name and the text key its caption must show.
    std::vector<std::pair<const char*, const char*>> buttons;  // object name, key
    // Pairs of a Label object name and the text key it must show.
    std::vector<std::pair<const char*, const char*>> labels;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class Captions : public SmallDialogTest, public ::testing::WithParamInterface<CaptionCase> {};

// The dialog is built before the language switch, so the Chinese pass passes only if the dialog
// fetches its captions again when it is shown.
TEST_P(Captions, FollowALanguageSwitch)
{
    const CaptionCase& c = GetParam();
    std::unique_ptr<QDialog> dialog = c.make(Translate(), parent.get());
    // The first pass uses the fixture's starting language; SelectChinese stays in effect from the
    // second pass on.
    for (const bool chinese : {false, true}) {
        if (chinese) SelectChinese();
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), Text(c.titleKey)) << c.name;
        for (const auto& [name, key] : c.buttons)
            EXPECT_EQ(dialog->findChild<BitmapButton*>(QString::fromLatin1(name))->caption(), Text(key)) << name;
        for (const auto& [name, key] : c.labels)
            EXPECT_EQ(dialog->findChild<Label*>(QString::fromLatin1(name))->text(), Text(key)) << name;
        dialog->hide();
    }
    // Guards the test's meaning: if the title text were the same in both languages, the Chinese
    // pass could not show that the caption changed.
    EXPECT_NE(Text(c.titleKey), translator.Table(Translator::Language::English).Text(QString::fromLatin1(c.titleKey)));
}

// Covers dialogs whose constructor takes only the translator and the parent.
template <class T>
std::function<std::unique_ptr<QDialog>(TfmExit::Translate, QWidget*)> Maker()
{
    return [](TfmExit::Translate t, QWidget* parent) { return std::make_unique<T>(std::move(t), parent); };
}

// Dialogs that talk to the main window through a host.
template <class T, class Host, class... Extra>
std::function<std::unique_ptr<QDialog>(TfmExit::Translate, QWidget*)> HostMaker(Extra... extra)
{
    // Each HostMaker instantiation has its own lambda type, so the static Host below is shared by
    // every call made through that instantiation and outlives every dialog built with it.
    return [=](TfmExit::Translate t, QWidget* parent) {
        static Host host;
        // The extra arguments go between the translator and the parent; for example, LockSetup
        // receives its OfferedPassword callback here.
        return std::make_unique<T>(host, std::move(t), extra..., parent);
    };
}

// The last argument names each instance after its case, for example
// Dialogs/Captions.FollowALanguageSwitch/Exit.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, Captions,
    ::testing::Values(
        CaptionCase{"Information", Maker<TfmInformation>(), "SID_INFO_TITLE", {{"btnOK", "SID_EXIT_OK"}}, {}},
        CaptionCase{"About", Maker<TfmAbout>(), "SID_ABOUT", {}, {}},
        CaptionCase{"Factory", Maker<TfmFactory>(), "SID_INFO_TITLE",
                    {{"btnOK", "SID_EXIT_OK"}, {"bnCancel", "SID_EXIT_CANCEL"}},
                    {{"lbMessage", "SID_FACTORY_DEFAULT"}}},
        CaptionCase{"Process", Maker<TfmProcess>(), "SID_PROCESS", {}, {}},
        CaptionCase{"EqReset", Maker<TfmPeqRst>(), "SID_PEQRST",
                    {{"btnOK", "SID_PEQRST_OK"}, {"btnCancel", "SID_PEQRST_CANCEL"}},
                    {{"lbReset", "SID_PEQRST_RESET"}}},
        CaptionCase{"Exit", Maker<TfmExit>(), "SID_INFO_TITLE",
                    {{"btnOK", "SID_EXIT_OK"}, {"btnCancel", "SID_EXIT_CANCEL"}}, {{"lbExit", "SID_EXIT_QUIT"}}},
        CaptionCase{"ChannelName", HostMaker<TfmChannelName, kt58::test::DeviceHost>(), "SID_CH_NAME",
                    {{"btnOK", "SID_EXIT_OK"}, {"bnCancel", "SID_EXIT_CANCEL"}}, {{"lbChannelName", "SID_CH_NAME"}}},
        CaptionCase{"ChNameList", HostMaker<TfmChNameList, kt58::test::DeviceHost>(), "SID_CH_NAME_LIST",
                    {{"btnOK", "SID_SET"}, {"btnCancel", "SID_EXIT"}}, {}},
        CaptionCase{"TestTone", HostMaker<TfmTest, kt58::test::DeviceHost>(), "SID_TEST_TITLE",
                    {{"bnExit", "SID_EXIT"}}, {}},
        CaptionCase{"LockSetup",
                    HostMaker<TfmLockSetup, kt58::test::DeviceHost>(TfmLockSetup::OfferedPassword([] { return QString(); })),
                    "SID_LOCK_TITLE", {{"btnOK", "SID_EXIT_OK"}, {"btnExit", "SID_EXIT_CANCEL"}},
                    {{"lblLockPassword", "SID_LOCK_PASSWORD"}}},
        CaptionCase{"StorePreset", HostMaker<TfmStorePreset, kt58::test::FakePresetHost>(), "SID_SAVE_PRESET",
                    {{"bnCancel", "SID_CANCEL"}}, {{"lPresetSelect", "SID_SAVE_PRESET"}}},
        CaptionCase{"RecallPreset", HostMaker<TfmRecallPreset, kt58::test::FakePresetHost>(), "SID_RECALL_PRESET",
                    {{"bnCancel", "SID_CANCEL"}}, {{"lPresetSelect", "SID_RECALL_PRESET"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The message is the caller's; a language switch changes only the caption and the button.
TEST_F(SmallDialogTest, InformationShowsTheCallersMessageModally)
{
    TfmInformation info(Translate(), parent.get());
    // This message is replaced by the one ShowMessage is given below.
    info.SetMessage(Text("SID_INFO_CON_FIRST"));
    SelectChinese();
    bool wasModal = false;
    // Runs once ShowMessage's modal loop is spinning, records whether the dialog is visible and
    // modal, then presses OK to end the loop; without it ShowMessage would not return.
    QTimer::singleShot(0, &info, [&] {
        wasModal = info.isVisible() && info.isModal();
        info.btnOKClick();
    });
    info.ShowMessage(QStringLiteral("You Must Connect First !!"));
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(info.isVisible());
    // The caller's English text survives the switch to Chinese, while the title checked next
    // follows the language.
    EXPECT_EQ(info.Message(), QStringLiteral("You Must Connect First !!"));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("提示"));
}

TEST_F(SmallDialogTest, AboutNamesTheProductAndVersion)
{
    TfmAbout about(Translate(), parent.get());
    EXPECT_EQ(about.findChild<Label*>(QStringLiteral("ProductName"))->text(),
              QStringLiteral("Product Name : KT-58 DSP Processor Editor"));
    EXPECT_EQ(about.findChild<Label*>(QStringLiteral("Version"))->text(), QStringLiteral("Version : V1.04"));
    about.show();
    about.btnOKClick();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(SmallDialogTest, FactoryOkAsksForTheResetAndCancelDoesNot)
{
    TfmFactory factory(Translate(), parent.get());
    // The spy counts cumulatively, so the expected counts below are 0 after Cancel and then 1
    // after OK.
    QSignalSpy reset(&factory, &TfmFactory::factoryResetRequested);
    factory.show();
    factory.bnCancelClick();
    EXPECT_FALSE(factory.isVisible());
    EXPECT_EQ(reset.count(), 0);
    factory.show();
    factory.btnOKClick();
    EXPECT_FALSE(factory.isVisible());
    EXPECT_EQ(reset.count(), 1);
}

// OK asks for the reset of the EQ the dialog was given, a channel's parametric EQ for 0..8 and
// an input's graphic EQ for 9..11, after it has hidden itself; Cancel and closing the window ask
// for nothing. Each ends the modal showing.
TEST_F(SmallDialogTest, EqResetOkResetsTheGivenEqAndCancelNothing)
{
    TfmPeqRst dialog(Translate(), parent.get());
    std::vector<std::pair<char, int>> resets;
    bool hiddenWhenReset = true;
    // Both handlers log the kind and the channel, and AND in the dialog's visibility, so one
    // emission while the dialog is still shown leaves the flag false.
    QObject::connect(&dialog, &TfmPeqRst::peqResetRequested, [&](int c) {
        resets.push_back({'P', c});
        hiddenWhenReset = hiddenWhenReset && !dialog.isVisible();
    });
    QObject::connect(&dialog, &TfmPeqRst::geqResetRequested, [&](int c) {
        resets.push_back({'G', c});
        hiddenWhenReset = hiddenWhenReset && !dialog.isVisible();
    });
    // Sets the channel, schedules the button press inside exec's loop and returns exec's result,
    // so each call checks one modal round.
    const auto answer = [&](int channel, const std::function<void()>& press) {
        dialog.SetChannel(channel);
        bool wasModal = false;
        QTimer::singleShot(0, &dialog, [&] {
            wasModal = dialog.isVisible() && dialog.isModal();
            press();
        });
        const int result = dialog.exec();
        EXPECT_TRUE(wasModal) << channel;
        EXPECT_FALSE(dialog.isVisible()) << channel;
        return result;
    };
    EXPECT_EQ(answer(4, [&] { dialog.btnOKClick(); }), QDialog::Accepted);
    EXPECT_EQ(answer(11, [&] { dialog.btnOKClick(); }), QDialog::Accepted);
    EXPECT_EQ(answer(8, [&] { dialog.btnOKClick(); }), QDialog::Accepted);
    EXPECT_EQ(answer(9, [&] { dialog.btnOKClick(); }), QDialog::Accepted);
    EXPECT_EQ(answer(2, [&] { dialog.btnExitClick(); }), QDialog::Rejected);
    EXPECT_EQ(answer(10, [&] { dialog.close(); }), QDialog::Rejected);
    // Channels 4 and 8 are parametric EQs and 11 and 9 are graphic EQs; the Cancel round on 2 and
    // the close round on 10 add nothing.
    EXPECT_EQ(resets, (std::vector<std::pair<char, int>>{{'P', 4}, {'G', 11}, {'P', 8}, {'G', 9}}));
    EXPECT_TRUE(hiddenWhenReset);

    dialog.SetChannel(12);  // names no EQ: the dialog keeps the last one
    // 10 is the channel set for the last round, the one ended by closing the window.
    EXPECT_EQ(dialog.Channel(), 10);
}

TEST_F(SmallDialogTest, MemoStartsWithItsLineUntilCleared)
{
    TfmMemo memo(parent.get());
    // Memo takes no translator, so its title and first text are fixed English strings.
    EXPECT_EQ(memo.windowTitle(), QStringLiteral("Message List"));
    EXPECT_EQ(memo.Text(), QStringLiteral("Memo"));
    memo.show();
    memo.bnClearMemoClick();
    EXPECT_EQ(memo.Text(), QString());
    memo.close();
    EXPECT_FALSE(memo.isVisible());
}

TEST_F(SmallDialogTest, ProcessStaysOnTopAndOnlyTheOperationEndsIt)
{
    TfmProcess process(Translate(), parent.get());
    EXPECT_TRUE(process.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Begin sets the status text and a maximum of 22, and resets the position to 0.
    process.Begin(Text("SID_UPLOAD_PARAMETER"), 22);
    EXPECT_EQ(process.StatusText(), QStringLiteral("Upload parameters now , please wait..."));
    EXPECT_EQ(process.Maximum(), 22);
    EXPECT_EQ(process.Position(), 0);
    // 30 is above the maximum, so the position is clamped to 22.
    process.SetPosition(30);
    EXPECT_EQ(process.Position(), 22);

    bool shownModally = false;
    bool escapeIgnored = false;
    // Inside ShowModal's loop: Escape and close() must leave the window shown, and only Close,
    // after a last position of 21, ends it.
    QTimer::singleShot(0, &process, [&] {
        shownModally = process.isVisible() && process.isModal();
        QTest::keyClick(&process, Qt::Key_Escape);
        process.close();
        escapeIgnored = process.isVisible();
        process.SetPosition(21);
        process.Close();
    });
    process.ShowModal();
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(escapeIgnored);
    EXPECT_FALSE(process.isVisible());
    EXPECT_FALSE(process.IsRunning());
}

// A read that ends before the progress window's delayed show: the late show must not open a
// modal window that nobody would close.
TEST_F(SmallDialogTest, ProcessShownAfterItsOperationEndedStaysClosed)
{
    TfmProcess process(Translate(), parent.get());
    process.Begin(Text("SID_LOAD_PRESET"), 22);
    // Close comes before any show, as when a read finishes before the delayed show runs.
    process.Close();
    // Should the guard fail, this ends the modal loop instead of hanging the test.
    QTimer rescue;
    rescue.setSingleShot(true);
    // If ShowModal ever blocked, this would end its loop after 2000 ms; the check below for under
    // 1000 ms tells that rescue apart from an immediate return.
    QObject::connect(&rescue, &QTimer::timeout, &process, [&] { process.done(QDialog::Rejected); });
    rescue.start(2000);
    QElapsedTimer clock;
    clock.start();
    process.ShowModal();
    EXPECT_LT(clock.elapsed(), 1000);
    // A modeless show after the close must stay hidden as well.
    process.ShowModeless();
    EXPECT_FALSE(process.isVisible());

    // A fresh Begin clears the ended state, so the next modeless show opens and is not modal.
    process.Begin(Text("SID_DOWNLOAD_PRESET"), 10);
    process.ShowModeless();
    EXPECT_TRUE(process.isVisible());
    EXPECT_FALSE(process.isModal());
    process.SetStatusText(QString());
    process.Close();
    EXPECT_FALSE(process.isVisible());
}

}  // namespace
