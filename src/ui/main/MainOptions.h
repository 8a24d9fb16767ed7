#pragma once

#include "link/MachineDevices.h"
#include "link/SerialPorts.h"
#include "session/ScanTimings.h"
#include "session/SessionTimings.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace kt58 {

class HidBackend;
class LCmd;

// What the main window takes from its surroundings. The program uses the defaults: the machine's
// serial ports and HID devices (MachineDevices.h), the device port 9761 and the scan's and the
// session's own timings; tests point them at the simulator, shorten the timings and watch the
// sends.
struct MainOptions {
    SerialPortSource serialPorts = MachineSerialPorts;
    ScanTimings scanTimings;
    SessionTimings sessionTimings;
    quint16 tcpPort = 9761;
    // None: the machine's (MachineHidBackend).
    HidBackend* hidBackend = nullptr;
    // Sees every command the model, the editors, the dialogs and the window hand to the device
    // session, before the session sends it or drops it for want of a link.
    std::function<void(const LCmd& command, bool append)> sendWatch;
};

}  // namespace kt58
