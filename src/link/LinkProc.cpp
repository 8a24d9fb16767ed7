/*
 * Implements the owner-thread side of a link. It owns the poll timer and the worker thread, and
 * forwards submissions and settings to the LinkCore held in state it shares with the worker.
 * StartWorker succeeds at most once per object. Close stops the poll, closes the core and stops
 * the bridge before waiting for the thread. The destructor closes the link first and only then
 * detaches the bridge from this object.
 */
#include "link/LinkProc.h"

#include "link/LinkThread.h"

#include <QDeadlineTimer>
#include <QMetaObject>

namespace kt58 {

LinkProc::LinkProc(LinkKind kind_, const LinkProfile& profile, LinkListener& listener_,
                   std::uint8_t deviceId, QObject* parent)
    : QObject(parent),
      kind(kind_),
      listener(listener_),
      shared(std::make_shared<LinkShared>(profile, this, listener_, deviceId))
{
    pollTimer.setInterval(PollInterval);
    connect(&pollTimer, &QTimer::timeout, this, &LinkProc::OnPollTimer);
}

LinkProc::~LinkProc()
{
    LinkProc::Close();  // the worker and medium are this class's, whatever a subclass adds
    // Calls that are still queued to this object then find the owner null and are dropped, instead
    // of reaching a destroyed object.
    shared->bridge->DetachOwner();
}

bool LinkProc::IsOpen() const
{
    return shared->core.IsOpen();
}

const LinkCore& LinkProc::Core() const
{
    return shared->core;
}

LinkCore& LinkProc::MutableCore()
{
    return shared->core;
}

bool LinkProc::StartWorker(std::function<std::unique_ptr<LinkMedium>()> makeMedium)
{
    // A set thread means the link is open now. A false CanOpen means it was opened or closed
    // before.
    if (thread || !shared->core.CanOpen()) {
        lastError = "the link was opened before; a closed link is not opened again";
        return false;
    }
    auto worker = std::make_unique<LinkThread>(shared, std::move(makeMedium));
    lastError.clear();
    if (!worker->StartAndOpen(lastError)) return false;
    thread = std::move(worker);
    pollTimer.start();
    return true;
}

void LinkProc::SendFrame(BSTM frame, bool append)
{
    // Only an accepted submission restarts the timer, which pushes the idle poll 2000 ms past the
    // latest frame.
    if (shared->core.Submit(std::move(frame), append)) pollTimer.start();
}

void LinkProc::OnPollTimer()
{
    shared->core.OnPollTimer();
}

void LinkProc::Close()
{
    pollTimer.stop();
    shared->core.Close();
    // Stopping the bridge releases a worker blocked in HandOver. Without this step, that worker
    // would wait for this thread while this thread waits for the worker, and the wait below would
    // run until the stop wait ends.
    shared->bridge->Stop();
    if (!thread) return;
    thread->quit();
    if (thread->wait(QDeadlineTimer(stopWait.count()))) {
        thread.reset();
        return;
    }
    // The worker is stuck in its medium. Report it and let the thread delete itself once it
    // ends; it holds the shared state, so nothing it touches goes away before it.
    QMetaObject::invokeMethod(
        this, [this] { listener.OnLinkEvent(LinkEvent::WorkerStuck); }, Qt::QueuedConnection);
    LinkThread* stuck = thread.release();
    connect(stuck, &QThread::finished, stuck, &QObject::deleteLater);
    // If the thread finished before the connect, its finished signal has already gone, so it is
    // deleted here.
    if (stuck->isFinished()) stuck->deleteLater();
}

void LinkProc::SetReplyTimeout(std::chrono::milliseconds timeout)
{
    shared->core.SetReplyTimeout(timeout);
}

void LinkProc::SetRetryLimit(int count)
{
    shared->core.SetRetryLimit(count);
}

void LinkProc::SetPollPause(bool paused)
{
    shared->core.SetPollPause(paused);
}

void LinkProc::SetDeviceId(std::uint8_t id)
{
    shared->core.SetDeviceId(id);
}

void LinkProc::NotifyWhenWritten()
{
    shared->core.NotifyWhenWritten();
}

void LinkProc::SetTraceEnabled(bool enabled)
{
    shared->core.SetTraceEnabled(enabled);
}

}  // namespace kt58
