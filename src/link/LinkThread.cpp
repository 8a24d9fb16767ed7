/*
 * Runs one link's worker thread. StartAndOpen blocks the caller on a promise until run has created
 * and opened the medium. After that, run keeps the event loop going until it quits, then tears
 * everything down in reverse order.
 */
#include "link/LinkThread.h"

#include "link/LinkWorker.h"

namespace kt58 {

LinkThread::LinkThread(std::shared_ptr<LinkShared> shared_, MediumFactory factory_)
    : shared(std::move(shared_)), factory(std::move(factory_))
{
    setObjectName(QStringLiteral("kt58-link"));
}

bool LinkThread::StartAndOpen(std::string& error)
{
    std::future<OpenResult> result = opened.get_future();
    start();
    // run sets the promise on both its paths; on failure it returns right after, so wait() only
    // joins a thread that is ending.
    OpenResult r = result.get();
    if (!r.ok) {
        wait();
        error = r.error;
    }
    return r.ok;
}

void LinkThread::run()
{
    std::unique_ptr<LinkMedium> medium = factory();
    LinkWorker worker(shared->core, *shared->bridge);
    OpenResult result;
    const bool mediumOpen = medium && medium->Open(worker, result.error);
    // A failure the medium reported from inside its Open fails the open as well.
    if (!mediumOpen || worker.FailureWhileOpening()) {
        if (mediumOpen) medium->Close();
        // The medium's own error wins, then one reported through the sink while opening, then a
        // generic text.
        if (result.error.empty()) result.error = worker.FailureWhileOpening().value_or(std::string());
        if (result.error.empty()) result.error = "the link could not be opened";
        opened.set_value(std::move(result));
        return;
    }
    // Medium, worker and core are wired before the promise is set, so the caller never sees an
    // open link that cannot write.
    shared->port.SetMedium(medium.get());
    shared->bridge->AttachWorker(&worker);
    shared->core.Open();
    result.ok = true;
    opened.set_value(std::move(result));

    exec();

    // The worker is detached before it goes out of scope at the end of this frame.
    shared->bridge->DetachWorker();
    shared->port.SetMedium(nullptr);
    medium->Close();
}

}  // namespace kt58
