#pragma once

namespace kt58 {

class LCmd;

// What the parameter model needs of the program around it: whether the program itself is
// filling controls, the device ID, the one send entry (the device session's) and the curve and
// preset-name bookkeeping of the screen.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    // While raised, setters store values but send nothing.
    virtual bool IsUpdating() const = 0;
    virtual int GetDeviceId() const = 0;
    // Serialises the command framed and hands it to the open link; dropped when none is open.
    virtual void SendCommand(const LCmd& command, bool append) = 0;
    // The response curves of the channel's side need a redraw.
    virtual void MarkCurveChanged(int channel) = 0;
    // A stored-preset name (preset 0..19) changed; the preset lists show GetPresetName.
    virtual void PresetNameChanged(int /*preset*/) {}
};

}  // namespace kt58
