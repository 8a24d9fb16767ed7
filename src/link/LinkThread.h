#pragma once

#include "link/LinkBridge.h"
#include "link/LinkCore.h"
#include "link/LinkMedium.h"
#include "link/TransportPort.h"

#include <QThread>

#include <functional>
#include <future>
#include <memory>
#include <string>

namespace kt58 {

// What a link object and its worker thread share; kept alive by both.
struct LinkShared {
    LinkShared(const LinkProfile& profile, QObject* owner, LinkListener& listener, std::uint8_t deviceId)
        : bridge(std::make_shared<LinkBridge>(owner, listener)), port(bridge), core(profile, port, deviceId)
    {
    }
    std::shared_ptr<LinkBridge> bridge;
    TransportPort port;
    LinkCore core;
};

// The worker thread of one link: creates the medium on itself, opens it, runs an event loop for
// the medium, the write requests and the reply time-out, and closes the medium when it ends.
class LinkThread final : public QThread {
public:
    using MediumFactory = std::function<std::unique_ptr<LinkMedium>()>;

    LinkThread(std::shared_ptr<LinkShared> shared, MediumFactory factory);

    // Starts the thread and waits until the medium is open. On failure the thread has ended
    // and error says why.
    bool StartAndOpen(std::string& error);

protected:
    void run() override;

private:
    struct OpenResult {
        bool ok = false;
        std::string error;
    };

    std::shared_ptr<LinkShared> shared;
    MediumFactory factory;
    std::promise<OpenResult> opened;
};

}  // namespace kt58
