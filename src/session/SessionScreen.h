#pragma once

#include "link/Commands.h"
#include "link/LCmd.h"

#include <QString>

#include <string>
#include <vector>

namespace kt58 {

// What the device operations need of the screen: the progress window, messages, the panel
// password, the link state on the main window, the refresh, the meters and the unit-file prompt.
// The main window provides it; the session never touches a widget. The connection scan is not
// part of it (ScanListener).
//
// Calls marked "modal" may block in a nested event loop until the window closes, or return at
// once; the session works either way. The session never makes a modal call from inside a link's
// reply hand-over: those run from its one-shot timers or a zero-time queued call.
// Texts are passed as language keys ("SID_...") unless the call says otherwise.
class SessionScreen {
public:
    virtual ~SessionScreen() = default;

    // Progress window (always on top). An empty status key shows no text.
    virtual void SetProgressStatus(const QString& key) = 0;
    virtual void SetProgressMaximum(int maximum) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void ShowProgressModal() = 0;     // modal
    virtual void ShowProgressModeless() = 0;  // returns at once; the session disables the main window
    virtual void CloseProgress() = 0;
    virtual void HideProgress() = 0;

    // The information window with the text of a key. Modal.
    virtual void ShowInformation(const QString& key) = 0;
    // The information window naming the presets of a unit file that a download will not restore
    // (record k is preset U01 + k). Modal.
    virtual void ShowPresetsNotRestored(const std::vector<int>& records) = 0;

    // The panel-password dialog. Modal; the dialog hands the 4 typed characters (upper case) to
    // DeviceSession::SubmitPanelPassword and its Cancel to DeviceSession::CancelPanelPassword.
    virtual void PromptPanelPassword() = 0;
    // A message box of the information type with one OK button, the text given as is
    // ("Password Error!!", "Check Time Out!"). Modal.
    virtual void ShowPasswordMessage(const QString& text) = 0;
    // After a refused password: the entry shows "****" again, focused and selected.
    virtual void ResetPanelPasswordEntry() = 0;
    virtual void ClosePanelPassword() = 0;

    // Every control shows the model; raises and lowers the updating flag itself.
    virtual void RefreshFromModel() = 0;
    // Switches the band display of the plot with a pending graphic-EQ edit off (before a refresh).
    virtual void HideBandReadout() = 0;
    // The preset bar after a store: "U%02d" of the number and the 14-byte name.
    virtual void ShowStoredPreset(int presetNumber, const NameBytes14& name) = 0;

    // Link state on the main window. Connected: link button caption SID_ONLINE and pressed,
    // Connect item SID_DISCONNECT, the interface label shows interfaceName.
    virtual void ShowConnected(const QString& interfaceName) = 0;
    // Offline: Connect item SID_CONNECT, link button SID_OFFLINE and released, window title the
    // program title and version, interface label empty, link button and Connect enabled.
    virtual void ShowOffline() = 0;
    // End of a read: link button and Connect enabled, the button set up and down again.
    virtual void EnableLinkControls() = 0;
    virtual void SetMainWindowEnabled(bool enabled) = 0;

    // Level meters and activity lamps: a level reply's payload, or all to zero.
    virtual void OnLevelReply(const BSTM& payload) = 0;
    virtual void ClearLevelMeters() = 0;

    // Asks for a unit file name and writes the model's unit file there. Modal.
    virtual void PromptSaveUnitFile() = 0;

    // What the open link reports besides replies: a frame-trace line (only while tracing is
    // enabled) and a failed read or write that does not end the link ("READ ERROR: ...").
    virtual void ShowLinkTrace(const std::string& /*line*/) {}
    virtual void ShowLinkError(const std::string& /*text*/) {}
    // A KT-58 is attached as a USB HID device (a new one was found), or the one the USB
    // candidate used went away and none is left.
    virtual void ShowHidStatus(bool /*attached*/) {}
};

}  // namespace kt58
