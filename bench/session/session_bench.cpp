// Wall time of the connect handshake over loopback TCP (and the pseudo-terminal), beside the
// number of request/reply round trips it takes and the time of one round trip on an open link,
// so that the session's overhead per round trip shows.
#include "SessionDoubles.h"
#include "SimHost.h"
#include "link/Commands.h"
#include "link/LCommProc.h"
#include "link/LNetProc.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"
#include "session/DeviceSession.h"
#include "session/ScanListener.h"
#include "session/SessionScreen.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

using namespace kt58;

namespace {

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "kt58-session-bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

sim::SimHost& Sim()
{
    App();
    static sim::SimHost host;
    return host;
}

enum Medium { Tcp = 0, Pty = 1 };

// Ends the event loop when the read has filled the controls.
class BenchScreen : public test::QuietScreen {
public:
    void ShowInformation(const QString&) override { failed = true; }
    void RefreshFromModel() override
    {
        done = true;
        if (loop != nullptr) loop->quit();
    }

    QEventLoop* loop = nullptr;
    bool done = false;
    bool failed = false;
};

// No dialog: the scan only notes when the identification arrived.
class BenchScan : public ScanListener {
public:
    void ConnectResult(int value) override
    {
        connected = value == 1;
        if (clock != nullptr) identifiedNs = clock->nsecsElapsed();
    }
    void LinkBroken() override { connected = false; }
    bool IsConnected() const override { return connected; }
    bool IsShown() const override { return false; }
    void Show() override {}
    void Hide() override {}
    void ResetScanBar() override {}

    const QElapsedTimer* clock = nullptr;
    qint64 identifiedNs = 0;  // the identification reply, two round trips after opening
    bool connected = false;
};

// Connect request to the refresh that ends the read: 47 round trips.
void BM_ConnectHandshake(benchmark::State& state)
{
    sim::SimHost& sim = Sim();
    if (!sim.Ok()) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    const auto medium = static_cast<Medium>(state.range(0));
    double roundTrips = 0;
    double totalSeconds = 0;
    double openSeconds = 0;  // open, connect and identification
    for (auto _ : state) {
        BenchScreen screen;
        BenchScan scan;
        test::SessionHost host;
        LUnitControl model(host);
        LinkSettings settings;
        settings.deviceAddress = QStringLiteral("127.0.0.1");
        settings.tcpPort = sim.TcpPort();
        settings.serialPortName = sim.PtyPath();
        DeviceSession session(model, screen, scan, std::make_unique<LinkOpener>(settings));
        host.session = &session;
        QEventLoop loop;
        screen.loop = &loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        const int before = sim.Device().CountReceived();

        QElapsedTimer clock;
        scan.clock = &clock;
        clock.start();
        if (medium == Tcp) session.ConnectNet();
        else session.ConnectCom();
        if (!screen.done) loop.exec();
        const double seconds = double(clock.nsecsElapsed()) * 1e-9;
        if (!screen.done || screen.failed) {
            state.SkipWithError("the handshake did not finish");
            return;
        }
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
        openSeconds += double(scan.identifiedNs) * 1e-9;
        roundTrips = sim.Device().CountReceived() - before;
        screen.loop = nullptr;
    }
    sim.Device().ClearLog();
    state.counters["round_trips"] = roundTrips;
    if (state.iterations() > 0 && roundTrips > 2) {
        const double n = double(state.iterations());
        state.counters["us_per_round_trip"] = totalSeconds * 1e6 / n / roundTrips;
        // From the identification on: the read's round trips without the link's opening.
        state.counters["open_to_ident_ms"] = openSeconds * 1e3 / n;
        state.counters["us_per_read_round_trip"] = (totalSeconds - openSeconds) * 1e6 / n / (roundTrips - 2);
    }
}
BENCHMARK(BM_ConnectHandshake)->Arg(Tcp)->Arg(Pty)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One request and its reply on an open link, without the session: the floor under each of the
// handshake's round trips. Arg 1: the 0x12 poll (empty reply); arg 2: a 60-byte state chunk.
class Waiter : public LinkListener {
public:
    ReplyVerdict OnLinkReply(const BSTM&, const BSTM&, std::uint32_t) override
    {
        ++replies;
        if (loop != nullptr) loop->quit();
        return ReplyVerdict::Taken;
    }
    void OnLinkEvent(LinkEvent) override
    {
        broken = true;
        if (loop != nullptr) loop->quit();
    }
    QEventLoop* loop = nullptr;
    int replies = 0;
    bool broken = false;
};

void BM_RoundTrip(benchmark::State& state)
{
    sim::SimHost& sim = Sim();
    if (!sim.Ok()) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    const auto medium = static_cast<Medium>(state.range(0) / 10);
    const bool chunk = state.range(0) % 10 == 2;
    Waiter waiter;
    std::unique_ptr<LinkProc> link;
    if (medium == Tcp) {
        auto net = std::make_unique<LNetProc>(waiter, 1, QStringLiteral("127.0.0.1"), sim.TcpPort());
        if (net->Open()) link = std::move(net);
    } else {
        auto com = std::make_unique<LCommProc>(waiter, 1);
        if (com->Open(sim.PtyPath())) link = std::move(com);
    }
    if (!link) {
        state.SkipWithError("cannot open the link");
        return;
    }
    link->SetReplyTimeout(std::chrono::milliseconds(2000));
    const BSTM request = chunk ? CM_MCS_CMD(1, 0x27, 5).ToBytes(1) : CM_MCS_CMD(1, 0x12).ToBytes(1);
    for (auto _ : state) {
        QEventLoop loop;
        waiter.loop = &loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const int before = waiter.replies;
        QElapsedTimer clock;
        clock.start();
        link->SendFrame(request, true);
        if (waiter.replies == before) loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) * 1e-9);
        waiter.loop = nullptr;
        if (waiter.replies == before || waiter.broken) {
            state.SkipWithError("no reply");
            break;
        }
    }
    link->Close();
    sim.Device().ClearLog();
}
BENCHMARK(BM_RoundTrip)->Arg(Tcp * 10 + 1)->Arg(Tcp * 10 + 2)->Arg(Pty * 10 + 1)->Arg(Pty * 10 + 2)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
