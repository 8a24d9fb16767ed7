#pragma once

#include <QString>

namespace kt58 {

// The connection scan as the device session sees it: the verdict on each candidate, a link
// that broke, and whether the scan is on screen. ConnectionScan implements it.
class ScanListener {
public:
    virtual ~ScanListener() = default;

    // 1: the current candidate's identify reply arrived; 0: the candidate failed.
    virtual void ConnectResult(int value) = 0;
    // An open link failed or was closed: the scan shows it and clears its connected flag.
    virtual void LinkBroken() = 0;
    // The outcome last reported through ConnectResult, cleared by LinkBroken and by a new scan.
    virtual bool IsConnected() const = 0;
    // Whether the scan's view (the connection dialog) is showing.
    virtual bool IsShown() const = 0;
    // Show the view modally (returns when it closes); hide it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The scan bar back to 0 (after a link that was online broke).
    virtual void ResetScanBar() = 0;
    // A candidate's link could not be opened, and why ("USB: No permission to open ...").
    virtual void OpenFailed(const QString& /*reason*/) {}
    // The network candidate's connection is being set up, and stands, with the device's address.
    virtual void NetworkConnecting() {}
    virtual void NetworkConnected(const QString& /*address*/) {}
};

}  // namespace kt58
