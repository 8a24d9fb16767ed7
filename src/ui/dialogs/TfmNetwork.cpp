#include "ui/dialogs/TfmNetwork.h"

#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/ScanHost.h"

#include <QComboBox>
#include <QTimer>

#include <algorithm>

namespace kt58 {

TfmNetwork::TfmNetwork(ScanHost& host_, Translate translate_, QWidget* parent, SerialPortSource serialPorts,
                       ScanTimings timings_)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      host(host_), translate(std::move(translate_)), serialPortSource(std::move(serialPorts)), timings(timings_)
{
    setObjectName(QStringLiteral("fmNetwork"));
    ApplyDialogStyle(*this);
    setFixedSize(380, 190);

    imBase = new Image(this);
    imBase->setObjectName(QStringLiteral("imBase"));
    imBase->setGeometry(rect());

    lblScan = new Label(QStringLiteral("No Device found."), this);
    lblScan->setObjectName(QStringLiteral("lblScan"));
    lblScan->setProperty("styleRole", QStringLiteral("scanStatus"));
    lblScan->setGeometry(20, 22, 340, 26);

    pbScan = new ProgressBar(this);
    pbScan->setObjectName(QStringLiteral("pbScan"));
    pbScan->setGeometry(20, 58, 340, 18);
    pbScan->setMaximum(1);

    lblDeviceID = new Label(QString(), this);
    lblDeviceID->setObjectName(QStringLiteral("lblDeviceID"));
    lblDeviceID->setProperty("styleRole", QStringLiteral("scanCount"));
    lblDeviceID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDeviceID->setGeometry(20, 82, 340, 22);

    cbCOM = new QComboBox(this);
    cbCOM->setObjectName(QStringLiteral("cbCOM"));
    cbCOM->setVisible(false);

    btnOK = new BitmapButton(QStringLiteral("Scaning"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(20, 136, 104, 32);
    btnId = new BitmapButton(QStringLiteral("Set"), this);
    btnId->setObjectName(QStringLiteral("btnId"));
    btnId->setGeometry(138, 136, 104, 32);
    btnExit = new BitmapButton(QStringLiteral("Demo"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setGeometry(256, 136, 104, 32);
    connect(btnOK, &BitmapButton::clicked, this, &TfmNetwork::btnOKClick);
    connect(btnId, &BitmapButton::clicked, this, &TfmNetwork::btnIdClick);
    connect(btnExit, &BitmapButton::clicked, this, &TfmNetwork::btnExitClick);

    tmConnect = MakeTimer("tmConnect", timings.stepMs);
    tmLinkBroken = MakeTimer("tmLinkBroken", timings.stepMs);
    tmWatchDog = MakeTimer("tmWatchDog", timings.comWatchdogMs);
    tmRunUsbConnect = MakeTimer("tmRunUsbConnect", timings.stepMs);
    tmRunNetConnect = MakeTimer("tmRunNetConnect", timings.stepMs);
    tmRunComConnect = MakeTimer("tmRunComConnect", timings.stepMs);
    connect(tmConnect, &QTimer::timeout, this, &TfmNetwork::tmConnectTimer);
    connect(tmLinkBroken, &QTimer::timeout, this, &TfmNetwork::tmLinkBrokenTimer);
    connect(tmWatchDog, &QTimer::timeout, this, &TfmNetwork::tmWatchDogTimer);
    connect(tmRunUsbConnect, &QTimer::timeout, this, &TfmNetwork::tmRunUsbConnectTimer);
    connect(tmRunNetConnect, &QTimer::timeout, this, &TfmNetwork::tmRunNetConnectTimer);
    connect(tmRunComConnect, &QTimer::timeout, this, &TfmNetwork::tmRunComConnectTimer);
}

QTimer* TfmNetwork::MakeTimer(const char* name, int intervalMs)
{
    // One-shot: a timer is stopped before its handler runs, as every handler's first step.
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(true);
    return timer;
}

void TfmNetwork::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_CONNECT")));
    btnOK->setCaption(translate(QStringLiteral("SID_START_SCAN")));
    btnId->setCaption(translate(QStringLiteral("SID_SET")));
    btnExit->setCaption(translate(QStringLiteral("SID_DEMO")));
    QDialog::showEvent(event);
}

void TfmNetwork::btnOKClick()
{
    host.PrepareNetworkLink();
    StartScan();
}

void TfmNetwork::btnIdClick() { host.OpenNetworkSetup(); }

void TfmNetwork::btnExitClick()
{
    host.EnableLinkControls();
    done(QDialog::Rejected);
}

void TfmNetwork::StartScan()
{
    // A verdict left over from an earlier link must not end this scan at its first watchdog.
    connected = 0;
    extraCandidates = 0;
    EnableButtons(false);
    ScanDevices();
}

void TfmNetwork::ListSerialPorts()
{
    ports.clear();
    for (const std::string& name : kt58::ListSerialPorts(serialPortSource)) ports.append(QString::fromStdString(name));
    cbCOM->clear();
    cbCOM->addItems(ports);
    if (!ports.isEmpty()) cbCOM->setCurrentIndex(0);
}

void TfmNetwork::ScanDevices()
{
    ListSerialPorts();
    const bool usb = host.HasHidDevice();
    const bool net = !usb && host.HasDeviceIp();
    if (usb || net) extraCandidates = 1;
    pbScan->setMaximum(std::max(CandidateCount(), 1));
    if (usb) {
        StartCandidate(Kind::Usb, 1);
    } else if (net) {
        StartCandidate(Kind::Net, 1);
    } else if (!ports.isEmpty()) {
        StartCandidate(Kind::Com, 1);
    } else {
        // Nothing to try: say so at once; the move-on step then offers the buttons.
        candidate = 0;
        tmWatchDog->stop();
        ShowNoDevice();
        tmConnect->start(timings.stepMs);
    }
}

void TfmNetwork::StartCandidate(Kind kind, int number)
{
    candidate = number;
    pbScan->setPosition(candidate);
    lblDeviceID->setText(QStringLiteral("%1/%2").arg(candidate).arg(CandidateCount()));
    switch (kind) {
    case Kind::Usb:
        lblScan->setText(translate(QStringLiteral("SID_SCAN_USB")));
        tmWatchDog->start(timings.usbWatchdogMs);
        tmRunUsbConnect->start(timings.stepMs);
        break;
    case Kind::Net:
        lblScan->setText(translate(QStringLiteral("SID_SCAN_NET")));
        tmWatchDog->start(timings.netWatchdogMs);
        tmRunNetConnect->start(timings.stepMs);
        break;
    case Kind::Com: {
        const QString& port = ports.at(candidate - extraCandidates - 1);
        lblScan->setText(translate(QStringLiteral("SID_SCAN")) + QLatin1Char(' ') + port + QStringLiteral(" ......"));
        host.SetComPortName(port);
        tmWatchDog->start(timings.comWatchdogMs);
        tmRunComConnect->start(timings.stepMs);
        break;
    }
    }
}

void TfmNetwork::ShowNoDevice()
{
    pbScan->setPosition(pbScan->maximum());
    lblScan->setText(translate(QStringLiteral("SID_NO_DEVICE")));
    lblDeviceID->setText(QString());
}

void TfmNetwork::EnableButtons(bool on)
{
    for (BitmapButton* button : {btnOK, btnId, btnExit}) button->setEnabled(on);
}

bool TfmNetwork::ButtonsEnabled() const { return btnOK->isEnabled() && btnId->isEnabled() && btnExit->isEnabled(); }

void TfmNetwork::ConnectResult(int value)
{
    connected = value;
    // The candidate answered: its time is no longer counted. Left running, the watchdog would
    // move the scan on after a later link loss and connect the next port behind the user's back.
    if (connected == 1) tmWatchDog->stop();
    tmConnect->start(timings.stepMs);
}

void TfmNetwork::LinkBroken()
{
    connected = 0;
    tmLinkBroken->start(timings.stepMs);
    host.CloseProgress();
}

void TfmNetwork::tmConnectTimer()
{
    tmConnect->stop();
    if (connected == 1) {
        done(QDialog::Accepted);
        return;
    }
    host.Disconnect();
    if (candidate >= CandidateCount()) {
        // The scan has ended: no watchdog is left to repeat this step.
        tmWatchDog->stop();
        EnableButtons(true);
        ShowNoDevice();
        return;
    }
    // Every candidate after the first is a serial port.
    StartCandidate(Kind::Com, candidate + 1);
}

void TfmNetwork::tmLinkBrokenTimer()
{
    tmLinkBroken->stop();
    EnableButtons(true);
    lblScan->setText(translate(QStringLiteral("SID_LINK_BROKEN")));
    lblDeviceID->setText(QString());
}

void TfmNetwork::tmWatchDogTimer()
{
    tmWatchDog->stop();
    tmConnect->start(timings.stepMs);
}

void TfmNetwork::tmRunUsbConnectTimer()
{
    tmRunUsbConnect->stop();
    host.ConnectUsb();
}

void TfmNetwork::tmRunNetConnectTimer()
{
    tmRunNetConnect->stop();
    host.ConnectNet();
}

void TfmNetwork::tmRunComConnectTimer()
{
    tmRunComConnect->stop();
    host.ConnectCom();
}

void TfmNetwork::SetScanPosition(int position) { pbScan->setPosition(position); }
int TfmNetwork::ScanPosition() const { return pbScan->position(); }
void TfmNetwork::SetScanText(const QString& text) { lblScan->setText(text); }
QString TfmNetwork::ScanText() const { return lblScan->text(); }
QString TfmNetwork::CandidateText() const { return lblDeviceID->text(); }

}  // namespace kt58
