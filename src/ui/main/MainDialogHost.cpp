#include "ui/main/MainDialogHost.h"

#include "platform/BitmapButton.h"
#include "session/DeviceSession.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

bool MainDialogHost::IsUpdating() const { return window.IsUpdating(); }
int MainDialogHost::GetDeviceId() const { return window.GetDeviceId(); }
void MainDialogHost::SendCommand(const LCmd& command, bool append) { window.SendCommand(command, append); }

bool MainDialogHost::ConfirmConnected()
{
    if (window.Session().IsConnected()) return true;
    window.ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
    return false;
}

namespace {

// Store and recall need a device that has been read and runs no other operation.
bool ConfirmOperation(TfmMain& window)
{
    if (window.Session().CanStartOperation()) return true;
    window.ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
    return false;
}

}  // namespace

NameBytes8 MainDialogHost::GetChannelName(int channel) const { return window.GetChannelName(channel); }
void MainDialogHost::SetChannelName(int channel, const NameBytes8& name) { window.SetChannelName(channel, name); }

bool MainDialogHost::IsOnline() const { return window.Session().IsOnline(); }
void MainDialogHost::StorePreset(int index, const NameBytes14& name)
{
    if (ConfirmOperation(window)) window.Session().StorePreset(index, name);
}

void MainDialogHost::RecallPreset(int number)
{
    if (ConfirmOperation(window)) window.Session().RecallPreset(number);
}

void MainDialogHost::CopyChannel(int source, int destination, bool refresh)
{
    window.CopyChannel(source, destination, refresh);
}
std::uint16_t MainDialogHost::GetLinkMask(int channel) const { return window.GetLinkMask(channel); }
void MainDialogHost::SetChannelLink(int channel, std::uint16_t mask) { window.SetChannelLink(channel, mask); }
void MainDialogHost::ResyncAfterLink() { window.ResyncAfterLink(); }
void MainDialogHost::SetLinkCaption(int head, int member) { window.SetLinkCaption(head, member); }
void MainDialogHost::RefreshLinkedOverlays(int channel, bool visible) { window.RefreshLinkedOverlays(channel, visible); }

void MainDialogHost::ShowGainPage()
{
    // The program's click switches the page; the button is then shown pressed.
    BitmapButton& gain = *window.Frame().pageBar.rzbMenu[pages::PageGain];
    gain.click();
    gain.setDown(true);
}

void MainDialogHost::SelectFirstGeqInput()
{
    BitmapButton& selector = *window.Frame().pages.geq.inputs[0].rzbGeqSel;
    selector.setDown(true);
    selector.click();
}

}  // namespace kt58
