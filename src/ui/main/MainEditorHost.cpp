#include "ui/main/MainEditorHost.h"

#include "session/DeviceSession.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/main/TfmMain.h"

namespace kt58 {

LUnitControl& MainEditorHost::Model() { return window.Model(); }
void MainEditorHost::SendCommand(const LCmd& command, bool append) { window.SendCommand(command, append); }
int MainEditorHost::GetDeviceId() const { return window.GetDeviceId(); }
CurveModels& MainEditorHost::Curves() { return window.Curves(); }
bool MainEditorHost::IsUpdating() const { return window.IsUpdating(); }
void MainEditorHost::SetUpdating(bool on) { window.SetUpdating(on); }
QString MainEditorHost::Translate(const QString& key) const { return window.Translate(key); }
int MainEditorHost::CurrentPage() const { return window.CurrentPage(); }
int MainEditorHost::ExtraHeight() const { return window.ExtraHeight(); }
bool MainEditorHost::IsOnline() const { return window.Session().IsOnline(); }
void MainEditorHost::ExpectResync() { window.Session().ExpectResync(); }
void MainEditorHost::StopLevelPolling() { window.Session().StopLevelPolling(); }
void MainEditorHost::RefreshFromModel() { window.RefreshFromModel(); }

void MainEditorHost::ShowEqReset(int code)
{
    TfmPeqRst& dialog = window.EqResetDialog();
    dialog.SetChannel(code);
    dialog.exec();
}

}  // namespace kt58
