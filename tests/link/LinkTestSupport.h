#pragma once

#include "link/LinkListener.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kt58::test {

// The application object the links' queued calls need; one per test process.
inline QCoreApplication& EnsureApp()
{
    static int argc = 1;
    static char name[] = "kt58-link-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// A fixture's first member, so the application exists before any other member needs it.
struct AppReady {
    AppReady() { EnsureApp(); }
};

// Everything a link reports, in order, on the test's thread.
class Recorder : public LinkListener {
public:
    struct Reply {
        BSTM frame;
        std::uint32_t ms;
        BSTM request;
    };

    ReplyVerdict OnLinkReply(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs) override
    {
        replies.push_back({frame, elapsedMs, request});
        if (onReply) onReply(frame);
        return verdict ? verdict(frame, request) : ReplyVerdict::Taken;
    }
    void OnLinkEvent(LinkEvent reason) override { events.push_back(reason); }
    void OnLinkTrace(const std::string& line) override { traces.push_back(line); }
    void OnLinkError(const std::string& text) override { errors.push_back(text); }
    void OnLinkOpenFailed(const std::string& why) override { openFailures.push_back(why); }

    std::vector<Reply> replies;
    std::vector<LinkEvent> events;
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    std::vector<std::string> openFailures;
    std::function<void(const BSTM&)> onReply;
    // What the owner makes of a reply; every reply is taken without one.
    std::function<ReplyVerdict(const BSTM& frame, const BSTM& request)> verdict;
};

// Ends the process when a test hangs (a deadlock would otherwise stall the whole run).
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(60))
        : thread([this, limit] {
              std::unique_lock lock(mutex);
              if (!done.wait_for(lock, limit, [this] { return finished; })) {
                  std::fprintf(stderr, "watchdog: the test hung\n");
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::scoped_lock lock(mutex);
            finished = true;
        }
        done.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread thread;
};

inline bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    return QTest::qWaitFor(condition, ms);
}

// A loopback port nobody listens on (taken from the system, then let go): a connection to it is
// refused at once. 0 when none could be had.
inline quint16 RefusingLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace kt58::test
