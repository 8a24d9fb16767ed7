#pragma once

#include "link/SerialPorts.h"
#include "session/ScanListener.h"
#include "session/ScanTimings.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace kt58 {

class ScanLinks;

// The connection scan: tries the candidates one after the other (the USB device, or else the
// network address, then every serial port by number), each started 100 ms after it is chosen and
// abandoned by a watchdog, and ends as soon as the session reports a candidate's identify reply
// (ConnectResult(1)). With no candidate left it reports that no device was found; its view then
// offers a rescan, the ID and address setup, and working offline.
//
// No widget: the connection dialog shows the scan's state (stateChanged), tells it whether it is
// shown (SetShown) and closes, opens or hides itself on the scan's signals. GUI thread only.
// Every timer is one-shot and stopped before its handler runs. A candidate that answered stops
// the watchdog, so a later link loss never moves the scan on with the dialog hidden.
class ConnectionScan : public QObject, public ScanListener {
    Q_OBJECT

public:
    // What the status line says.
    enum class Status {
        Initial,        // before the first scan
        ScanUsb,        // trying the USB device
        ScanNet,        // trying the network address
        NetConnecting,  // the network candidate's connection is being set up
        NetConnected,   // the network candidate's connection stands (PeerAddress())
        ScanCom,        // trying the serial port PortName()
        NoDevice,       // no candidate left, or none at all
        LinkBroken,     // an open link failed or was closed
    };

    // serialPorts: where the candidate ports are listed (the program passes the machine's).
    explicit ConnectionScan(SerialPortSource serialPorts, ScanTimings timings = ScanTimings(), QObject* parent = nullptr);

    // The session's link steps; set once, before the first scan.
    void SetLinks(ScanLinks& links);

    // Rescan: prepares the network link, then StartScan.
    void Rescan();
    void StartScan();
    // Working offline: a scan still moving on (after "Link Broken") ends with its candidate, so
    // no device answers later and overwrites what the user edits offline.
    void Stop() { EndRunningScan(); }

    // ScanListener.
    void ConnectResult(int value) override;
    // Also asks for the progress window to close (progressCloseRequested).
    void LinkBroken() override;
    bool IsConnected() const override { return connected == 1; }
    bool IsShown() const override { return shown; }
    void Show() override;
    void Hide() override;
    void ResetScanBar() override;
    // Kept until the next scan starts.
    void OpenFailed(const QString& reason) override;
    // Only while the network candidate is being tried.
    void NetworkConnecting() override;
    void NetworkConnected(const QString& address) override;

    // The view reports whether it is on screen.
    void SetShown(bool on) { shown = on; }

    Status GetStatus() const { return status; }
    // The serial port being tried; empty unless the status is ScanCom.
    QString PortName() const;
    // The device's address once the network candidate's connection stands.
    QString PeerAddress() const { return peerAddress; }
    // Number of the candidate being tried (from 1) and of all candidates.
    int Candidate() const { return candidate; }
    int CandidateCount() const { return int(ports.size()) + extraCandidates; }
    // "k/N" while a candidate is being tried, else empty.
    QString CandidateText() const;
    // The scan bar.
    int BarPosition() const { return barPosition; }
    int BarMaximum() const { return barMaximum; }
    // The serial ports of the last scan, by port number.
    QStringList SerialPorts() const { return ports; }
    // Whether rescan, setup and offline are offered (not while a scan runs).
    bool ButtonsEnabled() const { return buttonsEnabled; }
    // Why candidates of this scan could not be opened, one line each.
    QStringList OpenFailures() const { return openFailures; }

    void tmConnectTimer();
    void tmLinkBrokenTimer();
    void tmWatchDogTimer();
    void tmRunUsbConnectTimer();
    void tmRunNetConnectTimer();
    void tmRunComConnectTimer();

signals:
    // Status, candidate, bar or buttons changed.
    void stateChanged();
    // A candidate answered: the dialog closes with its link open.
    void closeRequested();
    void showRequested();
    void hideRequested();
    void progressCloseRequested();

private:
    enum class Kind { Usb, Net, Com };

    ScanLinks& Links() const;
    // Stops the pending steps and the watchdog of a scan still running and closes its candidate.
    void EndRunningScan();
    void ScanDevices();
    void ListSerialPorts();
    // Shows candidate `number` and arms its watchdog and connect step.
    void StartCandidate(Kind kind, int number);
    void ShowNoDevice();

    ScanLinks* links = nullptr;
    SerialPortSource serialPortSource;
    ScanTimings timings;

    QTimer* tmConnect = nullptr;
    QTimer* tmLinkBroken = nullptr;
    QTimer* tmWatchDog = nullptr;
    QTimer* tmRunUsbConnect = nullptr;
    QTimer* tmRunNetConnect = nullptr;
    QTimer* tmRunComConnect = nullptr;

    QStringList ports;
    QStringList openFailures;
    QString peerAddress;
    Status status = Status::Initial;
    int connected = 0;
    int candidate = 0;
    int extraCandidates = 0;  // 1 when USB or the network address comes before the serial ports
    int barPosition = 0;
    int barMaximum = 1;
    bool buttonsEnabled = true;
    bool shown = false;
};

}  // namespace kt58
