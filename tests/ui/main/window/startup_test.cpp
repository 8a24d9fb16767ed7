/*
 * Checks the main window's starting state through the fixtures. It covers the design size, the
 * Gain page shown with other pages' boxes hidden, English captions, the offline link caption,
 * device ID 1, the connect timer and the title. It also checks FindComponent's case-insensitive
 * lookup by name, each menu action's object name and visibility, and that closing the window waits
 * for the exit dialog's confirmation.
 */
#include "MainWindowFixture.h"

#include "common/Channels.h"
#include "curves/CurveModels.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmExit.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

using kt58::test::FreshWindowTest;
using kt58::test::MainWindowTest;

TEST_F(FreshWindowTest, StartsOnTheGainPageInEnglishWithTheConnectionTimerArmed)
{
    EXPECT_EQ(window->FormWidth(), kt58::TfmMain::DesignWidth);
    EXPECT_EQ(window->FormHeight(), kt58::TfmMain::DesignHeight);
    EXPECT_EQ(window->CurrentPage(), kt58::TfmMain::PageGain);
    EXPECT_TRUE(P().paramBoxes[kt58::TfmMain::PageGain]->isVisible());
    EXPECT_TRUE(P().fftBoxes[kt58::TfmMain::PageGain]->isVisible());
    // A sample of boxes from other pages must be hidden; each failure is labelled with the box's
    // object name.
    for (QWidget* hidden : std::initializer_list<QWidget*>{P().paramBoxes[0], P().paramBoxes[kt58::TfmMain::PageComp],
                                                           P().fftBoxes[kt58::TfmMain::PageMatrix], P().paramBoxes[8]})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    kt58::BitmapButton* gain = F().pageBar.rzbMenu[kt58::TfmMain::PageGain];
    // The current page's button stays pressed and is captioned in green.
    EXPECT_TRUE(gain->isDown());
    EXPECT_EQ(gain->captionColor(), QColor(Qt::green));
    EXPECT_EQ(F().menu.file->title(), QStringLiteral("File"));
    EXPECT_EQ(F().pageBar.rzbMenuLink->caption(), QStringLiteral("OffLine"));
    EXPECT_EQ(F().presetBar.lbShowIdNumber->text(), QStringLiteral("ID : 1"));
    // The timer is checked on a separately built window, not on the fixture's window. It must be
    // active at first, and StopStartConnect stops it before its interval and single-shot flag are
    // read.
    kt58::TfmMain fresh(kt58::test::TestMainOptions());
    QTimer* connectTimer = &fresh.StartConnectTimer();
    EXPECT_EQ(connectTimer->objectName(), QStringLiteral("tmStartConnect"));
    EXPECT_TRUE(connectTimer->isActive());
    kt58::test::StopStartConnect(fresh);
    EXPECT_EQ(connectTimer->interval(), 300);
    EXPECT_TRUE(connectTimer->isSingleShot());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brackwater Pro KT-58 DSP Processor Editor V1.04"));
}

// The window's name index, for the places that find a control by its name.
TEST_F(MainWindowTest, FrameControlsExistByNameIgnoringCase)
{
    // Each name is looked up as written and, in the loop below, in upper case, because the lookup
    // ignores case.
    const char* names[] = {"rzgFunction", "rzbMenuLink", "rzgMain", "rzgPreset", "bStore", "bRecall", "lbPstNum",
                           "lbPstName", "lbConInterface", "lbShowIp", "imLeftUpBase", "imRightDownBase", "MainMenu",
                           "tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve", "tmCompDisp", "tmLimitDisp"};
    for (const char* name : names) {
        EXPECT_NE(window->FindComponent(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_NE(window->FindComponent(QString::fromLatin1(name).toUpper()), nullptr) << name;
    }
    // Each of these 16 pages has a page button, an FFT box and a parameter box named stem plus
    // page, for example "rzbMenuGain" or "rzgParamOut3".
    const char* pages[] = {"InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
                           "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};
    for (const char* page : pages) {
        for (const char* stem : {"rzbMenu", "rzgFft", "rzgParam"})
            EXPECT_NE(window->FindComponent(QString::fromLatin1(stem) + QString::fromLatin1(page)), nullptr) << stem << page;
    }
    // Every one of the PlotCount curve models must have a view.
    for (int i = 0; i < kt58::CurveModels::PlotCount; ++i)
        EXPECT_NE(window->Curves().PlotAt(i).View(), nullptr) << "curve model " << i << " has no view";

    // The names the window's link state and presets look up lead to its typed controls.
    const std::pair<const char*, QObject*> lookedUp[] = {
        {"lbPstNum", F().presetBar.lbPstNum},     {"lbPstName", F().presetBar.lbPstName},
        {"rzbMenuLink", F().pageBar.rzbMenuLink}, {"Connected", F().menu.connected},
        {"lbConInterface", F().presetBar.lbConInterface}, {"lbShowIp", F().presetBar.lbShowIp}};
    // Here the lookup must return exactly the typed control held in the frame, not just some
    // object of that name.
    for (const auto& [name, control] : lookedUp) EXPECT_EQ(window->FindComponent(QString::fromLatin1(name)), control) << name;
    for (int ch = 0; ch < kt58::ChannelCount; ++ch) {
        // Each channel's view is named "fftDraw" followed by ChannelSuffix of that channel and
        // must be that channel's own fftDraw.
        const QString view = QStringLiteral("fftDraw") + QString::fromStdString(kt58::ChannelSuffix(ch));
        EXPECT_EQ(window->FindComponent(view), P().channels[std::size_t(ch)].fftDraw) << view.toStdString();
    }
}

TEST_F(MainWindowTest, MenuItemsAsTheWindowOffersThem)
{
    const kt58::MainMenuControls& m = F().menu;
    struct Item {
        QAction* action;
        const char* name;
        bool visible;
    };
    // The visible flag gives the expected state: FactoryDefault, SettingID, ChineseTraditional,
    // MemoShow, HidData, LockSetup, BlockDiagram and ConnectHelp start hidden, and the rest are
    // shown.
    const Item items[] = {{m.open, "Open", true}, {m.save, "Save", true}, {m.upload, "Upload", true},
                          {m.download, "Download", true}, {m.factoryDefault, "FactoryDefault", false},
                          {m.exit, "Exit", true}, {m.link, "Link", true}, {m.copy, "Copy", true}, {m.lock, "Lock", true},
                          {m.settingId, "SettingID", false}, {m.networkSetup, "NetworkSetup", true},
                          {m.testTone, "TestTone", true}, {m.chNameList, "ChNameList", true},
                          {m.english, "English", true}, {m.chineseSimplified, "ChineseSimplified", true},
                          {m.chineseTraditional, "ChineseTraditional", false}, {m.rs232Code, "Rs232Code", true},
                          {m.memoShow, "MemoShow", false}, {m.hidData, "HidData", false},
                          {m.lockSetup, "LockSetup", false}, {m.blockDiagram, "BlockDiagram", false},
                          {m.connected, "Connected", true}, {m.connectHelp, "ConnectHelp", false},
                          {m.about, "About", true}};
    for (const Item& item : items) {
        // ASSERT stops the test before a null action would be dereferenced below.
        ASSERT_NE(item.action, nullptr) << item.name;
        EXPECT_EQ(item.action->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(item.action->isVisible(), item.visible) << item.name;
    }
    // English is the checked language at start, and Chinese Simplified is not.
    EXPECT_TRUE(m.english->isChecked());
    EXPECT_FALSE(m.chineseSimplified->isChecked());
}

TEST_F(FreshWindowTest, CloseIsRefusedUntilTheExitDialogConfirms)
{
    // close() returns false and the window stays up, but the exit dialog is now shown.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Dialogs().ExitDialog().isVisible());
    window->Dialogs().ExitDialog().btnExitClick();  // Cancel
    // After Cancel, a second close is refused again.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Only the dialog's OK marks the exit as confirmed, and the window then hides.
    window->Dialogs().ExitDialog().btnOKClick();
    EXPECT_TRUE(window->ExitConfirmed());
    EXPECT_FALSE(window->isVisible());
}
