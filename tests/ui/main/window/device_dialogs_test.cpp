// The device dialogs as the main window owns and opens them, without a device: the menu items and
// preset bar buttons that open them, names in the device's 8-bit encoding on the window and in
// the preset lists, the refresh of the test-tone dialog, and renders of the dialogs to look at.
#include "RefreshFixture.h"
#include "WindowWaits.h"

#include "link/CommandCodes.h"
#include "model/LUnitControl.h"
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmCopy.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLinkSel.h"
#include "ui/dialogs/TfmLockSetup.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmRs232Code.h"
#include "ui/dialogs/TfmRs232CodeEnglish.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/dialogs/TfmTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>

#include <functional>
#include <vector>

namespace kt58::test {
namespace {

QString ListName(PresetList& list, int row)
{
    return list.findChild<QTableWidget*>(QStringLiteral("vledPresetName"))->item(row, 1)->text();
}

// Each item and button opens its dialog modally over the window, which owns it; opening sends
// nothing. The control-code document follows the language.
TEST_F(RefreshTest, MenuItemsAndPresetButtonsOpenTheirDialogs)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        QDialog* dialog;
    };
    const MainMenuControls& m = F().menu;
    const Case cases[] = {
        {"Store", [&] { F().presetBar.bStore->userClick(); }, &window->Dialogs().StorePresetDialog()},
        {"Recall", [&] { F().presetBar.bRecall->userClick(); }, &window->Dialogs().RecallPresetDialog()},
        {"Lock", [&] { m.lock->trigger(); }, &window->Dialogs().LockSetupDialog()},
        {"the hidden lock setup item", [&] { m.lockSetup->trigger(); }, &window->Dialogs().LockSetupDialog()},
        {"Test Tone", [&] { m.testTone->trigger(); }, &window->Dialogs().TestToneDialog()},
        {"Channel Name", [&] { m.chNameList->trigger(); }, &window->Dialogs().ChannelNameListDialog()},
        {"Link", [&] { m.link->trigger(); }, &window->Dialogs().LinkSelectionDialog()},
        {"Copy", [&] { m.copy->trigger(); }, &window->Dialogs().ChannelCopyDialog()},
        {"control codes while English is shown", [&] { m.rs232Code->trigger(); }, &window->Dialogs().EnglishCodeDocument()},
        {"control codes while Chinese is shown",
         [&] {
             window->ChineseSimplifiedClick();
             m.rs232Code->trigger();
             window->EnglishClick();
         },
         &window->Dialogs().ChineseCodeDocument()},
    };
    window->sent.clear();
    for (const Case& c : cases) {
        bool modal = false;
        WhenShown(*c.dialog, [&] {
            modal = QApplication::activeModalWidget() == c.dialog;
            c.dialog->reject();
        });
        c.open();
        EXPECT_TRUE(modal) << c.what;
        EXPECT_FALSE(c.dialog->isVisible()) << c.what;
        EXPECT_EQ(c.dialog->parent(), window) << c.what;
    }
    EXPECT_TRUE(window->sent.empty());
}

// Names are bytes of one 8-bit encoding, GBK: the Matrix labels, the page buttons' hints, the
// preset bar and both preset lists show the text those bytes spell, not one character per byte.
TEST_F(RefreshTest, NamesShowAsTheDeviceEncodesThem)
{
    WriteName(Image(), ImageLayout::BlockOf(0), "\xb9\xc4\xd7\xe9", ImageLayout::ChannelNameSize);  // 鼓组
    // The last character cut in half at the end of the field: shown without it.
    WriteName(Image(), ImageLayout::BlockOf(5), "Sub\xb7\xb5\xcc\xfd\xb7", ImageLayout::ChannelNameSize);  // Sub返听 + half
    WriteName(Image(), ImageLayout::ProgramName, "\xd6\xf7\xd2\xf4\xcf\xe4 Main", ImageLayout::ProgramNameSize);
    window->RefreshFromModel();
    ExpectShown({{P().matrix.rows[0].lbMatrixChName, Prop::Text, QStringLiteral("鼓组")},
                 {F().pageBar.rzbMenu[0], Prop::Hint, QStringLiteral("鼓组")},
                 {P().matrix.rows[5].lbMatrixChName, Prop::Text, QStringLiteral("Sub返听")},
                 {F().presetBar.lbPstName, Prop::Text, QStringLiteral("主音箱 Main")}});

    // A preset name the device reports: row 3 of the store list is U04, row 4 of the recall list.
    std::vector<std::uint8_t> reply{3, 0xb5, 0xcd, 0xd2, 0xf4, 0xc5, 0xda};  // 低音炮
    reply.resize(15, 0);
    ASSERT_TRUE(window->Model().SetPresetName(reply));
    const QString shown = QStringLiteral("低音炮") + QString(8, QLatin1Char(' '));
    EXPECT_EQ(ListName(window->Dialogs().StorePresetDialog(), 3), shown);
    EXPECT_EQ(ListName(window->Dialogs().RecallPresetDialog(), 4), shown);
    EXPECT_EQ(ListName(window->Dialogs().RecallPresetDialog(), 0), QStringLiteral("Default Preset"));  // F00
    window->Model().ResetPresetNames();
    EXPECT_EQ(ListName(window->Dialogs().StorePresetDialog(), 3), QStringLiteral("Default Preset"));
    EXPECT_EQ(ListName(window->Dialogs().RecallPresetDialog(), 4), QStringLiteral("Default Preset"));
}

// The refresh finds the test-tone dialog's controls by name and sets them under the raised flag;
// a choice of the user afterwards reaches its handler at once, which offline tells the user to
// connect first.
TEST_F(RefreshTest, TheRefreshShowsTheTestSignalInItsDialogWithoutSending)
{
    WriteNonFactoryState(Image());  // sine at 1 kHz
    window->sent.clear();
    window->RefreshFromModel();
    TfmTest& dialog = window->Dialogs().TestToneDialog();
    EXPECT_TRUE(dialog.findChild<RadioButton*>(QStringLiteral("rbSineWave"))->isChecked());
    EXPECT_EQ(dialog.findChild<DropDownList*>(QStringLiteral("cbSineFreq"))->currentIndex(), 17);
    EXPECT_TRUE(window->sent.empty());

    TfmInformation& information = window->Dialogs().InformationDialog();
    QString told;
    WhenShown(information, [&] {
        told = information.Message();
        information.btnOKClick();
    });
    dialog.findChild<RadioButton*>(QStringLiteral("rbPinkNoise"))->click();
    EXPECT_EQ(told, QStringLiteral("You Must Connect First !!"));
    EXPECT_TRUE(window->sent.empty());
}

// Offline an action that only the device can carry out tells the user to connect first, in the
// information dialog over the window the user is in, and sends nothing. The store list shows no name
// as stored and the preset bar stays.
TEST_F(RefreshTest, OfflineDeviceActionsSayConnectFirstAndChangeNothing)
{
    struct Case {
        const char* what;
        QDialog* dialog;
        std::function<void()> open;
        std::function<void()> act;
        QWidget* over;  // the window the message shows over: the list closes before the store
    };
    TfmStorePreset& store = window->Dialogs().StorePresetDialog();
    TfmRecallPreset& recall = window->Dialogs().RecallPresetDialog();
    TfmLockSetup& lock = window->Dialogs().LockSetupDialog();
    TfmTest& tone = window->Dialogs().TestToneDialog();
    const Case cases[] = {
        {"store", &store, [&] { F().presetBar.bStore->userClick(); },
         [&] {
             store.vledPresetNameSelectCell(2);
             store.NameDialog().findChild<QLineEdit*>(QStringLiteral("edName"))->setText(QStringLiteral("Offline"));
             store.NameDialog().btnOKClick();
         },
         window},
        {"recall", &recall, [&] { F().presetBar.bRecall->userClick(); },
         [&] {
             recall.vledPresetNameSelectCell(3);
             recall.NameDialog().btnOKClick();
         },
         window},
        {"lock", &lock, [&] { F().menu.lock->trigger(); }, [&] { lock.btnOKClick(); }, &lock},
        {"test tone", &tone, [&] { F().menu.testTone->trigger(); },
         [&] {
             QTest::mouseClick(tone.findChild<RadioButton*>(QStringLiteral("rbPinkNoise")), Qt::LeftButton);
             tone.bnExitClick();
         },
         &tone},
    };
    TfmInformation& information = window->Dialogs().InformationDialog();
    for (const Case& c : cases) {
        QStringList told;
        QWindow* over = nullptr;
        WhenShown(*c.dialog, [&] {
            WhenShown(information, [&] {
                told << information.Message();
                over = information.windowHandle()->transientParent();
                information.btnOKClick();
            });
            c.act();
        });
        window->sent.clear();
        c.open();
        EXPECT_EQ(told, QStringList{QStringLiteral("You Must Connect First !!")}) << c.what;
        EXPECT_EQ(over, c.over->windowHandle()) << c.what;
        EXPECT_FALSE(c.dialog->isVisible()) << c.what;
        EXPECT_TRUE(window->sent.empty()) << c.what;
    }
    EXPECT_EQ(ListName(store, 2), QStringLiteral("Default Preset"));
    EXPECT_EQ(ListName(recall, 3), QStringLiteral("Default Preset"));
    EXPECT_EQ(F().presetBar.lbPstNum->text(), QStringLiteral("F00"));
}

// The store list with its name dialog, the lock setup and both documents, opened from the
// window's menu and preset bar, rendered for looking at.
TEST_F(RefreshTest, RendersTheDeviceDialogsOpenedFromTheWindow)
{
    const QString folder = QStringLiteral(KT58_WINDOW_RENDER_DIR);
    QDir().mkpath(folder);
    const auto save = [&](QWidget& widget, const char* name) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
        const QImage image = widget.grab().toImage();
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return image;
    };
    TfmStorePreset& list = window->Dialogs().StorePresetDialog();
    WhenShown(list, [&] {
        list.vledPresetNameSelectCell(4);
        QCoreApplication::processEvents();
        save(list, "dialog-store-preset");
        save(list.NameDialog(), "dialog-store-name");
        static_cast<QDialog&>(list).reject();
    });
    F().presetBar.bStore->userClick();

    TfmLockSetup& lock = window->Dialogs().LockSetupDialog();
    WhenShown(lock, [&] {
        save(lock, "dialog-lock-setup");
        static_cast<QDialog&>(lock).reject();
    });
    F().menu.lock->trigger();

    // The code document opens in the window's language and scrolls: four different pictures.
    std::vector<QImage> documents;
    for (const char* language : {"en", "zh"}) {
        const bool chinese = QString::fromLatin1(language) == QStringLiteral("zh");
        if (chinese) window->ChineseSimplifiedClick();
        CodeDocumentViewer& viewer = chinese ? static_cast<CodeDocumentViewer&>(window->Dialogs().ChineseCodeDocument())
                                             : window->Dialogs().EnglishCodeDocument();
        WhenShown(viewer, [&] {
            QCoreApplication::processEvents();
            documents.push_back(save(viewer, chinese ? "dialog-codes-zh" : "dialog-codes-en"));
            viewer.VerticalBar().setValue(1100);
            QCoreApplication::processEvents();
            documents.push_back(save(viewer, chinese ? "dialog-codes-zh-scrolled" : "dialog-codes-en-scrolled"));
            static_cast<QDialog&>(viewer).reject();
        });
        F().menu.rs232Code->trigger();
    }
    ASSERT_EQ(documents.size(), 4u);
    for (std::size_t i = 0; i < documents.size(); ++i)
        for (std::size_t j = i + 1; j < documents.size(); ++j) EXPECT_NE(documents[i], documents[j]) << i << " " << j;
}

}  // namespace
}  // namespace kt58::test
