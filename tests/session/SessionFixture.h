#pragma once

#include "FakeScreen.h"
#include "SessionDoubles.h"
#include "SimHost.h"
#include "WaitUntil.h"
#include "link/LinkCore.h"
#include "link/LinkTestSupport.h"
#include "model/LUnitControl.h"
#include "link/SimUsbBackend.h"
#include "model/ModelHost.h"
#include "session/DeviceSession.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kt58::test {

enum class Medium { Tcp, Pty, Usb };

inline std::string NameOf(Medium medium)
{
    switch (medium) {
    case Medium::Tcp: return "Tcp";
    case Medium::Pty: return "Pty";
    case Medium::Usb: return "Usb";
    }
    return "?";
}

inline void PrintTo(Medium medium, std::ostream* os)
{
    *os << NameOf(medium);
}

inline std::string MediumName(const ::testing::TestParamInfo<Medium>& info)
{
    return NameOf(info.param);
}

// A request frame as the simulator logged it.
struct Sent {
    double ms;
    std::uint8_t code;
    sim::Bytes payload;
};

// A session against the simulator over loopback TCP, its pseudo-terminal or its USB node.
class SessionRig {
public:
    void StartSession(Medium on)
    {
        medium = on;
        ASSERT_TRUE(sim.Ok()) << "the simulator did not start";
        LinkSettings settings;
        settings.deviceAddress = QStringLiteral("127.0.0.1");
        settings.tcpPort = sim.TcpPort();
        settings.serialPortName = sim.PtyPath();
        if (medium == Medium::Usb) {
            // Plugged in before the session looks for its device.
            ASSERT_TRUE(!sim.UsbPath().empty() || sim.PlugUsb()) << "the simulator's USB node did not come up";
            settings.hidBackend = &usb;
        }
        session = std::make_unique<DeviceSession>(model, screen, screen, std::make_unique<LinkOpener>(settings), timings);
        host.session = session.get();
    }
    // A new session with other timings on the same simulator.
    void RestartSession(const SessionTimings& with)
    {
        StopSession();
        timings = with;
        StartSession(medium);
    }
    void StopSession()
    {
        host.session = nullptr;
        session.reset();
    }

    void Connect()
    {
        switch (medium) {
        case Medium::Tcp: session->ConnectNet(); break;
        case Medium::Pty: session->ConnectCom(); break;
        case Medium::Usb: session->ConnectUsb(); break;
        }
    }
    // Connects and waits until the first read has filled the controls.
    bool ConnectAndRead(int ms = 10000)
    {
        const int before = screen.refreshes;
        const int bulkEnds = sim.Device().CountReceived(0x12);
        Connect();
        // The read's end of bulk goes out after the refresh; wait until the device has it.
        return WaitUntil([&] { return screen.refreshes > before && sim.Device().CountReceived(0x12) > bulkEnds; }, ms);
    }

    std::vector<Sent> Received()
    {
        std::vector<Sent> out;
        for (const auto& e : sim.Device().Log()) {
            if (e.kind != sim::SimLogEntry::Kind::Received || e.frame.size() < 9) continue;
            out.push_back({e.ms, e.frame[5], sim::Bytes(e.frame.begin() + 6, e.frame.end() - 3)});
        }
        return out;
    }
    std::vector<std::uint8_t> ReceivedCodes()
    {
        std::vector<std::uint8_t> codes;
        for (const Sent& s : Received()) codes.push_back(s.code);
        return codes;
    }
    // The requests received from the first one with this code on.
    std::vector<Sent> ReceivedFrom(std::uint8_t code)
    {
        auto all = Received();
        auto it = std::find_if(all.begin(), all.end(), [&](const Sent& s) { return s.code == code; });
        return std::vector<Sent>(it, all.end());
    }

    // The model holds what the device holds: its stored presets and its whole image (the two bytes
    // before the parameters are the model's own).
    void ExpectModelEqualsDevice()
    {
        for (int k = 0; k < DeviceSession::PresetCount; ++k)
            EXPECT_EQ(model.IsPresetStored(k), sim.Device().SlotStored(k)) << "preset U" << k + 1;
        const auto& image = model.Image().Raw();
        const auto device = sim.Device().Image().Bytes();
        for (std::size_t i = 2; i < image.size(); ++i) ASSERT_EQ(image[i], device[i]) << "image byte " << i;
    }

    // Nothing in flight or queued and no poll to come: the next requests are the test's alone.
    bool Quiet()
    {
        session->StopLevelPolling();
        session->SetPollPause(true);
        return WaitUntil([&] { return !session->Link()->Core().Busy() && session->Link()->Core().QueuedCount() == 0; });
    }

    const QTimer* Timer(const char* name) const { return session->findChild<QTimer*>(QString::fromLatin1(name)); }
    std::chrono::milliseconds ReplyTimeout() const { return session->Link()->Core().ReplyTimeout(); }

    // A loaded machine can miss the serial connect request's 100 ms reply wait, and a resent
    // request would change the requests the tests expect: the rig waits a second.
    static SessionTimings RigTimings()
    {
        SessionTimings rig;
        rig.connectTimeoutSerialUsbMs = 1000;
        return rig;
    }

    Medium medium = Medium::Tcp;
    SessionTimings timings = RigTimings();
    AppReady app;
    Watchdog watchdog{std::chrono::seconds(90)};
    sim::SimHost sim;
    SimUsbBackend usb{sim};
    FakeScreen screen;
    SessionHost host;
    LUnitControl model{host};
    std::unique_ptr<DeviceSession> session;
};

class SessionTest : public ::testing::TestWithParam<Medium>, protected SessionRig {
protected:
    void SetUp() override { StartSession(GetParam()); }
    void TearDown() override { StopSession(); }
};

// A stored preset unlike the factory state in nearly every byte of its parameters.
inline sim::SimImage StoredSlotImage()
{
    sim::SimImage image = sim::SimImage::Factory();
    for (std::size_t i = 2; i < 1079; ++i) image.Bytes()[i] = std::uint8_t(i * 5 + 3);
    image.Bytes()[0] = 0xFF;  // the slot flag of a stored preset
    image.Bytes()[1079] = 0;
    image.SetWord(sim::Offset::GeqBypass, 0);
    return image;
}

// The handshake's requests, connect to end of bulk, as the device must see them.
inline std::vector<std::uint8_t> HandshakeCodes()
{
    std::vector<std::uint8_t> codes{0x10, 0x13, 0x2C, 0x22, 0x14};
    codes.insert(codes.end(), 20, 0x29);
    codes.insert(codes.end(), 22, 0x27);
    codes.push_back(0x12);
    return codes;
}

}  // namespace kt58::test
