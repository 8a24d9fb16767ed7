/*
 * Fetches names from the source, or none if it is empty, and sorts them by port number.
 */
#include "link/SerialPorts.h"

#include "link/SerialPortOrder.h"

namespace kt58 {

std::vector<std::string> ListSerialPorts(const SerialPortSource& source)
{
    std::vector<std::string> names = source ? source() : std::vector<std::string>{};
    SortSerialPorts(names);
    return names;
}

}  // namespace kt58
