#include "ui/main/MainDialogHost.h"

#include "session/DeviceSession.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

bool MainDialogHost::IsUpdating() const { return window.IsUpdating(); }
int MainDialogHost::GetDeviceId() const { return window.GetDeviceId(); }
void MainDialogHost::SendCommand(const LCmd& command, bool append) { window.SendCommand(command, append); }

NameBytes8 MainDialogHost::GetChannelName(int channel) const { return window.GetChannelName(channel); }
void MainDialogHost::SetChannelName(int channel, const NameBytes8& name) { window.SetChannelName(channel, name); }

bool MainDialogHost::IsOnline() const { return window.Session().IsOnline(); }
void MainDialogHost::StorePreset(int index, const NameBytes14& name) { window.Session().StorePreset(index, name); }
void MainDialogHost::RecallPreset(int number) { window.Session().RecallPreset(number); }

}  // namespace kt58
