#pragma once

#include "link/SerialPorts.h"
#include "session/ScanTimings.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QTimer;

namespace kt58 {

class BitmapButton;
class Image;
class Label;
class ProgressBar;
class ScanHost;

// The connection scan: tries the candidates one after the other (the USB device, or else the
// network address, then every serial port by number), each started 100 ms after it is chosen
// and abandoned by a watchdog, and closes as soon as the host reports a candidate's identify
// reply (ConnectResult(1)). With no candidate left it says "No Device found." and offers a
// rescan, the ID and address setup, and working offline. GUI thread only.
//
// Shown modally by the main window after a rescan (btnOKClick). A candidate that answered
// stops the watchdog, so a later link loss never moves the scan on with the dialog hidden.
class TfmNetwork : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    TfmNetwork(ScanHost& host, Translate translate, QWidget* parent = nullptr,
               SerialPortSource serialPorts = SystemSerialPorts, ScanTimings timings = ScanTimings());

    // Rescan: prepares the network link, then StartScan.
    void btnOKClick();
    // The ID and address setup.
    void btnIdClick();
    // Work offline: enable the main window's link controls and close.
    void btnExitClick();

    void StartScan();
    // The host's verdict on the current candidate: 1 its identify reply arrived, 0 it failed.
    void ConnectResult(int value);
    // An open link failed or was closed: show it and close the progress window.
    void LinkBroken();
    // The outcome last reported through ConnectResult, cleared by LinkBroken and by a new scan.
    bool IsConnected() const { return connected == 1; }

    // The scan bar's position (the main window resets it to 0 when a link breaks).
    void SetScanPosition(int position);
    int ScanPosition() const;
    // The status line; the network client's handlers write it too ("Network Connecting").
    void SetScanText(const QString& text);
    QString ScanText() const;
    QString CandidateText() const;

    // Number of the candidate being tried (from 1) and of all candidates.
    int Candidate() const { return candidate; }
    int CandidateCount() const { return int(ports.size()) + extraCandidates; }
    // The serial ports of the last scan, by port number.
    QStringList SerialPorts() const { return ports; }
    // Whether rescan, setup and offline are offered (not while a scan runs).
    bool ButtonsEnabled() const;

    void tmConnectTimer();
    void tmLinkBrokenTimer();
    void tmWatchDogTimer();
    void tmRunUsbConnectTimer();
    void tmRunNetConnectTimer();
    void tmRunComConnectTimer();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the window's close do nothing: the dialog ends by a verdict or by the buttons,
    // never mid-scan with its timers still running.
    void reject() override {}

private:
    enum class Kind { Usb, Net, Com };

    void ScanDevices();
    void ListSerialPorts();
    // Shows candidate `number` and arms its watchdog and connect step.
    void StartCandidate(Kind kind, int number);
    void ShowNoDevice();
    void EnableButtons(bool on);
    QTimer* MakeTimer(const char* name, int intervalMs);

    ScanHost& host;
    Translate translate;
    SerialPortSource serialPortSource;
    ScanTimings timings;

    Image* imBase = nullptr;
    ProgressBar* pbScan = nullptr;
    Label* lblScan = nullptr;
    Label* lblDeviceID = nullptr;
    QComboBox* cbCOM = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnId = nullptr;
    BitmapButton* btnExit = nullptr;
    QTimer* tmConnect = nullptr;
    QTimer* tmLinkBroken = nullptr;
    QTimer* tmWatchDog = nullptr;
    QTimer* tmRunUsbConnect = nullptr;
    QTimer* tmRunNetConnect = nullptr;
    QTimer* tmRunComConnect = nullptr;

    QStringList ports;
    int connected = 0;
    int candidate = 0;
    int extraCandidates = 0;  // 1 when USB or the network address comes before the serial ports
};

}  // namespace kt58
