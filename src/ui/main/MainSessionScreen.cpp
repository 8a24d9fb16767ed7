/*
 * Turns the device session's reports into changes on screen: the progress dialog, the information
 * and panel-password dialogs, the link button and menu text, the preset bar, the level meters, the
 * unit-file save and a box for link errors. Keys are translated through window.Translate before
 * they are shown, while password messages, link traces and link errors are shown as given. The
 * only state is the open link-error box and its repeat count.
 */
#include "ui/main/MainSessionScreen.h"

#include "common/SharedDefinitions.h"
#include "editors/Editors.h"
#include "model/NameCodec.h"
#include "model/UnitFile.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/main/MainDialogs.h"
#include "ui/main/TfmMain.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>

namespace kt58 {

namespace sd = SharedDefinitions;

// ---- progress, messages, password ----

void MainSessionScreen::SetProgressStatus(const QString& key)
{
    // An empty key clears the status text. A non-empty key starts the progress dialog if it is not
    // running, keeping its current maximum; otherwise it only replaces the text.
    TfmProcess& progress = dialogs.ProgressDialog();
    const QString text = key.isEmpty() ? QString() : window.Translate(key);
    if (!key.isEmpty() && !progress.IsRunning()) progress.Begin(text, progress.Maximum());
    else progress.SetStatusText(text);
}

void MainSessionScreen::SetProgressMaximum(int maximum) { dialogs.ProgressDialog().SetMaximum(maximum); }
void MainSessionScreen::SetProgressPosition(int position) { dialogs.ProgressDialog().SetPosition(position); }
void MainSessionScreen::ShowProgressModal() { dialogs.ProgressDialog().ShowModal(); }
void MainSessionScreen::ShowProgressModeless() { dialogs.ProgressDialog().ShowModeless(); }
// Both CloseProgress and HideProgress close the same dialog.
void MainSessionScreen::CloseProgress() { dialogs.ProgressDialog().Close(); }
void MainSessionScreen::HideProgress() { dialogs.ProgressDialog().Close(); }

void MainSessionScreen::ShowInformation(const QString& key)
{
    dialogs.InformationDialog().ShowMessage(window.Translate(key));
}

void MainSessionScreen::ShowPresetsNotRestored(const std::vector<int>& records)
{
    QStringList names;
    // Records are zero-based and shown one-based with two digits: record 4 becomes "U05".
    for (int k : records) names << QStringLiteral("U%1").arg(k + 1, 2, 10, QLatin1Char('0'));
    // The translated text must contain %1, which receives the comma-separated list.
    const QString text = window.Translate(QStringLiteral("SID_INFO_PRESETS_NOT_RESTORED"));
    // A box that fits its text: the list may name up to twenty presets.
    QMessageBox::information(&window, window.Translate(QStringLiteral("SID_INFO_TITLE")),
                             text.arg(names.join(QStringLiteral(", "))));
}

void MainSessionScreen::PromptPanelPassword() { dialogs.PanelPasswordDialog().exec(); }

// In the information dialog, as every other notice.
void MainSessionScreen::ShowPasswordMessage(const QString& text) { dialogs.InformationDialog().ShowMessage(text); }

void MainSessionScreen::ResetPanelPasswordEntry() { dialogs.PanelPasswordDialog().ResetEntry(); }
// Closed as a rejection.
void MainSessionScreen::ClosePanelPassword() { dialogs.PanelPasswordDialog().done(QDialog::Rejected); }

// ---- model, presets, curves ----

void MainSessionScreen::RefreshFromModel() { window.RefreshFromModel(); }

void MainSessionScreen::HideBandReadout() { editors.geq.HideBandReadout(); }

void MainSessionScreen::ShowStoredPreset(int presetNumber, const NameBytes14& name)
{
    const auto& bar = window.Frame().presetBar;
    // The preset number is shown as given, padded to two digits: 7 becomes "U07".
    bar.lbPstNum->setText(QStringLiteral("U%1").arg(presetNumber, 2, 10, QLatin1Char('0')));
    // The raw name bytes are turned into text with the device's name codec.
    bar.lbPstName->setText(NameCodec::Device().Decode(name));
}

// ---- link state on the window ----

void MainSessionScreen::ShowConnected(const QString& interfaceName)
{
    const FrameControls& frame = window.Frame();
    // The link button reads online and stays down while connected.
    frame.pageBar.rzbMenuLink->setCaption(window.Translate(QStringLiteral("SID_ONLINE")));
    frame.pageBar.rzbMenuLink->setDown(true);
    frame.menu.connected->setText(window.Translate(QStringLiteral("SID_DISCONNECT")));
    frame.presetBar.lbConInterface->setText(interfaceName);
}

void MainSessionScreen::ShowOffline()
{
    const FrameControls& frame = window.Frame();
    frame.menu.connected->setText(window.Translate(QStringLiteral("SID_CONNECT")));
    frame.pageBar.rzbMenuLink->setCaption(window.Translate(QStringLiteral("SID_OFFLINE")));
    frame.pageBar.rzbMenuLink->setDown(false);
    // Built from the data's explicit size, so no terminator is needed.
    const QString title = QString::fromLatin1(sd::ProgramTitle.data(), qsizetype(sd::ProgramTitle.size()));
    window.setWindowTitle(title + QLatin1Char(' ') +
                          QString::fromLatin1(sd::VersionText.data(), qsizetype(sd::VersionText.size())));
    frame.presetBar.lbConInterface->clear();
    // Going offline also closes the device dialogs and re-enables the link controls, the window
    // and its menu.
    window.CloseDeviceDialogs();
    window.SetLinkControlsEnabled(true);
    SetMainWindowEnabled(true);
}

void MainSessionScreen::EnableLinkControls()
{
    window.SetLinkControlsEnabled(true);
    BitmapButton* link = window.Frame().pageBar.rzbMenuLink;
    // Releasing and then pressing the button leaves it down; the first call makes the second one a
    // change of state.
    link->setDown(false);
    link->setDown(true);
}

void MainSessionScreen::SetMainWindowEnabled(bool enabled)
{
    // The window's contents and menu; its dialogs (the progress window among them) stay usable.
    window.centralWidget()->setEnabled(enabled);
    // Disabling the menu bar also makes F10 do nothing, because MenuKeyboard::Open returns early
    // while the bar is disabled.
    window.menuBar()->setEnabled(enabled);
}

// ---- meters ----

void MainSessionScreen::OnLevelReply(const BSTM& payload) { editors.levels.OnLevelReply(payload); }
void MainSessionScreen::ClearLevelMeters() { editors.levels.ClearLevelMeters(); }

// ---- files, trace and errors ----

void MainSessionScreen::PromptSaveUnitFile()
{
    const QString chosen = window.ChooseSaveFile(window.Translate(QStringLiteral("SID_UPLOAD")), QStringLiteral("*.unt"));
    // A cancelled dialog returns an empty name, and nothing is saved.
    if (chosen.isEmpty()) return;
    QString error;
    // The chosen name goes through UnitFile::SavePath before saving, and any failure text appears
    // in the information dialog.
    if (!UnitFile::Save(UnitFile::SavePath(chosen), window.Model(), &error)) dialogs.InformationDialog().ShowMessage(error);
}

void MainSessionScreen::ShowHidStatus(bool attached)
{
    // Kept as one constant so the text written and the text compared cannot differ.
    static const QString detected = QStringLiteral("Detect HID");
    Label* status = window.Frame().presetBar.lbStatus;
    if (attached) status->setText(detected);
    else if (window.isVisible() && status->text() == detected) status->setText(QStringLiteral("OffLine"));
}

void MainSessionScreen::ShowLinkTrace(const std::string& line)
{
    dialogs.FrameTraceWindow().AppendLine(QString::fromStdString(line));
}

void MainSessionScreen::ShowLinkError(const std::string& text)
{
    const QString message = QString::fromStdString(text);
    if (linkErrorBox) {
        // The count rises only while the same message repeats; a different one resets it. For
        // messages A, A, B the counts are 1, 2, 1, so "Repeated 2 times." appears and is then
        // cleared.
        linkErrorCount = linkErrorBox->text() == message ? linkErrorCount + 1 : 1;
        linkErrorBox->setText(message);
        const QString repeated = QStringLiteral("Repeated %1 times.").arg(linkErrorCount);
        linkErrorBox->setInformativeText(linkErrorCount > 1 ? repeated : QString());
        return;
    }
    // Shown without waiting: the link goes on reading while the user reads the message.
    linkErrorCount = 1;
    linkErrorBox = new QMessageBox(QMessageBox::Warning, window.windowTitle(), message, QMessageBox::Ok, &window);
    linkErrorBox->setObjectName(QStringLiteral("linkErrorBox"));
    // The box deletes itself when closed, and the QPointer then reads null, so the next error
    // opens a new box with the count back at 1.
    linkErrorBox->setAttribute(Qt::WA_DeleteOnClose);
    linkErrorBox->show();
}

}  // namespace kt58
