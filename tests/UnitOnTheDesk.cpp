#include "UnitOnTheDesk.h"

#include "link/HidBackend.h"
#include "link/MachineDevices.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace kt58 {

namespace {

constexpr std::uint16_t DeskVendorId = 0x0168;
constexpr std::uint16_t DeskProductId = 0x0821;

class DeskHidBackend final : public HidBackend {
public:
    std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override
    {
        if (vendorId != DeskVendorId || productId != DeskProductId) return {};
        return {{test::desk::HidPath, DeskVendorId, DeskProductId}};
    }

    std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) override
    {
        ADD_FAILURE() << "a test opened the KT-58 attached to the machine by USB (" << path
                      << "): give the window, the scan or the link a USB backend of its own (an empty one, "
                         "or the simulator's)";
        error = {ENODEV, "the KT-58 attached to the machine is not for tests"};
        return nullptr;
    }
};

// The serial port on the desk. Its slave side stays open here, so what a test writes waits on
// the master side until it is looked at, even after the test closed the port.
class DeskSerialPort {
public:
    DeskSerialPort()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        const char* name = ::ptsname(master);
        if (name == nullptr) return;
        slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave < 0) return;
        termios raw{};
        if (::tcgetattr(slave, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(slave, TCSANOW, &raw);
        }
        path = name;
    }
    ~DeskSerialPort()
    {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    DeskSerialPort(const DeskSerialPort&) = delete;
    DeskSerialPort& operator=(const DeskSerialPort&) = delete;

    // The bytes written since the last call.
    std::size_t TakeReceived()
    {
        std::size_t total = 0;
        char buffer[512];
        ssize_t n = 0;
        while (master >= 0 && (n = ::read(master, buffer, sizeof buffer)) > 0) total += std::size_t(n);
        return total;
    }

    std::string path;  // empty when no pseudo-terminal could be made

private:
    int master = -1;
    int slave = -1;
};

std::mutex deskMutex;
DeskSerialPort* deskPort = nullptr;  // guarded by deskMutex; made when the serial ports are first listed

DeskSerialPort& SerialPort()
{
    std::scoped_lock lock(deskMutex);
    if (deskPort == nullptr) deskPort = new DeskSerialPort;  // kept until the process ends
    return *deskPort;
}

class DeskListener final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { test::desk::ExpectSerialPortUntouched(); }
};

class DeskEnvironment final : public ::testing::Environment {
    void TearDown() override { test::desk::ExpectSerialPortUntouched(); }
};

// Registered with the first look at the machine, before RUN_ALL_TESTS; the listener goes in
// front of the result printer, so its failure is printed with the test.
[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeskListener);
    ::testing::AddGlobalTestEnvironment(new DeskEnvironment);
    return true;
}();

}  // namespace

HidBackend& MachineHidBackend()
{
    static DeskHidBackend backend;
    return backend;
}

std::vector<std::string> MachineSerialPorts()
{
    const std::string& path = SerialPort().path;
    if (path.empty()) {
        ADD_FAILURE() << "no pseudo-terminal could be made for the serial port on the desk";
        return {};
    }
    return {path};
}

namespace test::desk {

std::string SerialPortPath() { return SerialPort().path; }

void ExpectSerialPortUntouched()
{
    std::size_t received = 0;
    {
        std::scoped_lock lock(deskMutex);
        if (deskPort != nullptr) received = deskPort->TakeReceived();
    }
    if (received > 0)
        ADD_FAILURE() << "a test opened the KT-58 attached to the machine's serial port " << SerialPortPath()
                      << " and wrote " << received
                      << " bytes to it: give the window or the scan a serial port list of its own (none, or the "
                         "simulator's pseudo-terminal)";
}

}  // namespace test::desk

}  // namespace kt58
