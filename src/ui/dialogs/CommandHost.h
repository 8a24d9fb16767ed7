#pragma once

namespace kt58 {

class LCmd;

// What a dialog that sends device commands needs of the main window.
class CommandHost {
public:
    virtual ~CommandHost() = default;

    // Raised while the program itself sets controls (the refresh from the model): a dialog's
    // handlers then send nothing.
    virtual bool IsUpdating() const = 0;
    virtual int GetDeviceId() const = 0;
    // Serialises the command framed and hands it to the open link; dropped when none is open.
    virtual void SendCommand(const LCmd& command, bool append) = 0;
    // For an action that only the device can carry out: true while it is connected; otherwise
    // the user is told to connect first and false is returned.
    virtual bool ConfirmConnected() = 0;
};

}  // namespace kt58
