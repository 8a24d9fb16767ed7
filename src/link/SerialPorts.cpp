#include "link/SerialPorts.h"

#include "link/SerialPortOrder.h"

#include <QSerialPortInfo>

namespace kt58 {

std::vector<std::string> SystemSerialPorts()
{
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    return names;
}

std::vector<std::string> ListSerialPorts(const SerialPortSource& source)
{
    std::vector<std::string> names = source ? source() : std::vector<std::string>{};
    SortSerialPorts(names);
    return names;
}

}  // namespace kt58
