#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;

namespace kt58 {

class BitmapButton;
class ConnectionScan;
class Image;
class Label;
class ProgressBar;

// The connection dialog: the view of the connection scan. It shows the scan's status line,
// candidate count and bar, offers rescan, the ID and address setup and working offline, and
// closes when the scan has found its device. The main window shows it modally after a rescan
// (btnOKClick). GUI thread only.
class TfmNetwork : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString& key)>;

    // The scan must outlive the dialog's use; the dialog follows it from now on.
    TfmNetwork(ConnectionScan& scan, Translate translate, QWidget* parent = nullptr);

    ConnectionScan& Scan() { return scan; }
    const ConnectionScan& Scan() const { return scan; }

    // Rescan: the scan prepares the network link and starts over.
    void btnOKClick();
    // The ID and address setup (setupRequested).
    void btnIdClick();
    // Work offline: offlineChosen, then close.
    void btnExitClick();

    // What the dialog shows.
    int ScanPosition() const;
    QString ScanText() const;
    QString CandidateText() const;
    // Why candidates of the last scan could not be opened, one line each.
    QString ReasonText() const;
    bool ButtonsEnabled() const;

signals:
    void setupRequested();
    // The main window's link button and Connect item become usable again.
    void offlineChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape and the window's close do nothing: the dialog ends by a verdict or by the buttons,
    // never mid-scan with the scan's timers still running.
    void reject() override {}

private:
    void Render();
    QString StatusText() const;

    ConnectionScan& scan;
    Translate translate;

    Image* imBase = nullptr;
    ProgressBar* pbScan = nullptr;
    Label* lblScan = nullptr;
    Label* lblDeviceID = nullptr;
    Label* lblReason = nullptr;
    QComboBox* cbCOM = nullptr;
    BitmapButton* btnOK = nullptr;
    BitmapButton* btnId = nullptr;
    BitmapButton* btnExit = nullptr;
};

}  // namespace kt58
