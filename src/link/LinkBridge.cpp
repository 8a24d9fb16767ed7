/*
 * Carries calls between the link's owner thread and its worker through Qt queued invocations, with
 * all state under one mutex. PostToOwner posts and returns at once. HandOver posts Deliver and
 * blocks on the condition variable until Deliver records its ticket as handled or stopping is set.
 * Each queued lambda keeps the bridge alive through shared_from_this and checks Live again on
 * arrival, so nothing reaches the listener after Stop or DetachOwner.
 */
#include "link/LinkBridge.h"

#include "link/LinkWorker.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace kt58 {

LinkBridge::LinkBridge(QObject* owner_, LinkListener& listener_) : listener(listener_), owner(owner_) {}

bool LinkBridge::Live() const
{
    return owner != nullptr && !stopping;
}

void LinkBridge::AttachWorker(LinkWorker* worker_)
{
    std::scoped_lock lock(mutex);
    worker = worker_;
}

void LinkBridge::DetachWorker()
{
    std::scoped_lock lock(mutex);
    worker = nullptr;
}

void LinkBridge::PostToOwner(std::function<void(LinkListener&)> call)
{
    std::scoped_lock lock(mutex);
    if (!Live()) return;
    // Posting under the lock: DetachOwner cannot complete while an event is being posted.
    QMetaObject::invokeMethod(
        owner, [self = shared_from_this(), call = std::move(call)] { self->RunOnOwner(call); },
        Qt::QueuedConnection);
}

void LinkBridge::RunOnOwner(const std::function<void(LinkListener&)>& call)
{
    {
        std::scoped_lock lock(mutex);
        if (!Live()) return;  // closed after the call was posted
    }
    // The listener runs outside the lock. std::mutex is not recursive, so a handler that calls a
    // locking method of this bridge would otherwise deadlock.
    call(listener);
}

std::optional<ReplyVerdict> LinkBridge::HandOver(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs)
{
    std::unique_lock lock(mutex);
    if (!Live()) return std::nullopt;
    // Tickets count 1, 2, 3 and so on. For ticket 3, the wait below ends only when Deliver for
    // ticket 3 has set handled to 3. If that Deliver is dropped because the link is no longer
    // live, only stopping ends the wait.
    const std::uint64_t ticket = ++issued;
    QMetaObject::invokeMethod(
        owner,
        [self = shared_from_this(), ticket, frame, request, elapsedMs] {
            self->Deliver(ticket, frame, request, elapsedMs);
        },
        Qt::QueuedConnection);
    handledChanged.wait(lock, [&] { return stopping || handled >= ticket; });
    if (stopping) return std::nullopt;
    return verdict;
}

void LinkBridge::Deliver(std::uint64_t ticket, const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs)
{
    {
        std::scoped_lock lock(mutex);
        if (!Live()) return;  // the worker was released by Stop
    }
    const ReplyVerdict result = listener.OnLinkReply(frame, request, elapsedMs);
    {
        std::scoped_lock lock(mutex);
        // The worker waits for one hand-over at a time, so one verdict is enough.
        verdict = result;
        // max keeps handled from moving backwards, so a waiter whose ticket was already reached
        // stays released.
        handled = std::max(handled, ticket);
    }
    handledChanged.notify_all();
}

void LinkBridge::WakeWorker()
{
    std::scoped_lock lock(mutex);
    if (worker == nullptr || stopping) return;
    QMetaObject::invokeMethod(worker, [w = worker] { w->WriteRequest(); }, Qt::QueuedConnection);
}

void LinkBridge::Stop()
{
    {
        std::scoped_lock lock(mutex);
        stopping = true;
    }
    handledChanged.notify_all();
}

void LinkBridge::DetachOwner()
{
    {
        std::scoped_lock lock(mutex);
        owner = nullptr;
        stopping = true;
    }
    handledChanged.notify_all();
}

}  // namespace kt58
