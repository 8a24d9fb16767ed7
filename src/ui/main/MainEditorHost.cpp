/*
 * Implements the editors' host by forwarding each call to the main window or to ModelWiring. Calls
 * that need the device session do nothing when there is none, and IsOnline is then false.
 */
#include "ui/main/MainEditorHost.h"

#include "session/DeviceSession.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/main/ModelWiring.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

LUnitControl& MainEditorHost::Model() { return window.Model(); }
void MainEditorHost::SendCommand(const LCmd& command, bool append) { wiring.SendCommand(command, append); }
int MainEditorHost::GetDeviceId() const { return wiring.GetDeviceId(); }
CurveModels& MainEditorHost::Curves() { return window.Curves(); }
bool MainEditorHost::IsUpdating() const { return wiring.IsUpdating(); }
void MainEditorHost::SetUpdating(bool on) { wiring.SetUpdating(on); }
QString MainEditorHost::Translate(const QString& key) const { return window.Translate(key); }
int MainEditorHost::CurrentPage() const { return window.CurrentPage(); }
bool MainEditorHost::IsOnline() const { return wiring.Session() && wiring.Session()->IsOnline(); }

void MainEditorHost::ExpectResync()
{
    // With no session there is nothing to expect, so the call is dropped.
    if (wiring.Session()) wiring.Session()->ExpectResync();
}

void MainEditorHost::StopLevelPolling()
{
    if (wiring.Session()) wiring.Session()->StopLevelPolling();
}

void MainEditorHost::RefreshFromModel() { window.RefreshFromModel(); }

// The code is handed to the dialog before it opens. exec is modal, so this returns only once the
// dialog closes.
void MainEditorHost::ShowEqReset(int code)
{
    TfmPeqRst& dialog = window.Dialogs().EqResetDialog();
    dialog.SetChannel(code);
    dialog.exec();
}

}  // namespace kt58
