#include "session/DeviceSession.h"

#include "link/LCommProc.h"
#include "link/LUsbProc.h"
#include "model/LUnitControl.h"
#include "session/NamedTimer.h"
#include "session/ScanListener.h"
#include "session/SessionScreen.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace kt58 {

namespace {

constexpr int ConnectRetryLimit = 3;

}  // namespace

DeviceSession::DeviceSession(LUnitControl& model_, SessionScreen& screen_, ScanListener& scan_,
                             std::unique_ptr<LinkOpener> opener_, SessionTimings timings_)
    : model(model_),
      screen(screen_),
      scan(scan_),
      opener(opener_ ? std::move(opener_) : std::make_unique<LinkOpener>()),
      timings(timings_)
{
    setObjectName(QStringLiteral("deviceSession"));
    tmDisconnect = MakeNamedTimer(*this, "tmDisconnect", timings.disconnectMs, true);
    tmLinkBroken = MakeNamedTimer(*this, "tmLinkBroken", timings.linkBrokenMs, true);
    tmComScan = MakeNamedTimer(*this, "tmComScan", 1, true);
    tmLockPassWord = MakeNamedTimer(*this, "tmLockPassWord", timings.lockPasswordMs, true);
    tmProcessShow = MakeNamedTimer(*this, "tmProcessShow", timings.progressShowMs, true);
    tmUpload = MakeNamedTimer(*this, "tmUpload", timings.uploadMs, true);
    tmInLevelDet = MakeNamedTimer(*this, "tmInLevelDet", timings.levelPollMs, false);
    tmCheck = MakeNamedTimer(*this, "tmCheck", timings.passwordCheckMs, true);
    tmCmd = MakeNamedTimer(*this, "tmCmd", timings.passwordAcceptedMs, true);
    connect(tmDisconnect, &QTimer::timeout, this, &DeviceSession::OnDisconnectTimer);
    connect(tmLinkBroken, &QTimer::timeout, this, &DeviceSession::OnLinkBrokenTimer);
    connect(tmComScan, &QTimer::timeout, this, &DeviceSession::OnComScanTimer);
    connect(tmLockPassWord, &QTimer::timeout, this, &DeviceSession::OnLockPassWordTimer);
    connect(tmProcessShow, &QTimer::timeout, this, &DeviceSession::OnProcessShowTimer);
    connect(tmUpload, &QTimer::timeout, this, &DeviceSession::OnUploadTimer);
    connect(tmInLevelDet, &QTimer::timeout, this, &DeviceSession::OnLevelPollTimer);
    connect(tmCheck, &QTimer::timeout, this, &DeviceSession::OnCheckTimer);
    connect(tmCmd, &QTimer::timeout, this, &DeviceSession::OnCmdTimer);
    tmGoodbye = MakeNamedTimer(*this, "tmGoodbye", GoodbyeWaitMs, true);
    connect(tmGoodbye, &QTimer::timeout, this, &DeviceSession::FinishGoodbye);
    tmHidWatch = MakeNamedTimer(*this, "tmHidWatch", timings.hidWatchMs, false);
    connect(tmHidWatch, &QTimer::timeout, this, &DeviceSession::PollHidDevices);
    if (opener->Settings().hidBackend != nullptr) {
        PollHidDevices();
        tmHidWatch->start();
    }
}

// The router, a member, closes and deletes the open link while this listener still exists.
DeviceSession::~DeviceSession() = default;

// ---- routing ----

void DeviceSession::SendCommand(const LCmd& command, bool append)
{
    router.SendCommand(command, append);
}

void DeviceSession::SetReplyTimeout(std::uint32_t milliseconds)
{
    router.SetReplyTimeout(milliseconds);
}

void DeviceSession::SetRetryLimit(int count)
{
    router.SetRetryLimit(count);
}

void DeviceSession::SetPollPause(bool paused)
{
    router.SetPollPause(paused);
}

bool DeviceSession::SetDeviceId(int id)
{
    return router.SetDeviceId(id);
}

void DeviceSession::ForceSerialResend()
{
    if (auto* serial = dynamic_cast<LCommProc*>(router.Link())) serial->SetForcedResend(1);
}

LinkState DeviceSession::State() const
{
    return HasOpenLink() ? state : LinkState::Offline;
}

bool DeviceSession::OperationRunning() const
{
    const bool stepPending = pendingStep != PendingStep::None && pendingStep != PendingStep::PanelLocked;
    return stepPending || awaited.code >= 0 || bulkKind != 0;
}

bool DeviceSession::CanStartOperation() const
{
    // A second operation would share the one pending step and the progress window with the
    // first, and one started during the connect read would be lost in it.
    return HasOpenLink() && IsConnected() && handshakeDone && !restartSent && !OperationRunning();
}

void DeviceSession::LeaveOnline()
{
    if (IsOnline()) state = LinkState::Offline;
}

// ---- link life cycle ----

void DeviceSession::SetComPortName(const QString& name)
{
    opener->Settings().serialPortName = name;
}

void DeviceSession::ConnectCom()
{
    Connect(LinkKind::Serial);
}

void DeviceSession::ConnectUsb()
{
    Connect(LinkKind::Usb);
}

void DeviceSession::ConnectNet()
{
    Connect(LinkKind::Network);
}

void DeviceSession::Connect(LinkKind kind)
{
    LeaveOnline();
    CloseLink();  // one open link at most
    lastOpenError.clear();
    std::unique_ptr<LinkProc> link = opener->Open(kind, *this, Id(), lastOpenError);
    if (!link) {
        ReportOpenFailure(kind);
        return;
    }
    router.Attach(std::move(link));
    SetReplyTimeout(kind == LinkKind::Network ? timings.connectTimeoutNetworkMs : timings.connectTimeoutSerialUsbMs);
    SetRetryLimit(ConnectRetryLimit);
    state = LinkState::Connecting;
    Request(Code::Connect, true, Code::Connect);
}

void DeviceSession::ReportOpenFailure(LinkKind kind)
{
    scan.OpenFailed(CandidateName(kind) + QStringLiteral(": ") + QString::fromStdString(lastOpenError));
    // A serial port that cannot be opened leaves the candidate to the scan's watchdog.
    if (kind == LinkKind::Serial) ReportLinkBroken();
    else scan.ConnectResult(0);
}

// A network connection refused or unreachable is known only once the link's worker runs: the
// candidate fails as if its link had not opened, instead of waiting for the scan's watchdog.
void DeviceSession::OnLinkOpenFailed(const std::string& why)
{
    const LinkProc* link = router.Link();
    if (link == nullptr) return;
    const LinkKind kind = link->Kind();
    CloseLink();
    lastOpenError = why;
    ReportOpenFailure(kind);
}

QString DeviceSession::CandidateName(LinkKind kind) const
{
    switch (kind) {
    case LinkKind::Serial: return ComPortName();
    case LinkKind::Usb: return QStringLiteral("USB");
    case LinkKind::Network: return QStringLiteral("NET");
    }
    return {};
}

void DeviceSession::CloseLink()
{
    const bool operationEnds = OperationRunning() || restartSent;
    router.Close();
    ++linkGeneration;
    // Whatever the closed link was doing ends with it: a stale step or bulk kind would let an
    // acknowledge on the next link continue an operation of this one, and a stale state would
    // let operations start with no link.
    state = LinkState::Offline;
    pendingStep = PendingStep::None;
    bulkKind = 0;
    awaited = {};
    restoreTimeoutOnReply = false;
    handshakeDone = false;
    restartSent = false;
    unlockRunning = false;
    for (QTimer* timer : {tmProcessShow, tmLockPassWord, tmCheck, tmCmd, tmComScan, tmDisconnect,
                          tmLinkBroken, tmInLevelDet})
        timer->stop();
    ClosePasswordPrompt();
    if (operationEnds) {
        EndProgress();
        screen.SetMainWindowEnabled(true);
    }
}

void DeviceSession::ClosePasswordPrompt()
{
    if (!passwordPromptOpen) return;
    passwordPromptOpen = false;
    screen.ClosePanelPassword();
}

void DeviceSession::Disconnect()
{
    CloseLink();
    // During a scan only the candidate is closed; nothing on the screen changes.
    if (!scan.IsConnected()) return;
    // A candidate still connecting keeps its state; online and connected end here.
    LeaveOnline();
    PollHidDevices();
    screen.ShowOffline();
    screen.SetMainWindowEnabled(true);
    StopLevelPoll();
    screen.ClearLevelMeters();
}

void DeviceSession::PrepareNetworkLink()
{
    PollHidDevices();
    // The network link connects when it is opened; automatic address setting offers no
    // network candidate.
    if (autoIp) opener->Settings().deviceAddress.clear();
}

void DeviceSession::StartDelayedDisconnect()
{
    tmDisconnect->start();
}

void DeviceSession::SayGoodbye(std::function<void()> then)
{
    SendCommand(CM_MCS_CMD(Id(), Code::Disconnect), true);
    LinkProc* link = router.Link();
    if (link == nullptr) {
        then();
        return;
    }
    StopLevelPoll();
    SetPollPause(true);
    afterGoodbye = std::move(then);
    tmGoodbye->start();
    link->NotifyWhenWritten();
}

void DeviceSession::OnLinkWritten()
{
    FinishGoodbye();
}

void DeviceSession::FinishGoodbye()
{
    tmGoodbye->stop();
    if (std::function<void()> then = std::exchange(afterGoodbye, nullptr)) then();
}

void DeviceSession::OnUsbDeviceUnplugged()
{
    if (router.Link() != nullptr && router.Link()->Kind() == LinkKind::Usb) tmLinkBroken->start();
}

void DeviceSession::PollHidDevices()
{
    HidBackend* backend = opener->Settings().hidBackend;
    if (backend == nullptr) return;
    const HidWatch::Changes changes = hidWatch.Look(*backend);
    // Only the device under the open link breaks it: another KT-58 may come and go meanwhile.
    const auto* usb = dynamic_cast<const LUsbProc*>(router.Link());
    if (usb != nullptr && std::find(changes.gone.begin(), changes.gone.end(), usb->DevicePath()) != changes.gone.end())
        OnUsbDeviceUnplugged();
    std::string& candidate = opener->Settings().hidDevicePath;
    const bool had = !candidate.empty();
    candidate = HidWatch::Choose(candidate, changes);
    if (!changes.arrived.empty() || (!had && !candidate.empty())) screen.ShowHidStatus(true);
    else if (had && candidate.empty()) screen.ShowHidStatus(false);
}

void DeviceSession::ReportLinkBroken()
{
    EndProgress();
    scan.LinkBroken();
}

void DeviceSession::ShowConnectionDialogLater()
{
    QTimer::singleShot(0, this, [this] {
        if (!scan.IsShown()) scan.Show();
    });
}

void DeviceSession::EndLinkWithMessage(const QString& key)
{
    awaited = {};
    pendingStep = PendingStep::None;
    bulkKind = 0;
    SendCommand(CM_MCS_CMD(Id(), Code::Disconnect), true);
    SetPollPause(true);
    StopLevelPoll();
    EndProgress();
    scan.Hide();
    screen.SetMainWindowEnabled(true);
    LeaveOnline();
    // The message is modal: shown once the hand-over has returned; the link closes 300 ms after
    // it was dismissed, unless it was closed meanwhile (the next one is left alone).
    const std::uint64_t generation = linkGeneration;
    QTimer::singleShot(0, this, [this, key, generation] {
        screen.ShowInformation(key);
        if (generation == linkGeneration) tmDisconnect->start();
    });
}

void DeviceSession::OnLinkEvent(LinkEvent reason)
{
    // After a unit download the device restarts and drops the link: tmDisconnect ends it
    // quietly, without the link-broken dialog.
    if (restartSent) return;
    if (reason == LinkEvent::NoReply && IsConnecting() && HasOpenLink()) {
        CloseLink();
        scan.ConnectResult(0);
    }
    if (IsOnline()) {
        Disconnect();
        scan.ResetScanBar();
        ReportLinkBroken();
        ShowConnectionDialogLater();
    }
}

ReplyVerdict DeviceSession::OnLinkReply(const BSTM& frame, const BSTM& request, std::uint32_t /*elapsedMs*/)
{
    return OnReplyReceived(frame, request) ? ReplyVerdict::Taken : ReplyVerdict::Ignored;
}

void DeviceSession::OnLinkTrace(const std::string& line)
{
    screen.ShowLinkTrace(line);
}

void DeviceSession::OnLinkError(const std::string& text)
{
    screen.ShowLinkError(text);
}

void DeviceSession::OnLinkConnecting()
{
    scan.NetworkConnecting();
}

void DeviceSession::OnLinkConnected(const std::string& peerAddress)
{
    scan.NetworkConnected(QString::fromStdString(peerAddress));
}

// ---- timers ----

void DeviceSession::OnDisconnectTimer()
{
    tmDisconnect->stop();
    if (!HasOpenLink()) return;
    Disconnect();
    ReportLinkBroken();
}

void DeviceSession::OnLinkBrokenTimer()
{
    tmLinkBroken->stop();
    if (!HasOpenLink()) return;
    Disconnect();
    scan.ResetScanBar();
    ReportLinkBroken();
    if (!scan.IsShown()) scan.Show();
}

void DeviceSession::OnComScanTimer()
{
    tmComScan->stop();
    if (!scan.IsShown() || !HasOpenLink()) return;
    CloseLink();
    scan.ConnectResult(0);
}

void DeviceSession::OnLockPassWordTimer()
{
    tmLockPassWord->stop();
    if (pendingStep != PendingStep::PanelLocked) return;
    // Modal: closed by the session (verdict, cancel, time-out or the link closing).
    passwordPromptOpen = true;
    screen.PromptPanelPassword();
}

void DeviceSession::OnProcessShowTimer()
{
    tmProcessShow->stop();
    screen.ShowProgressModal();
}

void DeviceSession::OnUploadTimer()
{
    tmUpload->stop();
    const std::uint64_t generation = linkGeneration;
    screen.PromptSaveUnitFile();
    // Polling resumes once the file dialog has closed, on the same link only; its first request
    // goes out 300 ms later.
    if (generation == linkGeneration) StartLevelPoll();
}

void DeviceSession::StartLevelPoll()
{
    if (IsOnline()) tmInLevelDet->start();
}

void DeviceSession::StopLevelPoll()
{
    tmInLevelDet->stop();
}

void DeviceSession::OnLevelPollTimer()
{
    // Replaceable: a request still queued is replaced by the next one.
    SendCommand(CM_MCS_CMD(Id(), Code::Levels), false);
}

// ---- progress window ----

void DeviceSession::BeginProgress(const QString& key, int maximum)
{
    progressMaximum = std::max(maximum, 0);
    progressPosition = 0;
    screen.SetProgressStatus(key);
    screen.SetProgressMaximum(progressMaximum);
    screen.SetProgressPosition(0);
}

void DeviceSession::SetProgress(int position)
{
    progressPosition = std::clamp(position, 0, progressMaximum);
    screen.SetProgressPosition(progressPosition);
}

void DeviceSession::EndProgress()
{
    tmProcessShow->stop();
    screen.CloseProgress();
}

}  // namespace kt58
