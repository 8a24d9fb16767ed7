/*
 * Shows a long operation's progress in a fixed-size window that stays on top, with a bar and a
 * status line. Begin sets the text and maximum, puts the position at 0 and marks the operation
 * running. ShowModal and ShowModeless act only while it runs. Close clears the flag before ending
 * any visible show, so a show requested after Close does nothing.
 */
#include "ui/dialogs/TfmProcess.h"

#include "platform/ProgressBar.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStatusBar>

namespace kt58 {

TfmProcess::TfmProcess(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmProcess"));
    ApplyDialogStyle(*this);
    // The status bar below is placed from this height: 95 - 24 puts it on the bottom edge.
    setFixedSize(454, 95);
    progressBar = new ProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar"));
    progressBar->setLevel1Percent(70);
    progressBar->setLevel2Percent(90);
    progressBar->setGeometry(12, 16, 430, 24);
    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, 95 - 24, 454, 24);
}

void TfmProcess::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_PROCESS")));
    QDialog::showEvent(event);
}

void TfmProcess::Begin(const QString& statusText, int maximum)
{
    SetStatusText(statusText);
    SetMaximum(maximum);
    SetPosition(0);
    running = true;
}

void TfmProcess::SetStatusText(const QString& text) { statusBar->showMessage(text); }
QString TfmProcess::StatusText() const { return statusBar->currentMessage(); }
void TfmProcess::SetMaximum(int maximum) { progressBar->setMaximum(maximum); }
int TfmProcess::Maximum() const { return progressBar->maximum(); }
void TfmProcess::SetPosition(int position) { progressBar->setPosition(position); }
int TfmProcess::Position() const { return progressBar->position(); }

void TfmProcess::ShowModal()
{
    // If the window is already visible it is already shown, so exec is not entered a second time.
    if (!running || isVisible()) return;
    exec();
}

void TfmProcess::ShowModeless()
{
    if (!running) return;
    setModal(false);
    show();
    raise();
}

void TfmProcess::Close()
{
    // The flag is cleared first so that a show arriving after this returns at once.
    running = false;
    if (isVisible()) done(QDialog::Accepted);
}

}  // namespace kt58
