#pragma once

#include "link/SerialPorts.h"
#include "session/ScanTimings.h"

#include <QtGlobal>

#include <optional>

namespace kt58 {

class HidBackend;

// What the main window takes from its surroundings. The program uses the defaults: the system's
// serial ports, the real USB backend, the device port 9761 and the scan's own timings; tests
// point them at the simulator.
struct MainOptions {
    SerialPortSource serialPorts = SystemSerialPorts;
    ScanTimings scanTimings;
    quint16 tcpPort = 9761;
    // None: the hidraw backend.
    HidBackend* hidBackend = nullptr;
};

}  // namespace kt58
