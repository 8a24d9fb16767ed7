#pragma once

#include "link/LinkMedium.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

namespace kt58 {

class LinkBridge;
class LinkCore;

// The worker of one link: lives on the link's thread, feeds the medium's bytes to the core,
// serves write requests and runs the reply time-out on a timer armed from the core's deadline.
class LinkWorker : public QObject, public MediumSink {
public:
    LinkWorker(LinkCore& core, LinkBridge& bridge);

    void WriteRequest();

    void OnBytes(const std::uint8_t* data, std::size_t count) override;
    void OnBytesRead(const std::uint8_t* data, std::size_t count, std::uint64_t readMark) override;
    std::uint64_t ReadMark() const override;
    void OnFailure(LinkEvent reason) override;
    void OnOpenFailed(const std::string& why) override;
    void OnError(const std::string& text) override;
    void OnConnecting() override;
    void OnConnected(const std::string& peerAddress) override;

    // Why the medium failed while it was being opened, before the link was open (a connection
    // refused inside its set-up call); nothing when it did not. The open then fails with it.
    const std::optional<std::string>& FailureWhileOpening() const { return failureWhileOpening; }

private:
    void Rearm();
    void OnDeadline();
    // Keeps why while the medium is still opening (true), else false: the link is open and ends.
    bool FailsTheOpen(const std::string& why);

    LinkCore& core;
    LinkBridge& bridge;
    QTimer deadline;
    std::optional<std::string> failureWhileOpening;
};

}  // namespace kt58
