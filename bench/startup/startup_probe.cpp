// The editor's window as the start-up benchmark runs it: the same window and options the
// program starts with. Without arguments it reports its first frame and ends. With --tour PORT
// it then connects to a simulator on 127.0.0.1:PORT, shows every page in English and in
// Simplified Chinese, and reports its resident memory.
#include "FirstFrame.h"

#include "platform/BitmapButton.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/main/TfmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kt58::TfmMain;

// VmRSS and VmHWM of this process, in kB.
struct Memory {
    long rssKb = -1;
    long peakKb = -1;
};

Memory ReadMemory()
{
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2) continue;
        if (words[0] == "VmRSS:") m.rssKb = words[1].toLong();
        if (words[0] == "VmHWM:") m.peakKb = words[1].toLong();
    }
    return m;
}

// Steps run one after another from the event loop, each when its condition holds; modal
// dialogs that open meanwhile run their own loops, in which the polling goes on.
class Script : public QObject {
public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> run;
    };

    void Add(std::function<bool()> ready, std::function<void()> run) { steps.push_back({std::move(ready), std::move(run)}); }
    void Then(std::function<void()> run) { Add([] { return true; }, std::move(run)); }
    void Wait(int ms)
    {
        auto since = std::make_shared<QElapsedTimer>();
        Add([since, ms] {
            if (!since->isValid()) since->start();
            return since->elapsed() >= ms;
        }, [] {});
    }

    void Start(int timeoutMs)
    {
        clock.start();
        timeout = timeoutMs;
        connect(&poll, &QTimer::timeout, this, [this] { Tick(); });
        poll.start(10);
    }

private:
    void Tick()
    {
        if (clock.elapsed() > timeout) {
            std::fprintf(stderr, "startup_probe: step %zu did not finish in %d ms\n", next, timeout);
            std::_Exit(1);
        }
        while (next < steps.size() && steps[next].ready()) steps[next++].run();
    }

    std::vector<Step> steps;
    std::size_t next = 0;
    QTimer poll;
    QElapsedTimer clock;
    int timeout = 0;
};

bool ReadDone(TfmMain& window)
{
    return window.Session().IsConnected() && !window.Dialogs().ProgressDialog().isVisible() &&
           !window.Dialogs().ConnectionDialog().isVisible() &&
           window.Frame().pageBar.rzbMenuLink->caption() == QStringLiteral("OnLine");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int tourPort = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--tour") tourPort = std::atoi(argv[i + 1]);

    kt58::MainOptions options;
    if (tourPort > 0) {
        // The simulator alone: no serial port, the network candidate at once.
        options.serialPorts = [] { return std::vector<std::string>{}; };
        options.tcpPort = quint16(tourPort);
        options.scanTimings.stepMs = 1;
    }
    TfmMain window(options);
    window.show();

    Script script;
    kt58::bench::FirstFrame first(*window.windowHandle(), [&] {
        kt58::bench::ReportShown();
        if (tourPort <= 0) std::_Exit(0);
        script.Start(60000);
    });
    if (tourPort <= 0) return app.exec();

    // The read must have ended and stayed so for a moment (the progress window closes last).
    auto stable = std::make_shared<QElapsedTimer>();
    script.Add([&window, stable] {
        if (!ReadDone(window)) {
            stable->invalidate();
            return false;
        }
        if (!stable->isValid()) stable->start();
        return stable->elapsed() >= 500;
    }, [] {
        const Memory m = ReadMemory();
        std::printf("connected rss_kb %ld peak_kb %ld\n", m.rssKb, m.peakKb);
    });
    for (bool chinese : {false, true}) {
        script.Then([&window, chinese] {
            if (chinese) window.ChineseSimplifiedClick();
            else window.EnglishClick();
        });
        for (int page = 0; page < TfmMain::PageCount; ++page) {
            script.Then([&window, page] { window.Frame().pageBar.rzbMenu[std::size_t(page)]->userClick(); });
            script.Wait(60);  // painted, and a level poll or so on the page
        }
    }
    script.Then([] {
        const Memory m = ReadMemory();
        std::printf("toured rss_kb %ld peak_kb %ld\n", m.rssKb, m.peakKb);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
