// A link's worker thread: a failure its medium reports while it opens fails the open, and a
// worker that does not stop is reported and never destroyed while it runs.
#include "link/LinkMedium.h"
#include "link/LinkProc.h"

#include "LinkTestSupport.h"

#include <gtest/gtest.h>

#include <future>

using namespace kt58;

namespace {

// A medium whose Close blocks until the test lets it go.
class StuckMedium : public LinkMedium {
public:
    explicit StuckMedium(std::shared_future<void> release_) : release(std::move(release_)) {}
    bool Open(MediumSink&, std::string&) override { return true; }
    void Write(const BSTM&) override {}
    void Close() override { release.wait(); }

private:
    std::shared_future<void> release;
};

class StuckLink : public LinkProc {
public:
    StuckLink(LinkListener& listener, std::shared_future<void> release)
        : LinkProc(LinkKind::Serial, LinkProfile::Serial, listener, 1, nullptr)
    {
        ok = StartWorker([release] { return std::make_unique<StuckMedium>(release); });
    }
    bool ok = false;
};

// A medium that reports a failure from inside its own Open, as a socket does when the system
// refuses the connection at once (no route, network down), and then says it opened.
class FailingWhileOpening : public LinkMedium {
public:
    enum class How { NeverStood, Gone };
    explicit FailingWhileOpening(How how_, bool* closed_) : how(how_), closed(closed_) {}
    bool Open(MediumSink& sink, std::string&) override
    {
        if (how == How::NeverStood) sink.OnOpenFailed("Network unreachable");
        else sink.OnFailure(LinkEvent::PortEventFailed);
        return true;
    }
    void Write(const BSTM&) override {}
    void Close() override { *closed = true; }

private:
    How how;
    bool* closed;
};

class FailingLink : public LinkProc {
public:
    FailingLink(LinkListener& listener, FailingWhileOpening::How how, bool* closed)
        : LinkProc(LinkKind::Network, LinkProfile::Network, listener, 1, nullptr)
    {
        ok = StartWorker([how, closed] { return std::make_unique<FailingWhileOpening>(how, closed); });
    }
    bool ok = false;
};

TEST(LinkProc, AFailureReportedWhileTheMediumOpensFailsTheOpen)
{
    test::EnsureApp();
    test::Watchdog watchdog;
    struct Case {
        const char* what;
        FailingWhileOpening::How how;
        std::string error;
    };
    const Case cases[] = {
        {"a connection that never stood", FailingWhileOpening::How::NeverStood, "Network unreachable"},
        {"a port gone while opening", FailingWhileOpening::How::Gone, "the link failed while it was being opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Recorder recorder;
        bool mediumClosed = false;
        FailingLink link(recorder, c.how, &mediumClosed);
        EXPECT_FALSE(link.ok);
        EXPECT_EQ(link.LastError(), c.error);
        EXPECT_FALSE(link.IsOpen());
        EXPECT_TRUE(mediumClosed);
        link.SendFrame(LCmd(1, 0x10).ToBytes(1), true);  // dropped
        QTest::qWait(20);
        EXPECT_TRUE(recorder.events.empty());
        EXPECT_TRUE(recorder.openFailures.empty()) << "told once, by the failed open";
    }
}

TEST(LinkProc, AWorkerThatDoesNotStopIsReportedAndOutlivesItsLink)
{
    test::EnsureApp();
    test::Watchdog watchdog;
    test::Recorder recorder;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    auto link = std::make_unique<StuckLink>(recorder, released);
    ASSERT_TRUE(link->ok);
    link->SetStopWait(std::chrono::milliseconds(100));
    link->Close();
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.events.empty(); }, 2000));
    EXPECT_EQ(recorder.events.front(), LinkEvent::WorkerStuck);

    link.reset();       // the link object goes; its thread is still in the medium
    release.set_value();  // the thread ends later and deletes itself
    QTest::qWait(100);
}

}  // namespace
