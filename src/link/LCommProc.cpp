/*
 * Opens the serial link: it records the port name and starts the link's worker with a factory that
 * builds the serial medium from the name and settings. Forced resends go on to the link core.
 */
#include "link/LCommProc.h"

#include "link/LinkCore.h"

namespace kt58 {

LCommProc::LCommProc(LinkListener& listener, std::uint8_t deviceId, QObject* parent)
    : LinkProc(LinkKind::Serial, LinkProfile::Serial, listener, deviceId, parent)
{
}

bool LCommProc::Open(const QString& portName_, SerialSettings settings)
{
    portName = portName_;
    return StartWorker([portName_, settings] { return std::make_unique<LComm>(portName_, settings); });
}

void LCommProc::SetForcedResend(int count)
{
    MutableCore().SetForcedResend(count);
}

}  // namespace kt58
