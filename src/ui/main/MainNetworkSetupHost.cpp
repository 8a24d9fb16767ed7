/*
 * Forwards the network-setup dialog's calls to the main window. The device ID and address go to
 * TfmMain, auto-IP and the online state go to its device session, and messages go to the
 * information dialog it reaches through Dialogs().
 */
#include "ui/main/MainNetworkSetupHost.h"

#include "session/DeviceSession.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

int MainNetworkSetupHost::GetDeviceId() const { return window.GetDeviceId(); }
void MainNetworkSetupHost::SetDeviceId(int id) { window.SetDeviceId(id); }
std::uint32_t MainNetworkSetupHost::GetDeviceIp() const { return window.GetDeviceIp(); }
void MainNetworkSetupHost::SetDeviceIp(std::uint32_t address) { window.SetDeviceIp(address); }
void MainNetworkSetupHost::SetAutoIp(bool on) { window.Session().SetAutoIp(on); }
bool MainNetworkSetupHost::IsOnline() const { return window.Session().IsOnline(); }
// Shown as given, with no translation.
void MainNetworkSetupHost::ShowInformation(const QString& text) { window.Dialogs().InformationDialog().ShowMessage(text); }

}  // namespace kt58
