#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kt58 {

// Where the serial port names come from: the machine's in the program (MachineSerialPorts), a
// fixed list in tests.
using SerialPortSource = std::function<std::vector<std::string>()>;

// The candidate serial ports of a scan, ordered by their number (ttyUSB2 before ttyUSB10).
std::vector<std::string> ListSerialPorts(const SerialPortSource& source);

}  // namespace kt58
