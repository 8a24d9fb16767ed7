#pragma once

#include "link/SerialPorts.h"
#include "session/ScanTimings.h"
#include "session/SessionTimings.h"

#include <QtGlobal>

#include <optional>

namespace kt58 {

class HidBackend;

// What the main window takes from its surroundings. The program uses the defaults: the system's
// serial ports, the real USB backend, the device port 9761 and the scan's and the session's own
// timings; tests point them at the simulator and shorten the timings.
struct MainOptions {
    SerialPortSource serialPorts = SystemSerialPorts;
    ScanTimings scanTimings;
    SessionTimings sessionTimings;
    quint16 tcpPort = 9761;
    // None: the hidraw backend.
    HidBackend* hidBackend = nullptr;
};

}  // namespace kt58
