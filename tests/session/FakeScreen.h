/*
 * Fake that acts both as the session's screen and as the connection scan's listener, writing calls
 * as text into one list so tests can check their order with Count and LastIndex. Fields hold the
 * latest values passed in, and hooks let a test answer a modal prompt at the moment the session
 * opens it. On the scan side, dialogConnected follows ConnectResult and LinkBroken. dialogVisible
 * is cleared by Hide, but a test must set it itself, because Show only records the call.
 */
#pragma once

#include "session/ScanListener.h"
#include "session/SessionScreen.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace kt58::test {

// Records what the session asks of the screen and of the connection scan, in one list of calls.
// Modal calls return at once, after running the hook a test set for them (a test plays the
// dialog's part there).
class FakeScreen : public SessionScreen, public ScanListener {
public:
    // The status call is recorded with its key, but the maximum is stored without being recorded.
    void SetProgressStatus(const QString& key) override { Note("status " + key); progressStatus = key; }
    void SetProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void SetProgressPosition(int position) override
    {
        // positions keeps every step in order, while progressPosition keeps only the last; neither
        // appears in calls.
        progressPosition = position;
        positions.push_back(position);
    }
    void ShowProgressModal() override
    {
        Note("progress modal");
        // The modal and modeless forms both mark the progress as open, and closing and hiding both
        // mark it shut.
        progressOpen = true;
    }
    void ShowProgressModeless() override
    {
        Note("progress modeless");
        progressOpen = true;
    }
    void CloseProgress() override
    {
        Note("progress close");
        progressOpen = false;
    }
    void HideProgress() override
    {
        Note("progress hide");
        progressOpen = false;
    }

    void ShowInformation(const QString& key) override
    {
        Note("information " + key);
        informations << key;
        // The hook runs after the key is recorded, so it already sees it in informations.
        if (onInformation) onInformation();
    }

    void ShowPresetsNotRestored(const std::vector<int>& records) override
    {
        QStringList names;
        // Record indexes count from zero and are shown one-based with two digits: 0 becomes "U01"
        // and 11 becomes "U12".
        for (int k : records) names << QStringLiteral("U%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        Note("not restored " + names.join(' '));
    }

    void PromptPanelPassword() override
    {
        Note("password prompt");
        // The hook plays the user's part at the point where a real prompt would wait.
        ++passwordPrompts;
        if (onPasswordPrompt) onPasswordPrompt();
    }
    void ShowPasswordMessage(const QString& text) override
    {
        Note("password message " + text);
        passwordMessages << text;
    }
    void ResetPanelPasswordEntry() override { Note("password entry reset"); }
    void ClosePanelPassword() override { Note("password close"); }

    void RefreshFromModel() override
    {
        Note("refresh");
        ++refreshes;
    }
    void HideBandReadout() override { Note("hide band readout"); }
    void ShowStoredPreset(int presetNumber, const NameBytes14& name) override
    {
        // All bytes of the name are read as Latin-1 and appended after the preset number.
        Note(QStringLiteral("stored preset %1 ").arg(presetNumber) +
             QString::fromLatin1(reinterpret_cast<const char*>(name.data()), qsizetype(name.size())));
    }

    void ShowConnected(const QString& interfaceName) override { Note("connected " + interfaceName); }
    void ShowOffline() override { Note("offline"); }
    void EnableLinkControls() override { Note("link controls enabled"); }
    void SetMainWindowEnabled(bool enabled) override
    {
        Note(enabled ? "main window enabled" : "main window disabled");
        mainWindowEnabled = enabled;
    }

    // Level payloads and meter clears are counted apart from calls.
    void OnLevelReply(const BSTM& payload) override { levelPayloads.push_back(payload); }
    void ClearLevelMeters() override { ++meterClears; }

    void ShowLinkTrace(const std::string& line) override
    {
        // Trace lines are kept apart from calls; the hook gets the raw line.
        traces << QString::fromStdString(line);
        if (onTrace) onTrace(line);
    }
    void ShowHidStatus(bool attached) override { hidStatus << QString::fromLatin1(attached ? "attached" : "gone"); }

    void PromptSaveUnitFile() override
    {
        Note("save unit file");
        if (onSaveUnitFile) onSaveUnitFile();
    }

    // The connection scan.
    void ConnectResult(int value) override
    {
        Note(QStringLiteral("connect result %1").arg(value));
        connectResults.push_back(value);
        // Only the value 1 counts as connected; 0 or any other value leaves the dialog
        // unconnected.
        dialogConnected = value == 1;
    }
    void LinkBroken() override
    {
        Note("link broken");
        dialogConnected = false;
    }
    bool IsConnected() const override { return dialogConnected; }
    bool IsShown() const override { return dialogVisible; }
    // Show only records the call and does not set dialogVisible, so IsShown stays false until a
    // test sets that field.
    void Show() override { Note("connection dialog shown"); }
    void Hide() override
    {
        Note("connection dialog hidden");
        dialogVisible = false;
    }
    void ResetScanBar() override { Note("scan bar reset"); }
    void NetworkConnecting() override { Note("network connecting"); }
    void NetworkConnected(const QString& address) override { Note("network connected " + address); }
    void OpenFailed(const QString& reason) override
    {
        Note("open failed");
        // The reason is kept in openFailures; the recorded call omits it.
        openFailures << reason;
    }

    // Matches whole call strings, so a status call must be counted with its key, as in "status "
    // plus the key.
    int Count(const QString& call) const { return int(calls.count(call)); }
    // The position of the last occurrence of a call, or -1.
    int LastIndex(const QString& call) const { return int(calls.lastIndexOf(call)); }

    QStringList calls;
    QString progressStatus;
    int progressMaximum = 0;
    int progressPosition = 0;
    std::vector<int> positions;
    bool progressOpen = false;
    QStringList informations;
    QStringList passwordMessages;
    int passwordPrompts = 0;
    int refreshes = 0;
    int meterClears = 0;
    // Starts enabled, matching a window that nothing has disabled yet.
    bool mainWindowEnabled = true;
    std::vector<BSTM> levelPayloads;
    std::vector<int> connectResults;
    QStringList openFailures;
    QStringList hidStatus;
    QStringList traces;  // frame-trace lines, while tracing is enabled
    bool dialogConnected = false;
    bool dialogVisible = false;
    std::function<void()> onPasswordPrompt;
    std::function<void()> onInformation;
    std::function<void(const std::string& line)> onTrace;
    std::function<void()> onSaveUnitFile;

private:
    void Note(const QString& call) { calls << call; }
};

}  // namespace kt58::test
