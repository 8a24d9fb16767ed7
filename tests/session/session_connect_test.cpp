// The connect handshake against the simulator: the requests in order, the model filled from the
// device, identification checks, the locked panel and malformed or repeated replies.
#include "SessionFixture.h"

#include <QElapsedTimer>

using namespace kt58;
using namespace kt58::test;

namespace {

// A device whose every image byte after the header word differs from the factory state.
sim::SimImage ScrambledImage()
{
    // Starts from the factory image, so the header word in bytes 0 and 1 keeps its factory value;
    // the loop below only rewrites bytes from index 2 on.
    sim::SimImage image = sim::SimImage::Factory();
    // A fixed, nonzero seed gives the same image on every run, so a failing byte index can be
    // reproduced; a zero seed would stay zero through the shift-xor steps.
    std::uint32_t x = 0x2545F491u;
    for (std::size_t i = 2; i < sim::SimImage::Size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        image.Bytes()[i] = static_cast<std::uint8_t>(x);
    }
    return image;
}

// Parameterized by Medium and instantiated at the end of the file for TCP and the pseudo-terminal,
// so each handshake test runs once per medium.
class Handshake : public SessionTest {};

TEST_P(Handshake, RequestsGoOutInOrderAndTheModelEqualsTheDevice)
{
    const sim::SimImage device = ScrambledImage();
    sim.Device().SetImage(device);
    sim::SimImage slot = sim::SimImage::Factory();
    // The name field is 14 bytes; "Choir Left" has 10, so the model later reads it back padded
    // with four spaces.
    slot.SetText(sim::Offset::ProgramName, 14, "Choir Left");
    sim.Device().SetStoredSlot(6, slot);

    ASSERT_TRUE(ConnectAndRead());
    EXPECT_FALSE(Timer("tmProcessShow")->isActive())
        << "a read that ends before the progress window was shown leaves no show pending";
    // Leaves time for several level polls at 300 ms after the read, since at least four are
    // required below.
    QTest::qWait(1700);

    std::vector<Sent> sent = Received();
    const auto expected = HandshakeCodes();
    // Strictly greater: the handshake codes must be followed by at least one poll.
    ASSERT_GT(sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sent[i].code, expected[i]) << "request " << i;
    // Requests 5 to 24 are the 20 name reads, each with its index as the only payload byte;
    // requests 25 to 46 are the 22 chunk reads.
    for (int n = 0; n < 20; ++n) EXPECT_EQ(sent[5 + n].payload, sim::Bytes{std::uint8_t(n)}) << "name " << n;
    for (int n = 0; n < 22; ++n) EXPECT_EQ(sent[25 + n].payload, sim::Bytes{std::uint8_t(n)}) << "chunk " << n;

    // Then the level poll alone, every 300 ms.
    std::vector<double> polls;
    for (std::size_t i = expected.size(); i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].code, 0x40) << "request " << i;
        polls.push_back(sent[i].ms);
    }
    ASSERT_GE(polls.size(), 4u);
    // The first poll is timed from the last handshake request; 120 ms of slack absorbs timer
    // jitter on a loaded machine.
    EXPECT_NEAR(polls.front() - sent[expected.size() - 1].ms, 300, 120);
    for (std::size_t i = 1; i < polls.size(); ++i) EXPECT_NEAR(polls[i] - polls[i - 1], 300, 120);
    EXPECT_FALSE(screen.levelPayloads.empty());

    const auto& image = model.Image().Raw();
    const auto& simImage = device.Bytes();
    // ASSERT stops at the first differing byte instead of reporting every later one.
    for (std::size_t i = 0; i < image.size(); ++i) ASSERT_EQ(image[i], simImage[i]) << "image byte " << i;
    EXPECT_TRUE(model.IsPresetStored(6));
    // Only slot 6 was stored on the device, so its neighbour must read as empty.
    EXPECT_FALSE(model.IsPresetStored(5));
    EXPECT_EQ(model.GetPresetName(6), "Choir Left    ");
    EXPECT_EQ(model.GetPresetName(0), "Default Preset");

    EXPECT_EQ(session->State(), LinkState::Connected);
    EXPECT_EQ(screen.connectResults, std::vector<int>{1});
    // The connect label names the medium: "NET" for TCP, the pseudo-terminal's path otherwise.
    EXPECT_EQ(screen.Count(GetParam() == Medium::Tcp ? "connected NET" : "connected " + sim.PtyPath()), 1);
    // The scan hears how the network connection comes about.
    if (GetParam() == Medium::Tcp) {
        EXPECT_EQ(screen.Count("network connecting"), 1);
        EXPECT_EQ(screen.Count("network connected 127.0.0.1"), 1);
        // Network progress is reported in order: connecting, then connected with the address, then
        // the connect result.
        EXPECT_LT(screen.LastIndex("network connecting"), screen.LastIndex("network connected 127.0.0.1"));
        EXPECT_LT(screen.LastIndex("network connected 127.0.0.1"), screen.LastIndex("connect result 1"));
    } else {
        EXPECT_EQ(screen.Count("network connecting"), 0);
    }
    // The progress bar counts the 22 state chunks and ends full.
    EXPECT_EQ(screen.progressMaximum, 22);
    EXPECT_EQ(screen.progressPosition, 22);
    EXPECT_EQ(screen.progressStatus, "SID_UPLOAD_PARAMETER");
    EXPECT_FALSE(screen.progressOpen);
    // The band readout is hidden before the refresh, and the link controls are enabled only after
    // it.
    EXPECT_LT(screen.LastIndex("hide band readout"), screen.LastIndex("refresh"));
    EXPECT_LT(screen.LastIndex("refresh"), screen.LastIndex("link controls enabled"));
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(1000)) << "the read runs at 1000 ms on serial and network";
    EXPECT_EQ(sim.Device().CountReceived(0x12), 1) << "the level poll keeps the idle poll quiet";
}

TEST_P(Handshake, IdentificationTexts)
{
    struct Case {
        std::string text;
        QString error;  // empty: accepted
    };
    const Case cases[] = {
        {"KT58 V010", {}},
        {"KT58 V010 rev B", {}},
        {"KT58 V011", "SID_INFO_ERROR_VERSION"},
        {"KT58", "SID_INFO_ERROR_VERSION"},
        {"XT58 V010", "SID_INFO_ERROR_UNIT"},
        {"KT5", "SID_INFO_ERROR_UNIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sim.Device().ClearLog();
        sim.Device().SetIdentity(c.text);
        // The same session serves every case; clearing the device log and the fake screen keeps
        // each case's counts its own.
        screen = FakeScreen();
        Connect();
        if (c.error.isEmpty()) {
            ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 1; }));
            EXPECT_TRUE(screen.informations.isEmpty());
            // An accepted identity never makes the session send 0x11 by itself, unlike the
            // rejected cases below.
            EXPECT_EQ(sim.Device().CountReceived(0x11), 0);
            EXPECT_EQ(session->State(), LinkState::Connected);
            // Sent by hand before the delayed disconnect so the device gets the same closing code
            // and the next case starts offline.
            session->SendCommand(CM_MCS_CMD(1, 0x11), true);
            session->StartDelayedDisconnect();
            ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }));
            QTest::qWait(100);  // a level request written before the close may still be on its way
            continue;
        }
        // A rejected identity makes the session close the link on its own.
        ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }));
        EXPECT_EQ(screen.informations, QStringList{c.error});
        // Nothing past the identification reply is read: the link ends right after 0x13's answer.
        EXPECT_EQ(ReceivedCodes(), (std::vector<std::uint8_t>{0x10, 0x13, 0x11}));
        EXPECT_EQ(screen.Count("connection dialog hidden"), 1);
        EXPECT_EQ(screen.Count("connected NET") + screen.Count("connected " + sim.PtyPath()), 0);
        EXPECT_LT(screen.LastIndex("information " + c.error), screen.LastIndex("offline"))
            << "the link closes after the message";
        EXPECT_EQ(screen.Count("link broken"), 1);
        EXPECT_EQ(session->State(), LinkState::Offline);
        EXPECT_EQ(screen.refreshes, 0);
    }
}

TEST_P(Handshake, ALockedPanelWaitsForTheRightPassword)
{
    sim.Device().LockPanel({'1', '2', '3', '4'});
    QElapsedTimer clock;
    // A wrong password first, then the right one; next indexes the try to submit.
    std::vector<PasswordBytes> tries{{'0', '0', '0', '0'}, {'1', '2', '3', '4'}};
    std::size_t next = 0;
    screen.onPasswordPrompt = [&] {
        // At the prompt the device has had only the opening requests and the lock-status request;
        // no table has been read.
        EXPECT_EQ(ReceivedCodes(), (std::vector<std::uint8_t>{0x10, 0x13, 0x2C}));
        // 900 rather than 1000 ms leaves room for a coarse timer firing a little early.
        EXPECT_GE(clock.elapsed(), 900) << "the prompt comes a second after the lock status";
        session->SubmitPanelPassword(tries[next++]);
    };
    clock.start();
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return screen.passwordMessages.size() == 1; }));
    EXPECT_EQ(screen.passwordMessages.front(), DeviceSession::PasswordErrorText);
    EXPECT_EQ(screen.Count("password entry reset"), 1);
    EXPECT_EQ(sim.Device().CountReceived(0x22), 0) << "nothing is read while the panel stays locked";

    // The dialog stays open after the error, so the second try is submitted directly, not through
    // another prompt.
    session->SubmitPanelPassword(tries[next++]);  // the dialog's second try
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 1; }));
    const auto codes = ReceivedCodes();
    const auto firstTable = std::find(codes.begin(), codes.end(), 0x22);
    ASSERT_NE(firstTable, codes.end());
    // Both submitted passwords (two 0x2D) come before the first 0x22, so no table is read until
    // the device accepts one.
    EXPECT_EQ(std::count(codes.begin(), firstTable, 0x2D), 2) << "0x22 only after the accepted password";
    EXPECT_EQ(screen.Count("password close"), 1);
    EXPECT_EQ(screen.passwordMessages.size(), 1);
    EXPECT_FALSE(sim.Device().Locked());
    // The read finishes with the lock step still recorded.
    EXPECT_EQ(session->GetPendingStep(), PendingStep::PanelLocked);

    // The next acknowledge clears the left-over step.
    model.SetGain(0, 200);
    ASSERT_TRUE(WaitUntil([&] { return session->GetPendingStep() == PendingStep::None; }));
    EXPECT_EQ(session->State(), LinkState::Connected);
}

// The verdict is looked at 31 times before the session gives up: about 3.1 s at the device's
// 100 ms; the session's times are shortened here.
TEST_P(Handshake, APasswordWithoutVerdictTimesOutAndEndsTheLink)
{
    // Copies the fixture's timings and shortens only the password and disconnect intervals;
    // RestartSession makes them take effect.
    SessionTimings shortChecks = timings;
    shortChecks.passwordCheckMs = 20;
    shortChecks.lockPasswordMs = 20;
    shortChecks.disconnectMs = 20;
    RestartSession(shortChecks);
    sim.Device().LockPanel({'1', '2', '3', '4'});
    sim::SimFaults faults;
    faults.refusedCode = 0x2D;  // answered, but with no verdict
    sim.Device().SetFaults(faults);
    QElapsedTimer clock;
    screen.onPasswordPrompt = [&] {
        // The clock starts at the prompt, so the time measured runs from the submit to the
        // time-out message.
        clock.start();
        session->SubmitPanelPassword({'1', '2', '3', '4'});
    };
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return !screen.passwordMessages.isEmpty(); }, 8000));
    // 31 looks; a coarse timer may fire a little early, and a loaded machine late.
    EXPECT_GE(clock.elapsed(), 29 * shortChecks.passwordCheckMs);
    // 3100 ms is 31 looks at the device's 100 ms; staying under it shows the session used the
    // shortened interval.
    EXPECT_LT(clock.elapsed(), 3100) << "the injected interval, not the device's";
    EXPECT_EQ(screen.passwordMessages, QStringList{DeviceSession::CheckTimeOutText});
    ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }));
    auto codes = ReceivedCodes();
    codes.erase(std::remove(codes.begin(), codes.end(), 0x12), codes.end());  // idle polls while waiting
    // A single 0x2D: the password is submitted once and the repeated looks send nothing further.
    EXPECT_EQ(codes, (std::vector<std::uint8_t>{0x10, 0x13, 0x2C, 0x2D, 0x11}));
    EXPECT_EQ(screen.Count("password close"), 1);
    EXPECT_EQ(screen.Count("link broken"), 1);
    EXPECT_TRUE(sim.Device().Locked());
}

TEST_P(Handshake, CancellingThePasswordEndsTheLink)
{
    sim.Device().LockPanel({'1', '2', '3', '4'});
    screen.onPasswordPrompt = [&] { session->CancelPanelPassword(); };
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return screen.passwordPrompts == 1 && !session->HasOpenLink(); }));
    // Cancelling sends no password at all: the lock-status request is followed straight by 0x11.
    EXPECT_EQ(ReceivedCodes(), (std::vector<std::uint8_t>{0x10, 0x13, 0x2C, 0x11}));
    EXPECT_EQ(screen.refreshes, 0);
    EXPECT_EQ(session->State(), LinkState::Offline);
}

TEST_P(Handshake, AMalformedReplyEndsTheLinkWithAMessage)
{
    struct Case {
        const char* name;
        sim::SimFaults faults;
        std::vector<std::uint8_t> codes;  // what the device receives
    };
    sim::SimFaults shortLock;
    // Only replies with code 0x2C, the lock status, come back short.
    shortLock.shortPayload = true;
    shortLock.onlyCode = 0x2C;
    sim::SimFaults nameOutOfRange;
    // Shifting each name reply's index by 20 pushes even index 0 past the last of the 20 names.
    nameOutOfRange.indexShift = 20;
    nameOutOfRange.onlyCode = 0x29;
    sim::SimFaults chunkOutOfRange;
    // Likewise a shift of 22 puts every chunk index beyond the 22 chunks.
    chunkOutOfRange.indexShift = 22;
    chunkOutOfRange.onlyCode = 0x24;
    // The first count handshake codes, then the 0x11 that closes the link; upTo(3) ends after the
    // lock request, upTo(6) after the first name request, upTo(26) after the first chunk request.
    auto upTo = [](std::size_t count) {
        auto c = HandshakeCodes();
        c.resize(count);
        c.push_back(0x11);
        return c;
    };
    const Case cases[] = {
        {"short lock status", shortLock, upTo(3)},
        {"name index out of range", nameOutOfRange, upTo(6)},
        {"chunk index out of range", chunkOutOfRange, upTo(26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.Device().ClearLog();
        sim.Device().SetFaults(c.faults);
        screen = FakeScreen();
        Connect();
        ASSERT_TRUE(WaitUntil([&] { return !screen.informations.isEmpty() && !session->HasOpenLink(); }));
        EXPECT_EQ(screen.informations, QStringList{"SID_INFO_ERROR_CMD"});
        EXPECT_EQ(ReceivedCodes(), c.codes);
        EXPECT_EQ(screen.refreshes, 0) << "never shown online with an unread model";
        EXPECT_EQ(screen.Count("offline"), 1);
        EXPECT_EQ(screen.Count("link broken"), 1);
        // Gives a pending progress-window show time to fire, so a show that had not been stopped
        // would be caught.
        QTest::qWait(150);
        EXPECT_FALSE(screen.progressOpen) << "the progress window's pending show was stopped";
        EXPECT_FALSE(Timer("tmProcessShow")->isActive());
        EXPECT_EQ(session->State(), LinkState::Offline);
    }
}

TEST_P(Handshake, RepeatedChunkRepliesNeverAdvanceTheRead)
{
    const sim::SimImage device = ScrambledImage();
    sim.Device().SetImage(device);
    sim::SimFaults faults;
    faults.duplicateReply = true;
    // Every state-chunk reply (0x24) arrives twice.
    faults.onlyCode = 0x24;
    sim.Device().SetFaults(faults);

    ASSERT_TRUE(ConnectAndRead());
    QTest::qWait(200);
    EXPECT_EQ(screen.refreshes, 1);
    for (std::uint8_t n = 0; n < 22; ++n) {
        int count = 0;
        // Chunk n is requested with code 0x27 and payload n; a second request would mean the
        // duplicate reply was taken as the answer to the next request.
        for (const Sent& s : Received()) count += s.code == 0x27 && s.payload == sim::Bytes{n};
        EXPECT_EQ(count, 1) << "chunk " << int(n) << " is requested once";
    }
    const auto& image = model.Image().Raw();
    // From byte 2 on, so the header word is left out of the comparison.
    for (std::size_t i = 2; i < image.size(); ++i) ASSERT_EQ(image[i], device.Bytes()[i]) << "image byte " << i;
    EXPECT_EQ(sim.Device().CountReceived(0x12), 1);
}

TEST_P(Handshake, AFactoryResetOrAResyncReadsTheWholeDeviceAgain)
{
    sim::SimImage slot = sim::SimImage::Factory();
    sim.Device().SetStoredSlot(2, slot);
    ASSERT_TRUE(ConnectAndRead());
    EXPECT_TRUE(model.IsPresetStored(2));

    // Channel copy on the device, then a full read.
    sim.Device().ClearLog();
    model.SetGain(0, 321);
    // Waits until the edit has reached the device before the copy is requested.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(sim::Offset::Inputs + sim::Offset::In::Gain) == 321; }));
    // Announced before the copy so the session answers it with a full read.
    session->ExpectResync();
    session->SendCommand(CM_MCS_CMD(1, 0x2A, 0, 2), true);
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 2 && sim.Device().CountReceived(0x12) == 1; }));
    EXPECT_EQ(model.GetGain(2), 321) << "the copy was read back";
    auto codes = ReceivedCodes();
    // Level polls (0x40) are timed, not part of the sequence, so they are removed before
    // comparing.
    codes.erase(std::remove(codes.begin(), codes.end(), 0x40), codes.end());
    auto expected = HandshakeCodes();
    expected.erase(expected.begin(), expected.begin() + 3);
    // Expected: the gain edit (0x34) and the copy (0x2A), then the handshake without its first
    // three requests, so no reconnect and no new lock check.
    expected.insert(expected.begin(), {0x34, 0x2A});
    EXPECT_EQ(codes, expected);

    session->FactoryReset();
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 3; }));
    EXPECT_FALSE(model.IsPresetStored(2));
    // Channel 2's gain lies two input blocks after the first input; after the reset it must hold
    // the factory word again.
    EXPECT_EQ(model.GetGain(2), sim::SimImage::Factory().Word(sim::Offset::Inputs + 2 * sim::Offset::InputBlock +
                                                             sim::Offset::In::Gain));
    EXPECT_EQ(session->GetPendingStep(), PendingStep::None);
}

INSTANTIATE_TEST_SUITE_P(Media, Handshake, ::testing::Values(Medium::Tcp, Medium::Pty), MediumName);

TEST(Identification, ModelAndVersionChecks)
{
    struct Case {
        std::string text;
        QString error;
    };
    const Case cases[] = {
        {"KT58 V010", {}},
        {std::string("KT58 V010\0\xff", 11), {}},
        {"KT58 V01", "SID_INFO_ERROR_VERSION"},
        {"KT58", "SID_INFO_ERROR_VERSION"},
        {"kt58 V010", "SID_INFO_ERROR_UNIT"},
        {"KT5", "SID_INFO_ERROR_UNIT"},
        {"", "SID_INFO_ERROR_UNIT"},
    };
    for (const Case& c : cases) {
        // The identification is checked as raw bytes, exactly as a reply payload would carry them.
        const std::vector<std::uint8_t> payload(c.text.begin(), c.text.end());
        EXPECT_EQ(DeviceSession::IdentificationError(payload), c.error) << c.text;
    }
}

}  // namespace
