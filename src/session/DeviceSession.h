#pragma once

#include "link/Commands.h"
#include "link/LinkListener.h"
#include "link/LinkRouter.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"
#include "session/HidWatch.h"
#include "session/LinkOpener.h"
#include "session/LinkState.h"
#include "session/PendingStep.h"
#include "session/ScanLinks.h"
#include "session/SessionTimings.h"
#include "session/UnitDownloadBuffer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QTimer;

namespace kt58 {

class LUnitControl;
class ScanListener;
class SessionScreen;

// The editor's side of the device: the one open link and its state, the reply dispatcher with
// the acknowledge state machine, the connect handshake, stored presets, the whole-unit upload
// and download and the sending of a preset file. Device operations of several commands are
// driven by the replies: each handler sends the next request.
//
// GUI thread only. It is the open link's listener: replies arrive in the link's synchronous
// hand-over, so reply handlers only send, change the model and start timers; anything modal
// (messages, dialogs, the progress window shown 100 ms after a read starts) runs from the
// one-shot timers or a zero-time queued call. Every one-shot timer's handler stops it first.
// The connection scan drives the connect steps (ScanLinks) and hears each candidate's verdict
// (ScanListener).
class DeviceSession : public QObject, public ScanLinks, private LinkListener {
public:
    static constexpr int PresetFileBulk = 12;  // bulkKind while a preset file is being sent
    static constexpr int PresetCount = LUnitControl::PresetCount;
    static constexpr int ChunkCount = LUnitControl::ChunkCount;
    // A goodbye queued behind a frame in flight leaves after that frame's reply.
    static constexpr int GoodbyeWaitMs = 1500;
    static inline const QString PasswordErrorText = QStringLiteral("Password Error!!");
    static inline const QString CheckTimeOutText = QStringLiteral("Check Time Out!");
    // The frame trace's line of a received frame that answered nothing and was dropped.
    static constexpr const char* DroppedTracePrefix = "DROPPED ";

    // The model's host must forward its SendCommand and GetDeviceId to this session. The screen
    // and the scan must outlive it. Without an opener the session opens real links from the
    // default settings.
    DeviceSession(LUnitControl& model, SessionScreen& screen, ScanListener& scan,
                  std::unique_ptr<LinkOpener> opener = nullptr, SessionTimings timings = SessionTimings());
    // Closes the open link; nothing is reported to the screen or the scan.
    ~DeviceSession() override;

    // ---- the send entry and link settings, routed to the open link ----
    void SendCommand(const LCmd& command, bool append);
    void SetReplyTimeout(std::uint32_t milliseconds);
    void SetRetryLimit(int count);
    void SetPollPause(bool paused);
    // 1..254; anything else is ignored (false).
    bool SetDeviceId(int id);
    int GetDeviceId() const { return router.GetDeviceId(); }
    void SetTraceEnabled(bool enabled) { router.SetTraceEnabled(enabled); }
    // An open serial link resends its next frame once (after a page switch).
    void ForceSerialResend();

    // ---- link state ----
    // Offline whenever no link is open.
    LinkState State() const;
    // A user operation (store, recall, factory reset, upload, download, a preset file sent, a
    // channel copy's re-read) may start: connected, the connect read ended, nothing else running
    // and the device not restarting. Operations refuse to start otherwise.
    bool CanStartOperation() const;
    // A device operation awaits a reply or an acknowledge (the connect read among them). The
    // progress window is only ever shown while one runs.
    bool OperationRunning() const;
    bool IsOnline() const { return state == LinkState::Online || state == LinkState::Connected; }
    bool IsConnecting() const { return state == LinkState::Connecting; }
    bool IsConnected() const { return state == LinkState::Connected; }
    bool HasOpenLink() const { return router.Link() != nullptr; }
    // The open link, or none.
    const LinkProc* Link() const { return router.Link(); }
    LinkOpener& Opener() { return *opener; }
    // Why the last connect step could not open its link.
    const std::string& LastOpenError() const { return lastOpenError; }

    // ---- link life cycle (the connection scan's steps, ScanLinks) ----
    void SetComPortName(const QString& name) override;
    void SetAutoIp(bool automatic) { autoIp = automatic; }
    bool HasDeviceIp() const override { return opener->HasDeviceAddress(); }
    bool HasHidDevice() const override { return opener->HasHidDevice(); }
    void ConnectCom() override;
    void ConnectUsb() override;
    void ConnectNet() override;
    void Disconnect() override;
    // A device plugged in since the last scan becomes the first candidate; an automatic address
    // offers no network candidate.
    void PrepareNetworkLink() override;
    // tmDisconnect: the link button, the lock setup and the exit send 0x11 themselves first.
    void StartDelayedDisconnect();
    // The exit's goodbye: sends the disconnect request and nothing after it, and runs `then` once
    // it has been written to the device, or GoodbyeWaitMs later when it cannot be, or at once
    // without a link.
    void SayGoodbye(std::function<void()> then);
    // The USB device went away while the USB link is open: tmLinkBroken.
    void OnUsbDeviceUnplugged();
    // Enumerates the HID devices again (tmHidWatch, repeating): the status label follows them, a
    // device plugged in becomes the USB candidate, and the open USB link's device going away
    // breaks the link.
    void PollHidDevices();

    // The language key of what is wrong with an identification text, or an empty key.
    static QString IdentificationError(std::span<const std::uint8_t> payload);

    // ---- stored presets ----
    // index 0..19 = U01..U20; name: the 14 name bytes.
    void StorePreset(int index, const NameBytes14& name);
    // n 0..20: 0 = F00, 1..20 = U01..U20.
    void RecallPreset(int n);
    void FactoryReset();

    // ---- whole-unit upload and download ----
    void UploadUnit();
    // The device half of File/Download, with the file as read.
    void DownloadUnitFile(const UnitFile::Contents& contents);

    // ---- a preset file sent to the device (File/Open, after the file was read) ----
    // The model takes the body whether or not a link is open; online, every parameter goes out
    // and the progress window follows the acknowledges. The caller refreshes the controls.
    // False, and the model is unchanged, while online but no operation may start.
    bool SendPresetFile(const PresetFile::Body& body);

    // ---- the panel password (the password dialog's side) ----
    void SubmitPanelPassword(const PasswordBytes& password);
    void CancelPanelPassword();

    // ---- re-reading the device ----
    // The next acknowledge re-reads the whole device (channel copy, link change). False, and
    // nothing changes, when no operation may start now.
    bool ExpectResync();
    // The level poll stops until the next read of the device ends.
    void StopLevelPolling() { StopLevelPoll(); }

    // ---- state, for the main window and tests ----
    PendingStep GetPendingStep() const { return pendingStep; }
    int BulkKind() const { return bulkKind; }
    int CurrentPreset() const { return currentPreset; }

private:
    // The one reply a bulk or handshake request waits for; index -1 for replies without one.
    struct AwaitedReply {
        int code = -1;
        int index = -1;
    };
    enum class Take { Yes, Ignore, Malformed };

    // LinkListener: only the open link calls these.
    ReplyVerdict OnLinkReply(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs) override;
    void OnLinkEvent(LinkEvent reason) override;
    void OnLinkTrace(const std::string& line) override;
    void OnLinkError(const std::string& text) override;
    void OnLinkWritten() override;
    void OnLinkOpenFailed(const std::string& why) override;
    void OnLinkConnecting() override;
    void OnLinkConnected(const std::string& peerAddress) override;

    const QString& ComPortName() const { return opener->Settings().serialPortName; }
    void Connect(LinkKind kind);
    // A candidate's link could not be opened (lastOpenError says why): the scan is told and
    // moves on, at once for USB and network, at its watchdog for a serial port.
    void ReportOpenFailure(LinkKind kind);
    // How the window names a link of that kind: "USB", "NET" or the serial port.
    QString CandidateName(LinkKind kind) const;
    // The open link and everything started for it end: a deferred step of it never acts on a
    // later link, and an operation it ran closes its progress window.
    void CloseLink();
    void ReportLinkBroken();
    void ShowConnectionDialogLater();
    void EndLinkWithMessage(const QString& key);
    // online := false: the link is no longer up, whatever was reached.
    void LeaveOnline();
    std::uint8_t Id() const { return static_cast<std::uint8_t>(router.GetDeviceId()); }

    void ClosePasswordPrompt();

    void Request(std::uint8_t code, bool append, int awaitedCode);
    void RequestIndexed(std::uint8_t code, std::uint8_t index, int awaitedCode);
    void Await(int code, int index = -1) { awaited = {code, index}; }
    bool Awaiting(int code) const { return awaited.code == code; }
    // An indexed bulk reply: taken when it is the one requested, ignored when it is a duplicate
    // or late reply, malformed when it is too short or its index cannot exist.
    Take TakeIndexed(int code, const BSTM& payload, std::size_t minimumSize, int indexCount);

    // The reply dispatcher and its handlers, each with a copy of the reply's payload. Each says
    // whether it took the reply; one it ignores (foreign, out of turn, a stray or a duplicate)
    // leaves the request in flight waiting for its real answer.
    bool OnReplyReceived(const BSTM& frame, const BSTM& request);
    // A received frame that answers nothing in flight: on the frame trace, when it is enabled.
    void TraceDropped(const BSTM& frame);
    bool OnAcknowledge();
    bool OnNotUnderstood(const BSTM& request);
    // Whether a request of this code is a step of the running operation rather than an edit or
    // a poll.
    bool IsOperationStep(std::uint8_t code) const;
    // A preset file is being sent and the answer to the level request behind its parameters
    // ends it.
    bool PresetFileEndAwaited() const;
    bool OnConnectReply(const BSTM& payload);
    bool OnIdentifyReply(const BSTM& payload);
    bool OnLockStatusReply(const BSTM& payload);
    bool OnPresetTableReply(const BSTM& payload);
    bool OnCurrentPresetReply(const BSTM& payload);
    bool OnPresetNameReply(const BSTM& payload);
    bool OnStateChunkReply(const BSTM& payload);
    bool OnLevels(const BSTM& payload);
    bool OnUnitInfoReply(const BSTM& payload);
    bool OnStoredPresetChunkReply(const BSTM& payload);
    bool OnDownloadBlockReply(const BSTM& payload);
    bool OnPasswordVerdict(const BSTM& payload);
    void SetCheckResult(std::uint8_t verdict);
    void FinishRead();

    void RequestStoredPreset(int n);  // n 1..20
    void DownloadNextPreset();
    void SendDownloadBlock(int slot, int block, std::uint8_t preset);
    void FinishDownload();

    void StartLevelPoll();  // only while online
    void StopLevelPoll();

    void BeginProgress(const QString& key, int maximum);
    void SetProgress(int position);
    void StepProgress() { SetProgress(progressPosition + 1); }
    // The operation has ended: the progress window closes and a pending show never happens.
    void EndProgress();

    void OnDisconnectTimer();
    void OnLinkBrokenTimer();
    void OnComScanTimer();
    void OnLockPassWordTimer();
    void OnProcessShowTimer();
    void OnUploadTimer();
    void OnLevelPollTimer();
    void OnCheckTimer();
    void OnCmdTimer();
    void FinishGoodbye();

    LUnitControl& model;
    SessionScreen& screen;
    ScanListener& scan;
    std::unique_ptr<LinkOpener> opener;
    const SessionTimings timings;
    LinkRouter router;
    std::string lastOpenError;
    HidWatch hidWatch;

    // Offline again whenever the link closes, whatever was reached.
    LinkState state = LinkState::Offline;
    bool autoIp = false;

    PendingStep pendingStep = PendingStep::None;
    int bulkKind = 0;
    int currentPreset = 0;
    int uploadCursor = 255;  // 1..20 while uploading
    int downloadCursor = 1;  // 1-based record being written
    int recordsDownloaded = 0;
    UnitDownloadBuffer download;
    AwaitedReply awaited;
    // After a preset file's end of bulk (sent with a 50000 ms wait): the next reply brings the
    // wait back to 5000 ms.
    bool restoreTimeoutOnReply = false;

    int progressPosition = 0;
    int progressMaximum = 0;

    std::uint8_t passwordVerdict = 0xFF;  // 0xFF waiting, 0 refused, 1 accepted
    int passwordTicks = 0;
    // From a locked panel's lock status until the password dialog decided: the handshake waits
    // and an acknowledge in between (an edit's) does not end the wait.
    bool unlockRunning = false;
    bool passwordPromptOpen = false;
    // The first read after connecting has ended; operations may start from then on.
    bool handshakeDone = false;
    // The device was told to restart after a unit download: its hang-up is the expected end.
    bool restartSent = false;
    // Counts closed links: a deferred step of a closed link sees another value and does nothing.
    std::uint64_t linkGeneration = 0;

    // Children of the session: one-shot timers unless noted.
    QTimer* tmDisconnect = nullptr;
    QTimer* tmLinkBroken = nullptr;
    QTimer* tmComScan = nullptr;
    QTimer* tmLockPassWord = nullptr;
    QTimer* tmProcessShow = nullptr;
    QTimer* tmUpload = nullptr;
    QTimer* tmInLevelDet = nullptr;  // repeating
    QTimer* tmCheck = nullptr;
    QTimer* tmCmd = nullptr;
    QTimer* tmHidWatch = nullptr;  // repeating, while a HID backend is set
    QTimer* tmGoodbye = nullptr;
    std::function<void()> afterGoodbye;
};

}  // namespace kt58
