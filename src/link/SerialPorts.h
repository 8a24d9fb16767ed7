#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kt58 {

// Where the serial port names come from: the system by default, a fixed list in tests.
using SerialPortSource = std::function<std::vector<std::string>()>;

// The ports the system lists ("ttyUSB0", "ttyACM1", ...).
std::vector<std::string> SystemSerialPorts();

// The candidate serial ports of a scan, ordered by their number (ttyUSB2 before ttyUSB10).
std::vector<std::string> ListSerialPorts(const SerialPortSource& source = SystemSerialPorts);

}  // namespace kt58
