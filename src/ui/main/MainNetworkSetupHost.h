#pragma once

#include "ui/dialogs/NetworkSetupHost.h"

namespace kt58 {

class TfmMain;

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
