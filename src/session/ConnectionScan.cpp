#include "session/ConnectionScan.h"

#include "session/NamedTimer.h"
#include "session/ScanLinks.h"

#include <QTimer>

#include <algorithm>

namespace kt58 {

ConnectionScan::ConnectionScan(SerialPortSource serialPorts, ScanTimings timings_, QObject* parent)
    : QObject(parent), serialPortSource(std::move(serialPorts)), timings(timings_)
{
    setObjectName(QStringLiteral("connectionScan"));
    tmConnect = MakeNamedTimer(*this, "tmConnect", timings.stepMs, true);
    tmLinkBroken = MakeNamedTimer(*this, "tmLinkBroken", timings.stepMs, true);
    tmWatchDog = MakeNamedTimer(*this, "tmWatchDog", timings.comWatchdogMs, true);
    tmRunUsbConnect = MakeNamedTimer(*this, "tmRunUsbConnect", timings.stepMs, true);
    tmRunNetConnect = MakeNamedTimer(*this, "tmRunNetConnect", timings.stepMs, true);
    tmRunComConnect = MakeNamedTimer(*this, "tmRunComConnect", timings.stepMs, true);
    connect(tmConnect, &QTimer::timeout, this, &ConnectionScan::tmConnectTimer);
    connect(tmLinkBroken, &QTimer::timeout, this, &ConnectionScan::tmLinkBrokenTimer);
    connect(tmWatchDog, &QTimer::timeout, this, &ConnectionScan::tmWatchDogTimer);
    connect(tmRunUsbConnect, &QTimer::timeout, this, &ConnectionScan::tmRunUsbConnectTimer);
    connect(tmRunNetConnect, &QTimer::timeout, this, &ConnectionScan::tmRunNetConnectTimer);
    connect(tmRunComConnect, &QTimer::timeout, this, &ConnectionScan::tmRunComConnectTimer);
}

void ConnectionScan::SetLinks(ScanLinks& links_) { links = &links_; }

ScanLinks& ConnectionScan::Links() const
{
    if (links == nullptr) qFatal("ConnectionScan: no links set before the scan");
    return *links;
}

void ConnectionScan::Rescan()
{
    Links().PrepareNetworkLink();
    StartScan();
}

void ConnectionScan::StartScan()
{
    EndRunningScan();
    // A verdict left over from an earlier link must not end this scan at its first watchdog.
    connected = 0;
    extraCandidates = 0;
    openFailures.clear();
    buttonsEnabled = false;
    ScanDevices();
    emit stateChanged();
}

void ConnectionScan::EndRunningScan()
{
    // The buttons are offered again after a link broke while the scan may still move on (the
    // failed candidate's watchdog still counts). Left running, the old scan's steps would go on
    // beside the new one: its candidate's answer would stop the new candidate's watchdog and end
    // the new scan, whose connect step then replaces the answered link.
    tmLinkBroken->stop();
    bool running = false;
    for (QTimer* step : {tmConnect, tmWatchDog, tmRunUsbConnect, tmRunNetConnect, tmRunComConnect}) {
        running = running || step->isActive();
        step->stop();
    }
    // Its candidate's link goes with it (a link that already answered, too).
    if (running) Links().Disconnect();
}

void ConnectionScan::ListSerialPorts()
{
    ports.clear();
    for (const std::string& name : kt58::ListSerialPorts(serialPortSource)) ports.append(QString::fromStdString(name));
}

void ConnectionScan::ScanDevices()
{
    ListSerialPorts();
    const bool usb = Links().HasHidDevice();
    const bool net = !usb && Links().HasDeviceIp();
    if (usb || net) extraCandidates = 1;
    barMaximum = std::max(CandidateCount(), 1);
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

void ConnectionScan::StartCandidate(Kind kind, int number)
{
    candidate = number;
    barPosition = candidate;
    switch (kind) {
    case Kind::Usb:
        status = Status::ScanUsb;
        tmWatchDog->start(timings.usbWatchdogMs);
        tmRunUsbConnect->start(timings.stepMs);
        break;
    case Kind::Net:
        status = Status::ScanNet;
        tmWatchDog->start(timings.netWatchdogMs);
        tmRunNetConnect->start(timings.stepMs);
        break;
    case Kind::Com:
        status = Status::ScanCom;
        Links().SetComPortName(PortName());
        tmWatchDog->start(timings.comWatchdogMs);
        tmRunComConnect->start(timings.stepMs);
        break;
    }
}

QString ConnectionScan::PortName() const
{
    // Every candidate after the extra one is a serial port, in the order of the list.
    const int index = candidate - extraCandidates - 1;
    if (status != Status::ScanCom || index < 0 || index >= ports.size()) return {};
    return ports.at(index);
}

QString ConnectionScan::CandidateText() const
{
    const bool trying = status == Status::ScanUsb || status == Status::ScanNet || status == Status::NetConnecting ||
                        status == Status::NetConnected || status == Status::ScanCom;
    return trying ? QStringLiteral("%1/%2").arg(candidate).arg(CandidateCount()) : QString();
}

void ConnectionScan::ShowNoDevice()
{
    barPosition = barMaximum;
    status = Status::NoDevice;
}

void ConnectionScan::ConnectResult(int value)
{
    connected = value;
    // The candidate answered: its time is no longer counted. Left running, the watchdog would
    // move the scan on after a later link loss and connect the next port behind the user's back.
    if (connected == 1) tmWatchDog->stop();
    tmConnect->start(timings.stepMs);
}

void ConnectionScan::LinkBroken()
{
    connected = 0;
    tmLinkBroken->start(timings.stepMs);
    emit progressCloseRequested();
}

void ConnectionScan::Show() { emit showRequested(); }
void ConnectionScan::Hide() { emit hideRequested(); }

void ConnectionScan::ResetScanBar()
{
    barPosition = 0;
    emit stateChanged();
}

void ConnectionScan::OpenFailed(const QString& reason)
{
    openFailures.append(reason);
    emit stateChanged();
}

void ConnectionScan::NetworkConnecting()
{
    if (status != Status::ScanNet) return;
    status = Status::NetConnecting;
    emit stateChanged();
}

void ConnectionScan::NetworkConnected(const QString& address)
{
    if (status != Status::ScanNet && status != Status::NetConnecting) return;
    status = Status::NetConnected;
    peerAddress = address;
    emit stateChanged();
}

void ConnectionScan::tmConnectTimer()
{
    tmConnect->stop();
    if (connected == 1) {
        emit closeRequested();
        return;
    }
    Links().Disconnect();
    if (candidate >= CandidateCount()) {
        // The scan has ended: no watchdog is left to repeat this step.
        tmWatchDog->stop();
        buttonsEnabled = true;
        ShowNoDevice();
    } else {
        // Every candidate after the first is a serial port.
        StartCandidate(Kind::Com, candidate + 1);
    }
    emit stateChanged();
}

void ConnectionScan::tmLinkBrokenTimer()
{
    tmLinkBroken->stop();
    buttonsEnabled = true;
    status = Status::LinkBroken;
    emit stateChanged();
}

void ConnectionScan::tmWatchDogTimer()
{
    tmWatchDog->stop();
    tmConnect->start(timings.stepMs);
}

void ConnectionScan::tmRunUsbConnectTimer()
{
    tmRunUsbConnect->stop();
    Links().ConnectUsb();
}

void ConnectionScan::tmRunNetConnectTimer()
{
    tmRunNetConnect->stop();
    Links().ConnectNet();
}

void ConnectionScan::tmRunComConnectTimer()
{
    tmRunComConnect->stop();
    Links().ConnectCom();
}

}  // namespace kt58
