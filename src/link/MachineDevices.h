#pragma once

#include <string>
#include <vector>

namespace kt58 {

class HidBackend;

// The devices attached to this machine: its HID devices and its serial ports. Only the program
// defines these with the real ones (MachineDevices.cpp, built into kt58-editor alone); the
// libraries declare them and nothing more, so a test or a tool links a machine of its own and
// can never reach a processor someone has plugged in.

// The machine's HID devices, as hidraw finds them. One instance serves the process.
HidBackend& MachineHidBackend();

// The machine's serial port names ("ttyUSB0", "ttyACM1", ...), as the system lists them.
std::vector<std::string> MachineSerialPorts();

}  // namespace kt58
