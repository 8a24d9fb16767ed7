/*
 * Checks the main window's file actions with no device: saving and opening preset files, a refused
 * file, the actions that need a connection, and the box naming presets a download leaves behind.
 * The file choosers are replaced by lambdas that return a path, so no dialog opens. The
 * information window these actions show is closed by a polling timer from AnswerInformation. That
 * timer is started before the action is called, because what it read is checked as soon as the
 * action returns.
 */
#include "MainWindowFixture.h"

#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmInformation.h"
#include "session/DeviceSession.h"
#include "ui/main/MainSessionScreen.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using kt58::test::MainWindowTest;

namespace {

// Closes the information window once it shows and keeps what it said, for as long as the
// returned watch lives: the window outlives the case, so the watch must not.
[[nodiscard]] std::unique_ptr<QTimer> AnswerInformation(kt58::TfmMain& window, QString& said)
{
    // The timer has no parent, so destroying the returned pointer stops the polling; the
    // connection's context is the window, which outlives the case.
    auto poll = std::make_unique<QTimer>();
    QTimer* timer = poll.get();
    // The lambda captures the raw timer because the unique_ptr itself is moved out on return.
    QObject::connect(timer, &QTimer::timeout, &window, [&window, &said, timer] {
        if (!window.Dialogs().InformationDialog().isVisible()) return;
        // Stopping first means one watch answers only one showing of the window.
        timer->stop();
        said = window.Dialogs().InformationDialog().Message();
        window.Dialogs().InformationDialog().btnOKClick();
    });
    timer->start(5);
    return poll;
}

}  // namespace

TEST_F(MainWindowTest, SaveWritesThePresetFileUnderTheSaveNameRule)
{
    QTemporaryDir dir;
    // The chooser returns a name ending in ".Prs". The file expected below is "show.Prs.prs", so
    // the rule still appends ".prs".
    window->saveFileChooser = [&](const QString&, const QString& filter) {
        EXPECT_EQ(filter, QStringLiteral("*.prs"));
        return dir.filePath(QStringLiteral("show.Prs"));
    };
    window->SaveClick();
    QFile saved(dir.filePath(QStringLiteral("show.Prs.prs")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A saved preset is 1086 bytes; the refused file in a later case is 1085, one byte short.
    EXPECT_EQ(saved.size(), 1086);
    EXPECT_TRUE(saved.readAll().startsWith("****KT58V010****Default Preset"));
}

TEST_F(MainWindowTest, OpeningOfflineLoadsTheModelAndShowsItWithoutStartingATransfer)
{
    QTemporaryDir dir;
    // The model is edited directly with updating set, then updating is cleared; the open below
    // must also leave it cleared.
    window->SetUpdating(true);
    window->Model().SetChannelName(3, {'M', 'a', 'i', 'n', 0, 0, 0, 0});
    window->Model().SetGain(3, 300);
    window->SetUpdating(false);
    const QString path = dir.filePath(QStringLiteral("main.prs"));
    ASSERT_TRUE(kt58::PresetFile::Save(path, window->Model(), nullptr));
    // Defaults plus a refresh put "Out1" back on the matrix row, so a later "Main" can only come
    // from the file.
    window->Model().LoadDefaults();
    window->RefreshFromModel();
    ASSERT_EQ(P().matrix.rows[3].lbMatrixChName->text(), QStringLiteral("Out1"));

    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    window->OpenClick();
    EXPECT_EQ(window->Model().GetGain(3), 300);
    EXPECT_EQ(P().matrix.rows[3].lbMatrixChName->text(), QStringLiteral("Main"));
    // A bulk kind of 0 means opening offline started no transfer to a device.
    EXPECT_EQ(window->Session().BulkKind(), 0);
    EXPECT_FALSE(window->IsUpdating());
}

TEST_F(MainWindowTest, ARefusedPresetFileSaysSoAndChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.prs"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1085, 'x'));
    file.close();
    // This snapshot of the model image is compared after the refused open to show nothing changed.
    const auto before = window->Model().Image();
    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    QString said;
    const auto answering = AnswerInformation(*window, said);
    window->OpenClick();
    EXPECT_EQ(said, QStringLiteral("Open File Error !!"));
    EXPECT_EQ(window->Model().Image(), before);
}

TEST_F(MainWindowTest, DownloadAndFactoryDefaultNeedAConnection)
{
    kt58::TfmMain& w = *window;
    // Upload is checked too; each action gets its own watch because a watch stops after answering
    // once.
    const std::function<void()> actions[] = {[&w] { w.DownloadClick(); }, [&w] { w.FactoryDefaultClick(); },
                                             [&w] { w.UploadClick(); }};
    for (const auto& action : actions) {
        QString said;
        const auto answering = AnswerInformation(w, said);
        action();
        EXPECT_EQ(said, QStringLiteral("You Must Connect First !!"));
    }
}

TEST_F(MainWindowTest, ADownloadNamesThePresetsItLeavesBehindInOneBox)
{
    kt58::MainSessionScreen screen(*window, window->Dialogs(), window->PageEditors());
    QString said;
    // The zero-delay shot runs from the event loop while the box is showing, so it finds the box
    // as the active modal widget.
    QTimer::singleShot(0, window, [&said] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        said = box->text();
        box->accept();
    });
    // Indices 2 and 19 are named U03 and U20: the index plus one, written as two digits.
    screen.ShowPresetsNotRestored({2, 19});
    EXPECT_EQ(said, QStringLiteral("These presets of the file are damaged and will not be restored: U03, U20"));
}
