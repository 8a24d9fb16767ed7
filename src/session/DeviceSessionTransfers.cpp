// Stored presets, the whole-unit upload and download, the preset-file send and the panel
// password.
#include "session/DeviceSession.h"

#include "model/LUnitControl.h"
#include "session/SessionScreen.h"

namespace kt58 {

namespace {

// Runs the device operations that span several replies: storing, recalling and resetting presets,
// reading every stored preset off the device, writing a whole unit file back, sending a preset
// file, and the front-panel password check. Each operation checks CanStartOperation, stops the
// level poll, sets a reply timeout, sets pendingStep or the awaited reply, and sends one command.
// The acknowledge and reply handlers then chain each following request. Progress is begun with a
// maximum and stepped by those handlers, and most operations end by sending EndOfBulk. The
// password check polls on tmCheck until a verdict arrives, then tmCmd resumes the connect read.
constexpr int PresetFileProgressMaximum = 380;
constexpr int LastPasswordTick = 30;  // the check gives up at the next tick, about 3.1 s after OK
constexpr std::uint8_t VerdictWaiting = 0xFF;
constexpr std::uint8_t VerdictRefused = 0;
constexpr std::uint8_t VerdictAccepted = 1;
// Upload cursor value before a stored preset is found; the loop in UploadUnit replaces it whenever
// one exists.
constexpr int NoStoredPreset = 255;
constexpr int UploadEnd = 21;         // upload cursor past U20
constexpr int DownloadCursorEnd = 21; // the last cursor the download looks at
// The download's bar maximum is StoredCount * 1080 / 50 in integer steps, e.g. 3 stored presets
// give 3240 / 50 = 64.
constexpr int BlocksPerRecordDivisor = 50;
constexpr int RecordBytes = 1080;

const QString ErrorCommandKey = QStringLiteral("SID_INFO_ERROR_CMD");
const QString ConnectFirstKey = QStringLiteral("SID_INFO_CON_FIRST");

}  // namespace

// ---- stored presets ----

void DeviceSession::StorePreset(int index, const NameBytes14& name)
{
    if (!CanStartOperation() || index < 0 || index >= PresetCount) return;
    StopLevelPoll();
    screen.ClearLevelMeters();
    // The stored number is one-based (index 0 is preset 1); the NameSent acknowledge sends
    // StorePreset with this number.
    currentPreset = index + 1;
    model.MarkPresetStored(index);
    model.SetProgramName(name);
    screen.ShowStoredPreset(currentPreset, name);
    SetReplyTimeout(10000);
    // Set before the name is sent so that its acknowledge sends the store command. The bar's
    // maximum of 2 goes to 1 on that acknowledge and to 2 on the store's.
    pendingStep = PendingStep::NameSent;
    SendCommand(CM_MCS_PRESETNAME(Id(), model.GetProgramName()), true);
    BeginProgress(QStringLiteral("SID_STORE_PRESET"), 2);
    screen.ShowProgressModal();
}

void DeviceSession::RecallPreset(int n)
{
    // Accepts n from 0 through PresetCount inclusive. The RecallSent acknowledge reads the state
    // from chunk 0, so the bar counts chunks.
    if (!CanStartOperation() || n < 0 || n > PresetCount) return;
    StopLevelPoll();
    screen.ClearLevelMeters();
    SetReplyTimeout(50000);
    currentPreset = n;
    pendingStep = PendingStep::RecallSent;
    SendCommand(CM_MCS_CMD(Id(), Code::RecallPreset, static_cast<std::uint8_t>(n)), true);
    BeginProgress(QStringLiteral("SID_LOAD_PRESET"), ChunkCount);
    screen.ShowProgressModal();
}

void DeviceSession::FactoryReset()
{
    if (!CanStartOperation()) return;
    // Its acknowledge re-reads the whole device, starting from the preset table.
    pendingStep = PendingStep::FactoryResetSent;
    StopLevelPoll();
    screen.ClearLevelMeters();
    SetReplyTimeout(10000);
    SendCommand(CM_MCS_CMD(Id(), Code::FactoryReset), true);
}

bool DeviceSession::ExpectResync()
{
    // Sends nothing itself: only the next acknowledge, to a request the caller sends, starts the
    // re-read. Returns false when no operation may start.
    if (!CanStartOperation()) return false;
    pendingStep = PendingStep::ResyncRequested;
    return true;
}

// ---- whole-unit upload ----

void DeviceSession::UploadUnit()
{
    if (!CanStartOperation()) {
        screen.ShowInformation(ConnectFirstKey);
        return;
    }
    // Ends holding the one-based number of the first stored preset, while stored counts them all;
    // e.g. indices 1 and 4 stored give cursor 2 and stored 2.
    uploadCursor = NoStoredPreset;
    int stored = 0;
    for (int j = 0; j < PresetCount; ++j) {
        if (!model.IsPresetStored(j)) continue;
        if (stored == 0) uploadCursor = j + 1;
        ++stored;
    }
    if (stored == 0) {
        screen.ShowInformation(QStringLiteral("SID_INFO_NO_SAVE_EXIST"));
        return;
    }
    StopLevelPoll();
    screen.ClearLevelMeters();
    // The unit information is read first; its reply then selects the first stored preset.
    SendCommand(CM_MCS_READ_EEPROM(Id(), 0, LUnitControl::UnitInfoSize), true);
    Await(Code::ReadEeprom);
    BeginProgress(QStringLiteral("SID_UPLOAD_PRESET"), stored);
    screen.ShowProgressModal();
}

bool DeviceSession::OnUnitInfoReply(const BSTM& payload)
{
    if (!Awaiting(Code::ReadEeprom)) return false;
    if (!model.SetUnitInfo(payload)) {
        EndLinkWithMessage(ErrorCommandKey);
        return true;
    }
    awaited = {};
    RequestStoredPreset(uploadCursor);
    return true;
}

void DeviceSession::RequestStoredPreset(int n)
{
    // The select's acknowledge then requests chunk 0 of this preset.
    pendingStep = PendingStep::StoredPresetSelected;
    SendCommand(CM_MCS_CMD(Id(), Code::SelectStored, static_cast<std::uint8_t>(n)), true);
}

bool DeviceSession::OnStoredPresetChunkReply(const BSTM& payload)
{
    // A chunk reply must hold its index byte plus one full chunk.
    switch (TakeIndexed(Code::ReadStored, payload, 1 + LUnitControl::ChunkSize, ChunkCount)) {
    case Take::Ignore: return false;
    case Take::Malformed: EndLinkWithMessage(ErrorCommandKey); return true;
    case Take::Yes: break;
    }
    const int n = payload[0];
    model.OnPresetChunk(uploadCursor, payload);
    if (n < ChunkCount - 1) {
        RequestIndexed(Code::ReadStored, std::uint8_t(n + 1), Code::ReadStored);
        return true;
    }
    // Moves to the next stored preset by its zero-based index cursor - 1; from cursor 2 with only
    // index 4 stored it checks 3, 4 and 5, and if none is stored it stops at 21.
    do {
        ++uploadCursor;
    } while (uploadCursor < UploadEnd && !model.IsPresetStored(uploadCursor - 1));
    // All stored presets are read: the bulk read is closed, the bar ended and tmUpload started.
    if (uploadCursor >= UploadEnd) {
        SendCommand(CM_MCS_CMD(Id(), Code::EndOfBulk), false);
        EndProgress();
        tmUpload->start();
        return true;
    }
    StepProgress();
    RequestStoredPreset(uploadCursor);
    return true;
}

// ---- whole-unit download ----

void DeviceSession::DownloadUnitFile(const UnitFile::Contents& contents)
{
    if (!CanStartOperation()) {
        screen.ShowInformation(ConnectFirstKey);
        return;
    }
    // The device is reset first: say which of the file's presets it will not get back.
    if (!contents.notRestored.empty()) {
        screen.ShowPresetsNotRestored(contents.notRestored);
        // The message is modal; the link may have gone meanwhile (the user was told then).
        if (!CanStartOperation()) return;
    }
    // downloadCursor is one-based, so slot = downloadCursor - 1.
    download = UnitDownloadBuffer(contents);
    downloadCursor = 1;
    recordsDownloaded = 0;
    StopLevelPoll();
    screen.ClearLevelMeters();
    SetReplyTimeout(10000);
    pendingStep = PendingStep::DownloadResetSent;
    // The reset's acknowledge writes the header; the header's acknowledge then calls
    // DownloadNextPreset.
    SendCommand(CM_MCS_CMD(Id(), Code::FactoryReset), true);
    screen.SetMainWindowEnabled(false);
    BeginProgress(QStringLiteral("SID_DOWNLOAD_PRESET"),
                  download.StoredCount() * RecordBytes / BlocksPerRecordDivisor);
    screen.ShowProgressModeless();
}

void DeviceSession::DownloadNextPreset()
{
    // Skips slots the file does not hold; with none left the download finishes.
    while (downloadCursor <= DownloadCursorEnd) {
        const int slot = downloadCursor - 1;
        if (download.IsStored(slot)) {
            // Block 0 names the preset by the record's own number, the others by its position.
            SendDownloadBlock(slot, 0, static_cast<std::uint8_t>(download.PresetNumber(slot) - 1));
            StepProgress();
            return;
        }
        ++downloadCursor;
    }
    FinishDownload();
}

void DeviceSession::SendDownloadBlock(int slot, int block, std::uint8_t preset)
{
    const UnitDownloadBuffer::Block data = download.BlockOf(slot, block);
    SendCommand(CM_MCS_DOWNLOAD(Id(), preset, static_cast<std::uint8_t>(block), data), true);
    Await(Code::Download, block);
}

bool DeviceSession::OnDownloadBlockReply(const BSTM& payload)
{
    switch (TakeIndexed(Code::Download, payload, 1, UnitDownloadBuffer::BlockCount)) {
    case Take::Ignore: return false;
    case Take::Malformed: EndLinkWithMessage(ErrorCommandKey); return true;
    case Take::Yes: break;
    }
    StepProgress();
    const int b = payload[0];
    if (b < UnitDownloadBuffer::BlockCount - 1) {
        // Blocks after block 0 name the preset by its position, downloadCursor - 1.
        SendDownloadBlock(downloadCursor - 1, b + 1, static_cast<std::uint8_t>(downloadCursor - 1));
        return true;
    }
    // A record is 1080 / 50 steps of the bar, whatever its block and start steps added.
    ++recordsDownloaded;
    // Resets the bar to whole-record steps, e.g. after 2 records 2 * 1080 / 50 = 43.
    SetProgress(recordsDownloaded * RecordBytes / BlocksPerRecordDivisor);
    ++downloadCursor;
    if (downloadCursor <= DownloadCursorEnd) DownloadNextPreset();
    else FinishDownload();
    return true;
}

void DeviceSession::FinishDownload()
{
    tmProcessShow->stop();
    screen.HideProgress();
    screen.SetProgressStatus(QString());
    screen.SetMainWindowEnabled(true);
    SendCommand(CM_MCS_MCU_RESET(Id()), true);
    // The device restarts and may drop the link at once; the link is closed 300 ms later.
    restartSent = true;
    tmDisconnect->start();
}

// ---- a preset file ----

bool DeviceSession::SendPresetFile(const PresetFile::Body& body)
{
    // Offline, the model only loads the body and nothing is sent, with true returned; online with
    // an operation that cannot start, false is returned before loading.
    const bool live = IsOnline();
    if (live && !CanStartOperation()) return false;
    // Only a download that really starts counts acknowledges on the progress window.
    if (live) {
        // With this kind, every acknowledge steps the bar, and once it passes position 10 the next
        // level reply ends the download.
        bulkKind = PresetFileBulk;
        StopLevelPoll();
    }
    model.LoadAndSendAll(body);
    if (!live) return true;
    // Its reply comes after every parameter's acknowledge and ends the download.
    SendCommand(CM_MCS_CMD(Id(), Code::Levels), true);
    BeginProgress(QStringLiteral("SID_DOWNLOAD_PARAMETER"), PresetFileProgressMaximum);
    screen.ShowProgressModal();
    return true;
}

// ---- the panel password ----

void DeviceSession::SubmitPanelPassword(const PasswordBytes& password)
{
    if (!HasOpenLink()) return;
    SendCommand(CM_MCS_PASS_SUBMIT(Id(), 0, password), true);
    passwordTicks = 0;
    // Stays 0xFF until the PassSubmit reply stores the verdict through SetCheckResult. tmCmd is
    // stopped so that an earlier accept cannot resume the read.
    passwordVerdict = VerdictWaiting;
    tmCmd->stop();
    tmCheck->start();
}

void DeviceSession::CancelPanelPassword()
{
    tmCheck->stop();
    tmCmd->stop();
    unlockRunning = false;
    // The link is closed on tmDisconnect after the device is told to disconnect.
    SendCommand(CM_MCS_CMD(Id(), Code::Disconnect), true);
    tmDisconnect->start();
    ClosePasswordPrompt();
}

void DeviceSession::SetCheckResult(std::uint8_t verdict)
{
    // Any byte is stored; OnCheckTimer acts only on 0xFF, 0 and 1, and for any other value it
    // leaves tmCheck stopped.
    passwordVerdict = verdict;
}

void DeviceSession::OnCheckTimer()
{
    ++passwordTicks;
    // Stopped on each tick and restarted only while the verdict is still awaited, so each tick
    // counts once.
    tmCheck->stop();
    switch (passwordVerdict) {
    case VerdictWaiting:
        if (passwordTicks > LastPasswordTick) {
            screen.ShowPasswordMessage(CheckTimeOutText);
            CancelPanelPassword();
            return;
        }
        tmCheck->start();
        return;
    // The prompt stays open, with its entry cleared, so another password can be submitted.
    case VerdictRefused:
        screen.ShowPasswordMessage(PasswordErrorText);
        screen.ResetPanelPasswordEntry();
        return;
    case VerdictAccepted:
        tmCmd->start();
        return;
    default:
        return;
    }
}

void DeviceSession::OnCmdTimer()
{
    tmCmd->stop();
    // The connect read goes on from the preset table.
    unlockRunning = false;
    Request(Code::PresetTable, false, Code::PresetTable);
    ClosePasswordPrompt();
}

}  // namespace kt58
