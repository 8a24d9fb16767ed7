#pragma once

#include "link/LinkPort.h"

#include <memory>

namespace kt58 {

class LinkBridge;
class LinkMedium;

// The LinkPort of a threaded link: the steady clock, the worker's medium and the bridge to the
// owner thread.
class TransportPort final : public LinkPort {
public:
    explicit TransportPort(std::shared_ptr<LinkBridge> bridge);

    std::chrono::steady_clock::time_point Now() override;
    void WakeWorker() override;
    void Write(const BSTM& frame) override;
    std::optional<ReplyVerdict> HandOver(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs) override;
    void Report(LinkEvent reason) override;
    void ReportOpenFailed(std::string why) override;
    void Trace(std::string line) override;
    void ReportWritten() override;

    // Worker thread: the medium frames are written to, while it is open.
    void SetMedium(LinkMedium* medium_) { medium = medium_; }

private:
    std::shared_ptr<LinkBridge> bridge;
    LinkMedium* medium = nullptr;  // worker thread only
};

}  // namespace kt58
