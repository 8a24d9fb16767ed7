#include "ui/main/ModelWiring.h"

#include "editors/CurveOverlays.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStorePreset.h"
#include "ui/main/MainDialogs.h"

#include <algorithm>

namespace kt58 {

namespace {
constexpr int DefaultDeviceId = 1;
}  // namespace

void ModelWiring::AttachSession(DeviceSession& deviceSession, const LUnitControl& unitControl)
{
    session = &deviceSession;
    model = &unitControl;
}

int ModelWiring::GetDeviceId() const { return session ? session->GetDeviceId() : DefaultDeviceId; }

void ModelWiring::SendCommand(const LCmd& command, bool append)
{
    if (sendWatch) sendWatch(command, append);
    // Without an open link the session drops the command.
    if (session) session->SendCommand(command, append);
}

void ModelWiring::MarkCurveChanged(int channel)
{
    if (overlays) overlays->MarkCurveChanged(channel);
}

void ModelWiring::PresetNameChanged(int preset)
{
    if (!model || !dialogs.fmStorePreset || !dialogs.fmRecallPreset) return;
    const std::string& text = model->GetPresetName(preset);
    NameBytes14 name;
    name.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
    // Row index + 1 of the recall list is the same preset as row index of the store list.
    dialogs.fmStorePreset->SetPresetName(preset, name);
    dialogs.fmRecallPreset->SetPresetName(preset + 1, name);
}

}  // namespace kt58
