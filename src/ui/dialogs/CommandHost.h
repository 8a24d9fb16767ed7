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
};

}  // namespace kt58
