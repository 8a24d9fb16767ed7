// A link's worker thread that does not stop: reported, and never destroyed while it runs.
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
