// Drives the device session's reply handling through every pending step. A scripted device
// answers the frame in flight (rightly, or damaged), arbitrary bytes arrive through the frame
// assembler of a single-threaded stand-in link with its own clock, the session's timers fire
// without waiting and user operations come in between. After every step: no progress window is
// up while no operation runs, and no password prompt is open without a link. A stray answer of a
// request's own code, arriving while a frame without one is in flight or read with the answer
// that let the next request go, changes nothing the model holds.
#include "link/CommandCodes.h"
#include "link/LCmd.h"
#include "link/LinkCore.h"
#include "link/LinkPort.h"
#include "link/LinkProc.h"
#include "link/LinkProfile.h"
#include "link/ReplyMatch.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"
#include "session/DeviceSession.h"
#include "session/LinkOpener.h"
#include "session/ScanListener.h"
#include "session/SessionScreen.h"

#include "FrameBytes.h"
#include "SessionDoubles.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kt58;
using std::chrono::milliseconds;

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool Done() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// A link whose worker is the caller: replies are handed over at once on this thread, posted
// events go through the event queue, and time passes only when told to.
class LoopbackLink final : public LinkProc, private LinkPort {
public:
    LoopbackLink(LinkKind kind, const LinkProfile& profile, LinkListener& listener, std::uint8_t id)
        : LinkProc(kind, profile, listener, id, nullptr), listener(listener), core(profile, *this, id)
    {
        core.Open();
    }

    bool IsOpen() const override { return core.IsOpen(); }
    void SendFrame(BSTM frame, bool append) override
    {
        recent.push_back(frame);
        if (recent.size() > 16) recent.erase(recent.begin());
        core.Submit(std::move(frame), append);
    }
    void Close() override
    {
        closed = true;
        core.Close();
    }
    void SetReplyTimeout(milliseconds timeout) override { core.SetReplyTimeout(timeout); }
    void SetRetryLimit(int count) override { core.SetRetryLimit(count); }
    void SetPollPause(bool paused) override { core.SetPollPause(paused); }
    void SetDeviceId(std::uint8_t id) override { core.SetDeviceId(id); }
    void SetTraceEnabled(bool enabled) override { core.SetTraceEnabled(enabled); }
    const LinkCore& Core() const override { return core; }

    // The device's side.
    void Receive(const BSTM& bytes) { core.OnBytes(bytes.data(), bytes.size()); }
    // Bytes read when the link's read mark was mark, handed over now.
    void ReceiveRead(const BSTM& bytes, std::uint64_t mark) { core.OnBytes(bytes.data(), bytes.size(), mark); }
    std::uint64_t ReadMark() const { return core.ReadMark(); }
    void Advance(long ms)
    {
        const long end = now + ms;
        for (auto due = core.Deadline(); due && Ms(*due) <= end && !closed; due = core.Deadline()) {
            now = std::max(now, Ms(*due));
            core.OnTimer();
        }
        now = end;
    }
    void Poll() { core.OnPollTimer(); }
    // The connection is lost, or turns out never to have stood.
    void HangUp(bool neverStood)
    {
        if (neverStood) core.OpenFailed("Connection refused");
        else core.WorkerEnded(LinkEvent::WaitFailed);
    }
    // The frame awaiting a reply, if any.
    const BSTM* InFlight() const { return core.Busy() && !lastWritten.empty() ? &lastWritten : nullptr; }
    // The frames submitted last, written or still queued, oldest first.
    const std::vector<BSTM>& Recent() const { return recent; }

private:
    static long Ms(std::chrono::steady_clock::time_point t)
    {
        return long(std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count());
    }
    std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::time_point{} + milliseconds(now); }
    void WakeWorker() override { core.ServiceWrite(); }
    void Write(const BSTM& frame) override { lastWritten = frame; }
    std::optional<ReplyVerdict> HandOver(const BSTM& frame, const BSTM& request, std::uint32_t ms) override
    {
        return listener.OnLinkReply(frame, request, ms);
    }
    void Report(LinkEvent reason) override
    {
        QMetaObject::invokeMethod(
            this, [this, reason] { if (!closed) listener.OnLinkEvent(reason); }, Qt::QueuedConnection);
    }
    void ReportOpenFailed(std::string why) override
    {
        QMetaObject::invokeMethod(
            this, [this, why] { if (!closed) listener.OnLinkOpenFailed(why); }, Qt::QueuedConnection);
    }
    void Trace(std::string) override {}

    LinkListener& listener;
    LinkCore core;
    long now = 0;
    bool closed = false;
    BSTM lastWritten;
    std::vector<BSTM> recent;
};

class Opener final : public LinkOpener {
public:
    Opener() : LinkOpener(Settings()) {}
    std::unique_ptr<LinkProc> Open(LinkKind kind, LinkListener& listener, std::uint8_t id, std::string& error) override
    {
        if (refuse) {
            error = "refused";
            return nullptr;
        }
        const LinkProfile& profile = kind == LinkKind::Serial ? LinkProfile::Serial
                                     : kind == LinkKind::Usb  ? LinkProfile::Usb
                                                              : LinkProfile::Network;
        auto link = std::make_unique<LoopbackLink>(kind, profile, listener, id);
        current = link.get();
        return link;
    }
    static LinkSettings Settings()
    {
        LinkSettings s;
        s.deviceAddress = QStringLiteral("127.0.0.1");
        s.serialPortName = QStringLiteral("loopback");
        return s;
    }
    QPointer<LoopbackLink> current;
    bool refuse = false;
};

class Screen final : public test::QuietScreen, public ScanListener {
public:
    void ShowProgressModal() override { progressShown = true; }
    void ShowProgressModeless() override { progressShown = true; }
    void CloseProgress() override { progressShown = false; }
    void HideProgress() override { progressShown = false; }
    void PromptPanelPassword() override { promptOpen = true; }
    void ClosePanelPassword() override { promptOpen = false; }

    void ConnectResult(int value) override { connected = value == 1; }
    void LinkBroken() override { connected = false; }
    bool IsConnected() const override { return connected; }
    bool IsShown() const override { return shown; }
    void Show() override {}
    void Hide() override { shown = false; }
    void ResetScanBar() override {}

    bool progressShown = false;
    bool promptOpen = false;
    bool connected = false;
    bool shown = false;
};

using test::Reply;

// What a device answers to a request, its content varied by the script.
BSTM Answer(const BSTM& request, Script& script)
{
    const LCmd asked(request, 1);
    const std::uint8_t code = asked.GetCode();
    const BSTM p = asked.GetPayload();
    const std::uint8_t index = p.empty() ? 0 : p[0];
    const std::uint8_t variant = script.Byte();
    auto filled = [&](std::size_t n, std::uint8_t first) {
        BSTM out(n, variant);
        if (!out.empty()) out[0] = first;
        return out;
    };
    BSTM payload;
    std::uint8_t replyCode = Code::Acknowledge;
    switch (code) {
    case Code::Connect: replyCode = code; break;
    case Code::Identify: {
        replyCode = code;
        const char* text = (variant & 7) == 0 ? "KT58 V011" : "KT58 V010";
        payload.assign(text, text + 9);
        break;
    }
    case Code::LockStatus: replyCode = code; payload = BSTM(6, 0); payload[5] = (variant & 3) == 0; break;
    case Code::PresetTable: replyCode = code; payload = BSTM(20, 0); for (int k = 0; k < 20; ++k) if (variant & (1 << (k % 8))) payload[std::size_t(k)] = 0xFF; break;
    case Code::CurrentPreset: replyCode = code; payload = {std::uint8_t(variant % 21)}; break;
    case Code::ReadName: replyCode = code; payload = filled(15, index); break;
    case Code::ReadState: replyCode = Code::StateChunk; payload = filled(51, index); break;
    case Code::ReadStored: replyCode = code; payload = filled(51, index); break;
    case Code::ReadEeprom: replyCode = code; payload = filled(18, 0x58); break;
    case Code::Download: replyCode = code; payload = {index}; break;
    case Code::PassSubmit: replyCode = code; payload = {0, std::uint8_t(variant & 1)}; break;
    case Code::Levels: replyCode = code; payload = filled(20, 0); break;
    case Code::EndOfBulk:
    case Code::Disconnect: replyCode = code; break;
    default: break;
    }
    return Reply(1, replyCode, payload);
}

// The reply damaged in one of the ways a line or a confused device damages it.
BSTM Damage(BSTM reply, Script& script)
{
    const std::uint8_t how = script.Byte();
    const std::uint8_t value = script.Byte();
    if (reply.size() < 9) return reply;
    switch (how % 5) {
    case 0: reply[2] = std::uint8_t(reply[2] + 1 + value % 250); break;  // another device
    case 1: reply[5] = value; break;                                       // another code
    case 2: if (reply.size() > 9) reply[6] = value; break;                 // another index
    case 3: {                                                              // short payload
        const std::size_t keep = reply.size() > 9 ? value % (reply.size() - 8) : 0;
        reply = Reply(reply[2], reply[5], BSTM(reply.begin() + 6, reply.begin() + 6 + std::ptrdiff_t(keep)));
        break;
    }
    default: {  // twice
        const BSTM once = reply;
        reply.insert(reply.end(), once.begin(), once.end());
        break;
    }
    }
    return reply;
}

UnitFile::Contents SomeUnit(std::uint8_t stored)
{
    UnitFile::Contents unit;
    for (std::size_t k = 0; k < UnitFile::RecordCount; ++k) {
        auto& record = unit.records[k];
        record.fill(UnitFile::EmptyFill);
        if (stored & (1u << (k % 8))) {
            record[0] = std::uint8_t(k + 1);
            record[1] = 0xFF;
        }
    }
    if (stored & 0x80) unit.notRestored = {int(stored % 20)};
    return unit;
}

QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "session_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a stray reply must leave alone.
struct ModelHeld {
    explicit ModelHeld(const LUnitControl& model) : image(model.Image().Raw())
    {
        for (int k = 0; k < LUnitControl::PresetCount; ++k) {
            stored[std::size_t(k)] = model.IsPresetStored(k);
            names[std::size_t(k)] = model.GetPresetName(k);
        }
    }
    bool operator==(const ModelHeld&) const = default;

    DeviceStateImage::Bytes image;
    std::array<bool, LUnitControl::PresetCount> stored{};
    std::array<std::string, LUnitControl::PresetCount> names;
};

void Check(const Screen& screen, const DeviceSession& session)
{
    if (screen.progressShown && !session.OperationRunning()) std::abort();
    if (screen.promptOpen && !session.HasOpenLink()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    App();
    Script script(data, size);
    Screen screen;
    test::SessionHost host;
    LUnitControl model(host);
    auto openerOwned = std::make_unique<Opener>();
    Opener& opener = *openerOwned;
    auto session = std::make_unique<DeviceSession>(model, screen, screen, std::move(openerOwned));
    host.session = session.get();

    static const char* const TimerNames[] = {"tmDisconnect", "tmLinkBroken", "tmComScan", "tmLockPassWord",
                                             "tmProcessShow", "tmUpload", "tmInLevelDet", "tmCheck", "tmCmd"};
    std::vector<QTimer*> timers;
    for (const char* name : TimerNames) timers.push_back(session->findChild<QTimer*>(QString::fromLatin1(name)));
    const QMetaMethod timeout = QMetaMethod::fromSignal(&QTimer::timeout);

    screen.shown = true;  // the scan opens the first link
    const std::uint8_t first = script.Byte();
    if (first % 3 == 0) session->ConnectCom();
    else if (first % 3 == 1) session->ConnectNet();
    else session->ConnectUsb();
    Settle();

    for (int steps = 0; !script.Done() && steps < 4000; ++steps) {
        LoopbackLink* link = opener.current.data();
        const std::uint8_t op = script.Byte();
        switch (op % 13) {
        case 0:
        case 1:
        case 2:  // the device answers the frame in flight
            if (link != nullptr && link->InFlight() != nullptr) link->Receive(Answer(*link->InFlight(), script));
            break;
        case 3:  // ... damaged
            if (link != nullptr && link->InFlight() != nullptr)
                link->Receive(Damage(Answer(*link->InFlight(), script), script));
            break;
        case 4: {  // arbitrary bytes
            BSTM bytes(script.Byte() % 48);
            for (auto& b : bytes) b = script.Byte();
            if (link != nullptr) link->Receive(bytes);
            break;
        }
        case 5: {  // a timer runs out
            QTimer* timer = timers[script.Byte() % timers.size()];
            if (timer != nullptr && timer->isActive()) timeout.invoke(timer, Qt::DirectConnection);
            break;
        }
        case 6:  // time passes on the link
            if (link != nullptr) link->Advance(long(script.Byte()) * 40);
            break;
        case 7:
            if (link != nullptr) link->Poll();
            break;
        case 8:
            if (link != nullptr) link->HangUp(script.Byte() % 4 == 0);
            break;
        case 9: {  // the user
            const std::uint8_t what = script.Byte();
            const std::uint8_t arg = script.Byte();
            switch (what % 10) {
            case 0: session->StorePreset(arg % 20, NameBytes14{}); break;
            case 1: session->RecallPreset(arg % 21); break;
            case 2: session->FactoryReset(); break;
            case 3: session->UploadUnit(); break;
            case 4: session->DownloadUnitFile(SomeUnit(arg)); break;
            case 5: session->SendPresetFile(PresetFile::Body{}); break;
            case 6:
                if (session->ExpectResync()) session->SendCommand(CM_MCS_CMD(1, Code::CopyChannel, 0, 1), true);
                break;
            case 7: model.SetGain(arg % 9, std::uint16_t(arg)); break;
            case 8:
                session->SendCommand(CM_MCS_CMD(1, Code::Disconnect), true);
                session->StartDelayedDisconnect();
                break;
            default: session->OnUsbDeviceUnplugged(); break;
            }
            break;
        }
        case 12: {  // a stray or late answer to a recent request that has a reply of its own: it
                    // must not reach the model while a frame without one is in flight, nor when
                    // it was read with the answer that let the next request go
            if (link == nullptr || link->InFlight() == nullptr) break;
            const bool inFlightHasReply = ExpectedReplyCode(LCmd(*link->InFlight(), 1).GetCode()).has_value();
            const auto askedSoFar = [&] {
                std::vector<const BSTM*> asked;
                for (const BSTM& frame : link->Recent()) {
                    const auto expected = ExpectedReplyCode(LCmd(frame, 1).GetCode());
                    if (expected && *expected != Code::Acknowledge) asked.push_back(&frame);
                }
                return asked;
            };
            if (!inFlightHasReply) {
                const std::vector<const BSTM*> asked = askedSoFar();
                if (asked.empty()) break;
                const BSTM stray = Answer(*asked[script.Byte() % asked.size()], script);
                const ModelHeld before(model);
                link->Receive(stray);
                if (!(ModelHeld(model) == before)) std::abort();
                break;
            }
            const std::uint64_t mark = link->ReadMark();
            link->ReceiveRead(Answer(*link->InFlight(), script), mark);
            if (link->ReadMark() == mark) break;  // nothing written since: a stray may answer what waits
            // A late answer to any request submitted so far, the one just let go among them.
            const std::vector<const BSTM*> asked = askedSoFar();
            if (asked.empty()) break;
            const BSTM stray = Answer(*asked[script.Byte() % asked.size()], script);
            const ModelHeld before(model);
            link->ReceiveRead(stray, mark);
            if (!(ModelHeld(model) == before)) std::abort();
            break;
        }
        case 10: {  // the password dialog, while it is open
            if (!screen.promptOpen) break;
            const std::uint8_t what = script.Byte();
            if (what & 1) session->CancelPanelPassword();
            else session->SubmitPanelPassword({'1', '2', '3', '4'});
            break;
        }
        default: {  // the connection scan
            const std::uint8_t what = script.Byte();
            switch (what % 5) {
            case 0: session->Disconnect(); break;  // a candidate's watchdog
            case 1: screen.shown = !screen.shown; break;
            case 2: opener.refuse = !opener.refuse; break;
            case 3: session->ConnectNet(); break;
            default: session->ConnectCom(); break;
            }
            break;
        }
        }
        Settle();
        Check(screen, *session);
    }
    host.session = nullptr;
    session.reset();
    Settle();
    return 0;
}
