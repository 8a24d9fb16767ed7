#pragma once

#include "ui/dialogs/NetworkSetupHost.h"
#include "ui/dialogs/ScanHost.h"

namespace kt58 {

class TfmMain;

// The main window as the connection dialog sees it: the scan's link steps go to the device
// session, the rest to the window.
class MainScanHost : public ScanHost {
public:
    explicit MainScanHost(TfmMain& window) : window(window) {}

    bool HasHidDevice() const override;
    bool HasDeviceIp() const override;
    void PrepareNetworkLink() override;
    void SetComPortName(const QString& name) override;
    void ConnectUsb() override;
    void ConnectNet() override;
    void ConnectCom() override;
    void Disconnect() override;
    void OpenNetworkSetup() override;
    void EnableLinkControls() override;
    void CloseProgress() override;

private:
    TfmMain& window;
};

// The main window as the device ID and network address dialog sees it.
class MainNetworkSetupHost : public NetworkSetupHost {
public:
    explicit MainNetworkSetupHost(TfmMain& window) : window(window) {}

    int GetDeviceId() const override;
    void SetDeviceId(int id) override;
    std::uint32_t GetDeviceIp() const override;
    void SetDeviceIp(std::uint32_t address) override;
    void SetAutoIp(bool on) override;
    bool IsOnline() const override;
    void ShowInformation(const QString& text) override;

private:
    TfmMain& window;
};

}  // namespace kt58
