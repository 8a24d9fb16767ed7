#pragma once

#include <QString>

namespace kt58 {

class CurveModels;
class LCmd;
class LUnitControl;

// What the page editors need of their surroundings: the parameter model and the one send entry
// (the device session's), the curve models of the response views, the updating flag, the
// language, the page shown, the window's extra height, and of the device session what the link
// services need.
// GUI thread only.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual LUnitControl& Model() = 0;
    virtual void SendCommand(const LCmd& command, bool append) = 0;
    // The device address put into every command.
    virtual int GetDeviceId() const = 0;
    virtual CurveModels& Curves() = 0;
    // Raised while the program itself sets controls: value handlers return at once and the
    // model's setters store without sending.
    virtual bool IsUpdating() const = 0;
    virtual void SetUpdating(bool on) = 0;
    virtual QString Translate(const QString& key) const = 0;
    virtual int CurrentPage() const = 0;

    // Whether a device is connected.
    virtual bool IsOnline() const = 0;
    // The next acknowledge of the device starts a full re-read of its state (channel copy,
    // link change); only while online.
    virtual void ExpectResync() = 0;
    virtual void StopLevelPolling() = 0;
    // Every control from the model; sends nothing and leaves the updating flag lowered.
    virtual void RefreshFromModel() = 0;
    // The EQ reset question, modal; its OK resets what code names: 0..8 a channel's parametric
    // EQ, 9..11 the graphic EQ of InA..InC.
    virtual void ShowEqReset(int code) = 0;
};

}  // namespace kt58
