#pragma once

#include "session/ConnectionScan.h"
#include "session/ScanLinks.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

namespace kt58::test {

// How a candidate ("USB", "NET" or a serial port name) behaves once its link is opened.
enum class Answer {
    Silent,     // opens, never replies: its watchdog must move on
    WrongId,    // replies from another device ID: the session reports a failure
    Good,       // identify reply: the session reports the connection
    OpenFails,  // the link cannot be opened
};

// The session's side of the scan, as a log of calls. Replies arrive later from the event loop,
// as the real replies do, never inside the connect call.
class FakeScanLinks : public ScanLinks {
public:
    ConnectionScan* scan = nullptr;
    bool hid = false;
    bool ip = false;
    QMap<QString, Answer> answers;  // candidates not listed stay silent
    QStringList log;
    QString portName;
    QString open;  // the candidate whose link is open, empty when none

    bool HasHidDevice() const override { return hid; }
    bool HasDeviceIp() const override { return ip; }
    void PrepareNetworkLink() override { log << QStringLiteral("prepare"); }
    void SetComPortName(const QString& name) override
    {
        portName = name;
        log << QStringLiteral("port ") + name;
    }
    void ConnectUsb() override { Open(QStringLiteral("USB"), false); }
    void ConnectNet() override { Open(QStringLiteral("NET"), false); }
    void ConnectCom() override { Open(portName, true); }
    void Disconnect() override
    {
        log << QStringLiteral("disconnect");
        open.clear();
    }

private:
    void Open(const QString& candidate, bool serial)
    {
        log << QStringLiteral("connect ") + candidate;
        const Answer answer = answers.value(candidate, Answer::Silent);
        if (answer == Answer::OpenFails) {
            // Serial reports a broken link and leaves the move to the watchdog; USB and network
            // report the failure at once.
            if (serial) scan->LinkBroken();
            else scan->ConnectResult(0);
            return;
        }
        open = candidate;
        if (answer == Answer::Silent) return;
        QTimer::singleShot(0, scan, [this, answer, candidate] {
            if (open != candidate) return;
            if (answer == Answer::Good) {
                scan->ConnectResult(1);
            } else if (scan->IsShown()) {
                // A foreign device ID: the candidate is closed and reported as failed.
                open.clear();
                scan->ConnectResult(0);
            }
        });
    }
};

}  // namespace kt58::test
