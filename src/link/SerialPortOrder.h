#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kt58 {

// The number a serial port name ends in (ttyUSB10 -> 10, COM3 -> 3), or -1 when it ends in none.
int SerialPortNumber(std::string_view name);

// Orders port names by their number (ttyUSB2 before ttyUSB10); names with equal numbers keep
// their order, names without a number go last.
void SortSerialPorts(std::vector<std::string>& names);

}  // namespace kt58
