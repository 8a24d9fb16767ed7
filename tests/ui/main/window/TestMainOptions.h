#pragma once

#include "link/FakeHid.h"
#include "ui/main/MainOptions.h"

#include <string>
#include <vector>

namespace kt58::test {

// The window's surroundings in a test: no serial port and no USB device until the test gives it
// the simulator's. The machine's own, the defaults, are never a test's.
inline MainOptions TestMainOptions()
{
    static FakeHidBackend noUsb;
    MainOptions options;
    options.serialPorts = [] { return std::vector<std::string>{}; };
    options.hidBackend = &noUsb;
    return options;
}

}  // namespace kt58::test
