#pragma once

#include "model/ModelHost.h"

#include <functional>
#include <utility>

namespace kt58 {

class CurveOverlays;
class DeviceSession;
class LUnitControl;
struct MainDialogs;

// What the parameter model needs, wired to where each need is met rather than through the
// window: its commands and the device address go to the device session, a changed curve to the
// curve overlays, a stored preset's new name to the two preset lists. It also holds the updating
// flag that the refresh, the editors and the dialogs raise while the program writes controls.
// What it reaches is attached as it is made; until then a command is dropped, as without an
// open link. GUI thread only.
class ModelWiring : public ModelHost {
public:
    using SendWatch = std::function<void(const LCmd& command, bool append)>;

    explicit ModelWiring(const MainDialogs& dialogs, SendWatch sendWatch = {})
        : dialogs(dialogs), sendWatch(std::move(sendWatch))
    {
    }

    void AttachOverlays(CurveOverlays& curveOverlays) { overlays = &curveOverlays; }
    void AttachSession(DeviceSession& deviceSession, const LUnitControl& unitControl);
    DeviceSession* Session() const { return session; }
    void SetUpdating(bool on) { updating = on; }

    bool IsUpdating() const override { return updating; }
    int GetDeviceId() const override;
    void SendCommand(const LCmd& command, bool append) override;
    void MarkCurveChanged(int channel) override;
    void PresetNameChanged(int preset) override;

private:
    const MainDialogs& dialogs;
    SendWatch sendWatch;
    CurveOverlays* overlays = nullptr;
    DeviceSession* session = nullptr;
    const LUnitControl* model = nullptr;
    bool updating = false;
};

}  // namespace kt58
