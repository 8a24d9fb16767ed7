// The simulator on the wire: what its server does with the frames of a connection.
#include "SimHost.h"

#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace kt58::sim;
using kt58::sim::test::RequestFrame;

namespace {

// The frame that sets off a hang-up is logged as received, like every other, before the note.
TEST(SimServer, TheFrameThatSetsOffAHangUpIsLoggedBeforeIt)
{
    int argc = 1;
    char name[] = "kt58_sim_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);  // the simulator's thread runs an event loop
    SimHost sim;
    ASSERT_TRUE(sim.Ok());
    SimFaults faults;
    faults.hangUp = true;
    sim.Device().SetFaults(faults);

    const int fd = ::open(sim.PtyPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios raw{};
    ASSERT_EQ(::tcgetattr(fd, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &raw), 0);
    const Bytes frame = RequestFrame(0x10);
    ASSERT_EQ(::write(fd, frame.data(), frame.size()), ssize_t(frame.size()));
    pollfd hangUp{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&hangUp, 1, 5000), 1);
    EXPECT_NE(hangUp.revents & POLLHUP, 0) << "the simulator has closed its side";
    ::close(fd);

    const auto log = sim.Device().Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, SimLogEntry::Kind::Received);
    EXPECT_EQ(log[0].frame, frame);
    EXPECT_EQ(log[1].kind, SimLogEntry::Kind::Note);
    EXPECT_EQ(log[1].text, "hang-up");
    EXPECT_EQ(sim.Device().CountReceived(0x10), 1);
    EXPECT_FALSE(sim.Device().Faults().hangUp) << "used up";
}

}  // namespace
