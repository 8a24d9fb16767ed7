/*
 * Provides the real machine's devices: one process-wide hidapi backend, created on first use, and
 * the serial port names Qt lists, unsorted.
 */
#include "link/MachineDevices.h"

#include "link/HidapiBackend.h"

#include <QSerialPortInfo>

namespace kt58 {

HidBackend& MachineHidBackend()
{
    static HidapiBackend backend;
    return backend;
}

std::vector<std::string> MachineSerialPorts()
{
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    return names;
}

}  // namespace kt58
