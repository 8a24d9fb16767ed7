/*
 * Shows the state of a ConnectionScan and passes the user's choices on to it. Each stateChanged
 * signal runs Render. Render copies the scan's status, candidate text, open failures, bar and port
 * list into the widgets, and enables or disables the three buttons together. The scan also asks
 * the dialog to show itself modally, to hide or to close. Shows and hides made by the program are
 * reported back through SetShown, and the read-back accessors return what the widgets currently
 * display.
 */
#include "ui/dialogs/TfmNetwork.h"

#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "session/ConnectionScan.h"
#include "ui/dialogs/DialogStyle.h"

#include <QComboBox>
#include <QHideEvent>
#include <QShowEvent>

namespace kt58 {

TfmNetwork::TfmNetwork(ConnectionScan& scan_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      scan(scan_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmNetwork"));
    ApplyDialogStyle(*this);
    // The size is fixed first, so rect() below already gives the final area for the background
    // image.
    setFixedSize(380, 222);

    imBase = new Image(this);
    imBase->setObjectName(QStringLiteral("imBase"));
    imBase->setGeometry(rect());

    lblScan = new Label(QString(), this);
    lblScan->setObjectName(QStringLiteral("lblScan"));
    lblScan->setProperty("styleRole", QStringLiteral("scanStatus"));
    lblScan->setGeometry(20, 22, 340, 26);

    pbScan = new ProgressBar(this);
    pbScan->setObjectName(QStringLiteral("pbScan"));
    pbScan->setGeometry(20, 58, 340, 18);

    lblDeviceID = new Label(QString(), this);
    lblDeviceID->setObjectName(QStringLiteral("lblDeviceID"));
    lblDeviceID->setProperty("styleRole", QStringLiteral("scanCount"));
    lblDeviceID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDeviceID->setGeometry(20, 82, 340, 22);

    // Why candidates could not be opened (no permission on a device node, a port in use).
    lblReason = new Label(QString(), this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setProperty("styleRole", QStringLiteral("scanReason"));
    lblReason->setWordWrap(true);
    lblReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReason->setGeometry(20, 106, 340, 56);

    cbCOM = new QComboBox(this);
    cbCOM->setObjectName(QStringLiteral("cbCOM"));
    // The port list stays hidden, but Render still keeps it in step with the scan.
    cbCOM->setVisible(false);

    // These captions last only until the first show, when showEvent puts in the translated ones.
    btnOK = new BitmapButton(QStringLiteral("Scaning"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(20, 172, 104, 32);
    btnId = new BitmapButton(QStringLiteral("Set"), this);
    btnId->setObjectName(QStringLiteral("btnId"));
    btnId->setGeometry(138, 172, 104, 32);
    btnExit = new BitmapButton(QStringLiteral("Demo"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setGeometry(256, 172, 104, 32);
    connect(btnOK, &BitmapButton::clicked, this, &TfmNetwork::btnOKClick);
    connect(btnId, &BitmapButton::clicked, this, &TfmNetwork::btnIdClick);
    connect(btnExit, &BitmapButton::clicked, this, &TfmNetwork::btnExitClick);

    connect(&scan, &ConnectionScan::stateChanged, this, &TfmNetwork::Render);
    connect(&scan, &ConnectionScan::closeRequested, this, [this] { done(QDialog::Accepted); });
    // exec() starts a modal loop; calling it only while the dialog is hidden keeps a repeated
    // request from starting a second nested loop.
    connect(&scan, &ConnectionScan::showRequested, this, [this] {
        if (!isVisible()) exec();
    });
    connect(&scan, &ConnectionScan::hideRequested, this, &QWidget::hide);
    // This first render fills the widgets before any state change arrives.
    Render();
}

void TfmNetwork::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_CONNECT")));
    btnOK->setCaption(translate(QStringLiteral("SID_START_SCAN")));
    btnId->setCaption(translate(QStringLiteral("SID_SET")));
    btnExit->setCaption(translate(QStringLiteral("SID_DEMO")));
    QDialog::showEvent(event);
    // A window manager's restore is not a show by the program.
    if (!event->spontaneous()) scan.SetShown(true);
}

void TfmNetwork::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) scan.SetShown(false);
}

void TfmNetwork::btnOKClick() { scan.Rescan(); }

void TfmNetwork::btnIdClick() { emit setupRequested(); }

void TfmNetwork::btnExitClick()
{
    // The scan is stopped before offlineChosen goes out and the dialog closes, so none of its work
    // keeps running behind the closed window.
    scan.Stop();
    emit offlineChosen();
    done(QDialog::Rejected);
}

QString TfmNetwork::StatusText() const
{
    switch (scan.GetStatus()) {
    case ConnectionScan::Status::Initial: return QStringLiteral("No Device found.");
    case ConnectionScan::Status::ScanUsb: return translate(QStringLiteral("SID_SCAN_USB"));
    case ConnectionScan::Status::ScanNet: return translate(QStringLiteral("SID_SCAN_NET"));
    case ConnectionScan::Status::NetConnecting: return QStringLiteral("Network Connecting");
    // The peer address is appended as given, so an empty address leaves just "Connecting IP:".
    case ConnectionScan::Status::NetConnected: return QStringLiteral("Connecting IP:") + scan.PeerAddress();
    case ConnectionScan::Status::ScanCom:
        return translate(QStringLiteral("SID_SCAN")) + QLatin1Char(' ') + scan.PortName() + QStringLiteral(" ......");
    case ConnectionScan::Status::NoDevice: return translate(QStringLiteral("SID_NO_DEVICE"));
    case ConnectionScan::Status::LinkBroken: return translate(QStringLiteral("SID_LINK_BROKEN"));
    }
    // Reached only for a status value outside the listed ones; the status line is then empty.
    return {};
}

void TfmNetwork::Render()
{
    lblScan->setText(StatusText());
    lblDeviceID->setText(scan.CandidateText());
    const QString reasons = scan.OpenFailures().join(QLatin1Char('\n'));
    lblReason->setText(reasons);
    lblReason->setToolTip(reasons);
    pbScan->setMaximum(scan.BarMaximum());
    pbScan->setPosition(scan.BarPosition());
    // The combo box is cleared and refilled only when its items differ from the scan's list, so an
    // unchanged list keeps the current selection. A refill selects the first port, if there is
    // one.
    QStringList listed;
    for (int i = 0; i < cbCOM->count(); ++i) listed << cbCOM->itemText(i);
    if (listed != scan.SerialPorts()) {
        cbCOM->clear();
        cbCOM->addItems(scan.SerialPorts());
        if (cbCOM->count() > 0) cbCOM->setCurrentIndex(0);
    }
    // All three buttons follow the single flag together.
    for (BitmapButton* button : {btnOK, btnId, btnExit}) button->setEnabled(scan.ButtonsEnabled());
}

int TfmNetwork::ScanPosition() const { return pbScan->position(); }
QString TfmNetwork::ScanText() const { return lblScan->text(); }
QString TfmNetwork::CandidateText() const { return lblDeviceID->text(); }
QString TfmNetwork::ReasonText() const { return lblReason->text(); }
// True only when all three buttons are enabled.
bool TfmNetwork::ButtonsEnabled() const { return btnOK->isEnabled() && btnId->isEnabled() && btnExit->isEnabled(); }

}  // namespace kt58
