/*
 * Implements the dialogs' host interfaces by forwarding each call to the main window. Link steps
 * and link queries go to the window's device session. Network setup, link-control enabling and
 * progress go to TfmMain's own methods, and messages go to its information dialog. The only state
 * kept is the window reference.
 */
#include "ui/main/MainHosts.h"

#include "ui/dialogs/TfmInformation.h"
#include "session/DeviceSession.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

bool MainScanHost::HasHidDevice() const { return window.Session().HasHidDevice(); }
bool MainScanHost::HasDeviceIp() const { return window.Session().HasDeviceIp(); }

void MainScanHost::PrepareNetworkLink()
{
    // A device plugged in since the last scan becomes the first candidate.
    window.Session().Opener().FindHidDevice();
    // Runs after the HID search, so the network link is prepared with the candidate list already
    // refreshed.
    window.Session().PrepareNetworkLink();
}

void MainScanHost::SetComPortName(const QString& name) { window.Session().SetComPortName(name); }
void MainScanHost::ConnectUsb() { window.Session().ConnectUsb(); }
void MainScanHost::ConnectNet() { window.Session().ConnectNet(); }
void MainScanHost::ConnectCom() { window.Session().ConnectCom(); }
void MainScanHost::Disconnect() { window.Session().Disconnect(); }
// Runs the same handler as the Setting ID/IP menu item.
void MainScanHost::OpenNetworkSetup() { window.NetworkSetupClick(); }
// Always passes true; this host offers no way to disable the link controls.
void MainScanHost::EnableLinkControls() { window.SetLinkControlsEnabled(true); }
void MainScanHost::CloseProgress() { window.CloseProgress(); }

int MainNetworkSetupHost::GetDeviceId() const { return window.GetDeviceId(); }
void MainNetworkSetupHost::SetDeviceId(int id) { window.SetDeviceId(id); }
std::uint32_t MainNetworkSetupHost::GetDeviceIp() const { return window.GetDeviceIp(); }
void MainNetworkSetupHost::SetDeviceIp(std::uint32_t address) { window.SetDeviceIp(address); }
void MainNetworkSetupHost::SetAutoIp(bool on) { window.Session().SetAutoIp(on); }
bool MainNetworkSetupHost::IsOnline() const { return window.Session().IsOnline(); }
// The text is shown as given, with no translation.
void MainNetworkSetupHost::ShowInformation(const QString& text) { window.InformationDialog().ShowMessage(text); }

}  // namespace kt58
