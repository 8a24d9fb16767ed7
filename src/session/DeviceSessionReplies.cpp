// The reply dispatcher, the acknowledge state machine and the connect handshake.
#include "session/DeviceSession.h"

#include "link/FrameTrace.h"
#include "link/LinkProc.h"
#include "link/ReplyMatch.h"
#include "model/LUnitControl.h"
#include "session/ScanListener.h"
#include "session/SessionScreen.h"

#include <string_view>

namespace kt58 {

namespace {

constexpr std::string_view ModelText = "KT58";
constexpr std::string_view ModelAndVersionText = "KT58 V010";

constexpr std::uint32_t ReadTimeoutUsb = 5000;
constexpr std::uint32_t ReadTimeoutOther = 1000;
constexpr std::size_t LockStatusSize = 6;  // byte 5: front panel locked
constexpr std::size_t PresetNameReplySize = 15;
constexpr std::size_t ChunkReplySize = 51;
constexpr std::uint32_t PresetFileEndTimeout = 50000;
constexpr std::uint32_t AfterPresetFileTimeout = 5000;
constexpr int PresetFileEndPosition = 10;

bool StartsWith(std::span<const std::uint8_t> payload, std::string_view text)
{
    if (payload.size() < text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (payload[i] != static_cast<std::uint8_t>(text[i])) return false;
    }
    return true;
}

const QString ErrorCommandKey = QStringLiteral("SID_INFO_ERROR_CMD");

}  // namespace

QString DeviceSession::IdentificationError(std::span<const std::uint8_t> payload)
{
    if (!StartsWith(payload, ModelText)) return QStringLiteral("SID_INFO_ERROR_UNIT");
    if (!StartsWith(payload, ModelAndVersionText)) return QStringLiteral("SID_INFO_ERROR_VERSION");
    return {};
}

// ---- requests ----

void DeviceSession::Request(std::uint8_t code, bool append, int awaitedCode)
{
    SendCommand(CM_MCS_CMD(Id(), code), append);
    Await(awaitedCode);
}

void DeviceSession::RequestIndexed(std::uint8_t code, std::uint8_t index, int awaitedCode)
{
    SendCommand(CM_MCS_CMD(Id(), code, index), true);
    Await(awaitedCode, index);
}

DeviceSession::Take DeviceSession::TakeIndexed(int code, const BSTM& payload, std::size_t minimumSize,
                                               int indexCount)
{
    if (!Awaiting(code)) return Take::Ignore;
    if (payload.size() < minimumSize || payload.empty() || payload[0] >= indexCount) return Take::Malformed;
    if (payload[0] != awaited.index) return Take::Ignore;
    awaited = {};
    return Take::Yes;
}

// ---- the dispatcher ----

bool DeviceSession::OnReplyReceived(const BSTM& frame, const BSTM& request)
{
    const LCmd reply(frame, 1);
    if (restoreTimeoutOnReply) {
        restoreTimeoutOnReply = false;
        SetReplyTimeout(AfterPresetFileTimeout);
    }
    if (reply.GetAddress() != GetDeviceId()) {
        // Another device answered: during a scan that candidate is given up.
        tmComScan->start();
        return false;
    }
    // A reply that cannot answer the request in flight (a late duplicate, a damaged frame, or
    // nothing was asked) is not handled: the request waits for its own answer. The awaited reply
    // is noted when its request is queued, so a stray of a request's own code that comes while a
    // request without one is in flight ends that wait but reaches no handler.
    const ReplyFit fit = FitOf(request, reply.GetCode());
    if (fit != ReplyFit::Answer) {
        TraceDropped(frame);
        return fit == ReplyFit::EndsWait;
    }
    const BSTM payload = reply.GetPayload();
    switch (reply.GetCode()) {
    case Code::Acknowledge: return OnAcknowledge();
    case Code::Connect: return OnConnectReply(payload);
    case Code::Identify:
        if (!Awaiting(Code::Identify)) return false;
        scan.ConnectResult(1);
        return OnIdentifyReply(payload);
    case Code::CurrentPreset: return OnCurrentPresetReply(payload);
    case Code::ReadEeprom: return OnUnitInfoReply(payload);
    case Code::PresetTable: return OnPresetTableReply(payload);
    case Code::StateChunk: return OnStateChunkReply(payload);
    case Code::Download: return OnDownloadBlockReply(payload);
    case Code::ReadStored: return OnStoredPresetChunkReply(payload);
    case Code::ReadName: return OnPresetNameReply(payload);
    case Code::LockStatus: return OnLockStatusReply(payload);
    case Code::PassSubmit: return OnPasswordVerdict(payload);
    case Code::Levels: return OnLevels(payload);
    case Code::NotUnderstood: return OnNotUnderstood(request);
    default: return true;  // answers the editor does not look at
    }
}

void DeviceSession::TraceDropped(const BSTM& frame)
{
    if (router.TraceEnabled()) screen.ShowLinkTrace(FormatTraceLine(DroppedTracePrefix, frame, false));
}

// The device refused a request it does not know. A parameter edit is dropped (the device keeps
// its value). A refused step of a running operation (recall, store, reset, a read or a transfer,
// and the request whose answer ends it) would leave the operation waiting for good behind its
// modal progress window, so it ends with the link and the command error, as after a reply that
// makes no sense.
bool DeviceSession::OnNotUnderstood(const BSTM& request)
{
    if (request.size() <= LCmd::CodeOffset) return true;
    if (IsConnected() && OperationRunning() && IsOperationStep(request[LCmd::CodeOffset]))
        EndLinkWithMessage(ErrorCommandKey);
    return true;
}

bool DeviceSession::IsOperationStep(std::uint8_t code) const
{
    switch (code) {
    case Code::Levels:
        // The level poll is stopped while a preset file is sent: the level request queued
        // behind its parameters is the one whose answer ends it (a poll sent just before the
        // file is answered before them).
        return PresetFileEndAwaited();
    case Code::EndOfBulk:
        // The idle poll, or the request whose acknowledge starts a re-read of the device.
        return pendingStep == PendingStep::ResyncRequested;
    case Code::DelayUnit: return false;
    default: return code < Code::Compressor;  // the parameter edits are 0x30 and above
    }
}

bool DeviceSession::OnAcknowledge()
{
    switch (pendingStep) {
    case PendingStep::RecallSent:
        SetReplyTimeout(5000);
        RequestIndexed(Code::ReadState, 0, Code::StateChunk);
        pendingStep = PendingStep::None;
        break;
    case PendingStep::NameSent:
        SetReplyTimeout(10000);
        SendCommand(CM_MCS_CMD(Id(), Code::StorePreset, static_cast<std::uint8_t>(currentPreset)), true);
        SetProgress(1);
        pendingStep = PendingStep::StoreSent;
        break;
    case PendingStep::StoreSent:
        SetProgress(progressMaximum);
        SendCommand(CM_MCS_CMD(Id(), Code::EndOfBulk), false);
        EndProgress();
        pendingStep = PendingStep::None;
        StartLevelPoll();
        break;
    case PendingStep::FactoryResetSent:
    case PendingStep::ResyncRequested:
        // The whole device is read again from the preset table on.
        SetReplyTimeout(5000);
        Request(Code::PresetTable, true, Code::PresetTable);
        pendingStep = PendingStep::None;
        break;
    case PendingStep::StoredPresetSelected:
        SetReplyTimeout(timings.storedPresetReadMs);
        RequestIndexed(Code::ReadStored, 0, Code::ReadStored);
        pendingStep = PendingStep::None;
        break;
    case PendingStep::DownloadResetSent: {
        pendingStep = PendingStep::HeaderWritten;
        const auto& header = download.Header();
        // Byte 0 of the block is not written back.
        SendCommand(CM_MCS_WRITE_EEPROM(Id(), 1, std::span<const std::uint8_t>(header).subspan(1)), true);
        break;
    }
    case PendingStep::HeaderWritten:
        DownloadNextPreset();
        pendingStep = PendingStep::None;
        break;
    case PendingStep::PanelLocked:
        // An edit's acknowledge while the handshake waits for the panel password must not
        // cancel the prompt: the step ends once the password dialog has decided.
        if (unlockRunning) break;
        [[fallthrough]];
    case PendingStep::None:
    default:
        if (bulkKind == PresetFileBulk) StepProgress();
        pendingStep = PendingStep::None;
        break;
    }
    return true;
}

bool DeviceSession::PresetFileEndAwaited() const
{
    // The parameters have moved the bar past the mark: the next level reply is the one to the
    // request queued behind them.
    return bulkKind == PresetFileBulk && progressPosition > PresetFileEndPosition;
}

bool DeviceSession::OnLevels(const BSTM& payload)
{
    screen.OnLevelReply(payload);
    // A preset file's download ends with the reply to the level request queued behind its
    // parameters.
    if (!PresetFileEndAwaited()) return true;
    bulkKind = 0;
    SetReplyTimeout(PresetFileEndTimeout);
    SendCommand(CM_MCS_CMD(Id(), Code::EndOfBulk), false);
    restoreTimeoutOnReply = true;
    EndProgress();
    StartLevelPoll();
    return true;
}

// ---- the connect handshake ----

bool DeviceSession::OnConnectReply(const BSTM& /*payload*/)
{
    if (!Awaiting(Code::Connect)) return false;
    awaited = {};
    state = LinkState::Online;
    Request(Code::Identify, true, Code::Identify);
    SetPollPause(false);
    SetRetryLimit(1);
    SetReplyTimeout(5000);
    return true;
}

bool DeviceSession::OnIdentifyReply(const BSTM& payload)
{
    if (!Awaiting(Code::Identify)) return false;
    awaited = {};
    const QString error = IdentificationError(payload);
    if (!error.isEmpty()) {
        EndLinkWithMessage(error);
        return true;
    }
    const LinkProc* link = router.Link();
    const LinkKind kind = link != nullptr ? link->Kind() : LinkKind::Network;
    screen.ShowConnected(CandidateName(kind));
    state = LinkState::Connected;
    SetReplyTimeout(kind == LinkKind::Usb ? ReadTimeoutUsb : ReadTimeoutOther);
    Request(Code::LockStatus, true, Code::LockStatus);
    return true;
}

bool DeviceSession::OnLockStatusReply(const BSTM& payload)
{
    if (!Awaiting(Code::LockStatus)) return false;
    if (payload.size() < LockStatusSize) {
        EndLinkWithMessage(ErrorCommandKey);
        return true;
    }
    awaited = {};
    if (payload[5] != 0) {
        // The chain waits for the panel password; its dialog continues it or ends the link.
        pendingStep = PendingStep::PanelLocked;
        unlockRunning = true;
        tmLockPassWord->start();
        return true;
    }
    Request(Code::PresetTable, false, Code::PresetTable);
    return true;
}

bool DeviceSession::OnPresetTableReply(const BSTM& payload)
{
    if (!Awaiting(Code::PresetTable)) return false;
    if (payload.size() < std::size_t(PresetCount)) {
        EndLinkWithMessage(ErrorCommandKey);
        return true;
    }
    awaited = {};
    Request(Code::CurrentPreset, true, Code::CurrentPreset);
    model.SetPresetFlags(payload);
    model.ResetPresetNames();
    BeginProgress(QStringLiteral("SID_UPLOAD_PARAMETER"), ChunkCount);
    tmProcessShow->start();
    return true;
}

bool DeviceSession::OnCurrentPresetReply(const BSTM& payload)
{
    if (!Awaiting(Code::CurrentPreset)) return false;
    if (payload.empty()) {
        EndLinkWithMessage(ErrorCommandKey);
        return true;
    }
    awaited = {};
    currentPreset = payload[0];
    RequestIndexed(Code::ReadName, 0, Code::ReadName);
    return true;
}

bool DeviceSession::OnPresetNameReply(const BSTM& payload)
{
    switch (TakeIndexed(Code::ReadName, payload, PresetNameReplySize, PresetCount)) {
    case Take::Ignore: return false;
    case Take::Malformed: EndLinkWithMessage(ErrorCommandKey); return true;
    case Take::Yes: break;
    }
    const int n = payload[0];
    model.SetPresetName(payload);
    if (n + 1 < PresetCount) RequestIndexed(Code::ReadName, std::uint8_t(n + 1), Code::ReadName);
    else RequestIndexed(Code::ReadState, 0, Code::StateChunk);
    return true;
}

bool DeviceSession::OnStateChunkReply(const BSTM& payload)
{
    switch (TakeIndexed(Code::StateChunk, payload, ChunkReplySize, ChunkCount)) {
    case Take::Ignore: return false;
    case Take::Malformed: EndLinkWithMessage(ErrorCommandKey); return true;
    case Take::Yes: break;
    }
    const int n = payload[0];
    model.OnStateChunk(payload);
    if (n < ChunkCount - 1) {
        RequestIndexed(Code::ReadState, std::uint8_t(n + 1), Code::StateChunk);
        SetProgress(n);
        return true;
    }
    FinishRead();
    return true;
}

void DeviceSession::FinishRead()
{
    SetProgress(ChunkCount);
    SendCommand(CM_MCS_CMD(Id(), Code::EndOfBulk), false);
    EndProgress();
    handshakeDone = true;
    screen.HideBandReadout();
    screen.RefreshFromModel();
    StartLevelPoll();
    screen.EnableLinkControls();
}

bool DeviceSession::OnPasswordVerdict(const BSTM& payload)
{
    // Byte 0 is the kind of password; 0 is the front panel's, the only one asked for.
    if (payload.size() < 2 || payload[0] != 0) return false;
    SetCheckResult(payload[1]);
    return true;
}

}  // namespace kt58
