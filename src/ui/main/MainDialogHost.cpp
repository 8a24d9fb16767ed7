/*
 * Implements the dialogs' host interfaces by forwarding each call. Sends, the device id and the
 * updating flag go through ModelWiring, connection checks and preset store or recall go through
 * the device session, and channel names, links and overlays go through the page editors. When no
 * session exists, checks fail and the user is told to connect first.
 */
#include "ui/main/MainDialogHost.h"

#include "editors/Editors.h"
#include "platform/BitmapButton.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/main/MainDialogs.h"
#include "ui/main/ModelWiring.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

bool MainDialogHost::IsUpdating() const { return wiring.IsUpdating(); }
int MainDialogHost::GetDeviceId() const { return wiring.GetDeviceId(); }
void MainDialogHost::SendCommand(const LCmd& command, bool append) { wiring.SendCommand(command, append); }

bool MainDialogHost::ConfirmConnected()
{
    // A missing session counts as not connected.
    if (wiring.Session() && wiring.Session()->IsConnected()) return true;
    SayConnectFirst();
    return false;
}

// Store and recall need a device that has been read and runs no other operation.
bool MainDialogHost::ConfirmOperation()
{
    // This is stricter than ConfirmConnected: the session must also be able to start an operation.
    // Both failures show the same message.
    if (wiring.Session() && wiring.Session()->CanStartOperation()) return true;
    SayConnectFirst();
    return false;
}

void MainDialogHost::SayConnectFirst()
{
    window.Dialogs().InformationDialog().ShowMessage(window.Translate(QStringLiteral("SID_INFO_CON_FIRST")));
}

NameBytes8 MainDialogHost::GetChannelName(int channel) const { return editors.matrix.GetChannelName(channel); }
void MainDialogHost::SetChannelName(int channel, const NameBytes8& name) { editors.matrix.SetChannelName(channel, name); }

bool MainDialogHost::IsOnline() const { return wiring.Session() && wiring.Session()->IsOnline(); }

void MainDialogHost::StorePreset(int index, const NameBytes14& name)
{
    // If the operation cannot start, only the message appears and nothing is sent.
    if (ConfirmOperation()) wiring.Session()->StorePreset(index, name);
}

void MainDialogHost::RecallPreset(int number)
{
    if (ConfirmOperation()) wiring.Session()->RecallPreset(number);
}

void MainDialogHost::CopyChannel(int source, int destination, bool refresh)
{
    editors.links.CopyChannel(source, destination, refresh);
}
std::uint16_t MainDialogHost::GetLinkMask(int channel) const { return editors.links.GetLinkMask(channel); }
void MainDialogHost::SetChannelLink(int channel, std::uint16_t mask) { editors.links.SetChannelLink(channel, mask); }
void MainDialogHost::ResyncAfterLink() { editors.links.ResyncAfterLink(); }
void MainDialogHost::SetLinkCaption(int head, int member) { editors.links.SetLinkCaption(head, member); }

void MainDialogHost::RefreshLinkedOverlays(int channel, bool visible)
{
    editors.overlays.RefreshLinkedOverlays(channel, visible);
}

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
    // Here the button is set down before the click, the reverse order of ShowGainPage.
    selector.setDown(true);
    selector.click();
}

}  // namespace kt58
