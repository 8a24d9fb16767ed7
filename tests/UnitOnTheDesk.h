#pragma once

#include <string>

namespace kt58::test::desk {

// The machine every test binary links (link/MachineDevices.h): a KT-58 on the desk, attached by
// USB and on a serial port. A test gives the window, a scan and a link devices of its own; one
// that forgets meets this unit, and opening it fails that test, where the machine's own devices
// would have reached a processor in use.

// Where the unit is on USB: listed by MachineHidBackend(), no real node.
inline constexpr const char* HidPath = "/nonexistent/kt58-on-the-desk/hidraw0";

// Where the unit is on a serial port: a pseudo-terminal this binary made, the one port
// MachineSerialPorts() lists. Nothing must be written to it.
std::string SerialPortPath();

// Fails the running test when something was written to the serial port since the last look.
// Runs after every test, and once more after the last.
void ExpectSerialPortUntouched();

}  // namespace kt58::test::desk
