// The machine every test binary links is a KT-58 on the desk, attached by USB and on a serial
// port: it is listed as the program would list it, and a test that opens it fails.
#include "link/HidBackend.h"
#include "link/LUsbProc.h"
#include "link/MachineDevices.h"

#include "FrameBytes.h"
#include "UnitOnTheDesk.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace kt58;

TEST(UnitOnTheDesk, OpeningItByUsbFailsTheTest)
{
    const std::vector<std::string> found = LUsbProc::FindDevices(MachineHidBackend());
    ASSERT_EQ(found, std::vector<std::string>{test::desk::HidPath});
    HidOpenError error;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(MachineHidBackend().Open(found[0], error), nullptr),
                            "a test opened the KT-58 attached to the machine by USB");
    EXPECT_NE(error.number, 0);
}

TEST(UnitOnTheDesk, WritingToItsSerialPortFailsTheTest)
{
    const std::vector<std::string> ports = MachineSerialPorts();
    ASSERT_EQ(ports, std::vector<std::string>{test::desk::SerialPortPath()});
    const int fd = ::open(ports[0].c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::vector<std::uint8_t> connect = test::Frame(1, 0x10);
    EXPECT_EQ(::write(fd, connect.data(), connect.size()), ssize_t(connect.size()));
    ::close(fd);
    EXPECT_NONFATAL_FAILURE(test::desk::ExpectSerialPortUntouched(),
                            "opened the KT-58 attached to the machine's serial port");
}
