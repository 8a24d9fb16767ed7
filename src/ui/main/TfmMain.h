#pragma once

#include "editors/pages/PageIndex.h"
#include "link/LCmd.h"
#include "model/ModelHost.h"
#include "ui/main/FrameControls.h"
#include "ui/main/MainOptions.h"
#include "ui/main/ModelRefresh.h"
#include "ui/main/Translator.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace kt58 {

class ConnectionScan;
class CurveModels;
struct CurveEdit;
class Editors;
class EditorHost;
class LUnitControl;
class LCmd;
class LinkSelectionPanel;
class DeviceSession;
class MainDialogHost;
class MainNetworkSetupHost;
class MainSessionScreen;
class TfmAbout;
class TfmChannelName;
class TfmChNameList;
class TfmCopy;
class TfmExit;
class TfmFactory;
class TfmHidData;
class TfmInformation;
class TfmLinkSel;
class TfmLockPassWord;
class TfmLockSetup;
class TfmMemo;
class TfmNetwork;
class TfmNetworkSetup;
class TfmPeqRst;
class TfmProcess;
class TfmRecallPreset;
class TfmRs232Code;
class TfmRs232CodeEnglish;
class TfmStorePreset;
class TfmTest;

// The main window: it owns the parameter model, the 14 curve models, the typed page controls
// and the page editors, and routes between them under the names the rest of the program calls
// (SendCommand, Translate, ApplyLanguage, RefreshFromModel, ...). Page logic lives in the
// editors; this class keeps the window's frame: start-up, page bar, menu, timers, language and
// layout. GUI thread only.
class TfmMain : public QMainWindow, public ModelHost {
public:
    // Page numbers, also the Tags of the page buttons.
    enum Page : int {
        PageComp = pages::PageComp,
        PageDelay = pages::PageDelay,
        PageGain = pages::PageGain,
        PageMatrix = pages::PageMatrix,
        PageGate = pages::PageGate,
        PageLimit = pages::PageLimit,
        PageGeq = pages::PageGeq,
        PageCount = pages::PageCount
    };

    // The design size of the window: its outer size, frame and menu included.
    static constexpr int DesignWidth = 1125;
    static constexpr int DesignHeight = 727;
    // What the frame, caption and menu take from the design's outer size: the client
    // area below the menu is the outer size less these, whatever the window manager draws.
    static constexpr int FrameExtraWidth = 16;
    static constexpr int FrameExtraHeight = 62;

    explicit TfmMain(MainOptions options = {});
    ~TfmMain() override;

    // ModelHost
    bool IsUpdating() const override { return updating; }
    int GetDeviceId() const override { return deviceId; }
    void SendCommand(const LCmd& command, bool append) override;
    void MarkCurveChanged(int channel) override;
    // A stored preset's name (0..19) as the device reported it: both preset lists show it.
    void PresetNameChanged(int preset) override;

    // The device: the link, its state and every device operation.
    DeviceSession& Session() { return *session; }
    const DeviceSession& Session() const { return *session; }
    // The device's IPv4 address (first octet in the top byte), the network candidate.
    std::uint32_t GetDeviceIp() const { return ipAddress; }
    void SetDeviceIp(std::uint32_t address);

    // The information window with the text of a language key, shown modally.
    void ShowInformation(const QString& key);
    // The level meters and activity lamps from a level reply.
    void OnLevelReply(const BSTM& payload);

    // The link button and the Connect menu item.
    void SetLinkControlsEnabled(bool enabled);
    // Closes the dialogs whose actions need the device: the link has ended.
    void CloseDeviceDialogs();

    // Every control of the window, typed; code reaches controls through these.
    const FrameControls& Frame() const { return frame; }
    // The timer that opens the connection dialog once the window runs.
    QTimer& StartConnectTimer() { return *tmStartConnect; }

    // The window's name index: the object of that name, letter case ignored; nullptr when there
    // is none. For the places that find a control by its name.
    QObject* FindComponent(const QString& name) const;
    // A control the window is built with, of that name and kind: one that is missing is a
    // programming error.
    template <class T>
    T* Find(const QString& name) const
    {
        T* control = qobject_cast<T*>(FindComponent(name));
        Q_ASSERT_X(control, "TfmMain::Find", qPrintable(name));
        return control;
    }

    QString Translate(const QString& key) const;
    void ApplyLanguage();
    void SetUpdating(bool on) { updating = on; }
    void SetDeviceId(int id);

    // Page bar and block-diagram labels.
    void rzbMenuInAClick(QObject* sender);
    void lbMatrixHpLpInAClick(QObject* sender);
    void lbMatrixDelayInAClick(QObject* sender);
    void lbMatrixCompOut1Click(QObject* sender);
    // A channel-name label of the Matrix page: the channel name dialog for its channel.
    void lbMatrixChNameInAClick(QObject* sender);

    // The editors' names other parts call on the window.
    void RefreshChannelOverlays(int page);
    void RefreshGainPageCurves();
    void ClearLevelMeters();
    void DeselectPeqBands();
    void SelectFirstPeqBands();
    void ResetPeqChannel(int channel);
    // code 9..11: the graphic EQ of InA..InC.
    void ResetGeqChannel(int code);
    void RefreshLinkedOverlays(int channel, bool visible);
    // The editors' pending curve edits and the dragged marker.
    CurveEdit& curveEdit();
    void DrawCompCurve(int channel);
    void DrawLimitCurve(int channel);
    void rzbUnit0Click(QObject* sender);
    // Link groups and channel copy (the link and copy dialogs call these).
    std::uint16_t GetLinkMask(int channel) const;
    std::uint16_t FindLinkGroup(int channel) const;
    void SetChannelLink(int channel, std::uint16_t mask);
    void CopyChannel(int source, int destination, bool refresh);
    void ResyncAfterLink();
    void SetLinkCaption(int head, int member);
    // A channel's name: 8 single-byte characters, NUL-padded.
    std::array<std::uint8_t, 8> GetChannelName(int channel) const;
    void SetChannelName(int channel, const std::array<std::uint8_t, 8>& name);

    // Every control of every page, the dialogs that exist and all curves from the model (the
    // window's own without an argument). Sends nothing; leaves the updating flag lowered.
    void RefreshFromModel();
    void RefreshFromModel(const LUnitControl& model);
    // What the window gives the refresh: its controls, editors, flag and language, the preset
    // the device reports as current, whether start-up runs, and the dialogs that exist.
    ModelRefresh::Context RefreshContext();

    // Menu.
    void ChineseSimplifiedClick();
    void EnglishClick();
    void ExitClick();
    void SaveClick();
    void SavePresetFile();
    // Asks for a file to write; tests answer instead of a file dialog.
    QString ChooseSaveFile(const QString& caption, const QString& filter);
    std::function<QString(const QString& caption, const QString& filter)> saveFileChooser;
    void rzbMenuLinkClick();
    void ConnectedClick() { rzbMenuLinkClick(); }
    void OpenClick();
    void OpenPresetFile();
    void UploadClick();
    void DownloadClick();
    void DownloadUnitFile();
    void FactoryDefaultClick();
    void NetworkSetupClick();
    void AboutClick();
    void MemoShowClick();
    void HidDataClick();
    void LockClick();
    void LockSetupClick();
    void TestToneClick();
    void ChNameListClick();
    void LinkClick();
    void CopyClick();
    void Rs232CodeClick();
    // The preset bar.
    void bStoreClick();
    void bRecallClick();
    // Asks for a file to read; tests answer instead of a file dialog.
    QString ChooseOpenFile(const QString& caption, const QString& filter);
    std::function<QString(const QString& caption, const QString& filter)> openFileChooser;

    // Window layout for the window's outer size (Width, Height, frame and menu included).
    void FormResize();
    void UpdateDelayLine(int channel);
    int FormWidth() const;
    int FormHeight() const;
    // Resizes the window to an outer size, frame and menu included.
    void ResizeForm(int width, int height);

    LUnitControl& Model() { return *unitControl; }
    CurveModels& Curves() { return *curves; }
    Translator& Languages() { return translator; }
    int CurrentPage() const { return currentPage; }
    int ExtraHeight() const { return extraHeight; }
    bool ExitConfirmed() const { return exitConfirmed; }
    void SetExitConfirmed(bool on) { exitConfirmed = on; }
    TfmExit& ExitDialog() { return *fmExit; }
    TfmNetwork& ConnectionDialog() { return *fmNetwork; }
    TfmNetworkSetup& NetworkSetupDialog() { return *fmNetworkSetup; }
    TfmInformation& InformationDialog() { return *fmInformation; }
    TfmProcess& ProgressDialog() { return *fmProcess; }
    TfmFactory& FactoryDialog() { return *fmFactory; }
    TfmHidData& FrameTraceWindow() { return *fmHidData; }
    TfmLockPassWord& PanelPasswordDialog() { return *fmLockPassWord; }
    TfmStorePreset& StorePresetDialog() { return *fmStorePreset; }
    TfmRecallPreset& RecallPresetDialog() { return *fmRecallPreset; }
    TfmChannelName& ChannelNameDialog() { return *fmChannelName; }
    TfmChNameList& ChannelNameListDialog() { return *fmChNameList; }
    TfmLockSetup& LockSetupDialog() { return *fmLockSetup; }
    TfmTest& TestToneDialog() { return *fmTest; }
    TfmRs232Code& ChineseCodeDocument() { return *fmRs232Code; }
    TfmRs232CodeEnglish& EnglishCodeDocument() { return *fmRs232CodeEnglish; }
    TfmPeqRst& EqResetDialog() { return *fmPeqRst; }
    TfmLinkSel& LinkSelectionDialog() { return *fmLinkSel; }
    TfmCopy& ChannelCopyDialog() { return *fmCopy; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void BuildDialogs();
    // The preset, channel-name, panel-lock, test-tone dialogs and the control-code documents.
    void BuildDeviceDialogs();
    void ConnectDeviceDialogs();
    void BuildFrame();
    void BuildMenu();
    void BuildTimers();
    void IndexComponents() const;
    void BuildEditors();
    void ConnectPageBar();
    // A page switch makes an open serial link resend its next frame once.
    void ForceResendOnPageSwitch();
    void SelectLanguage(Translator::Language language);
    QTimer* MakeTimer(const char* name, int intervalMs, bool singleShot);

    MainOptions options;
    Translator translator;
    std::unique_ptr<LUnitControl> unitControl;
    std::unique_ptr<MainNetworkSetupHost> networkSetupHost;
    std::unique_ptr<MainDialogHost> dialogHost;
    // The dialogs are children of the window: its QWidget base deletes them, after every member.
    TfmNetwork* fmNetwork = nullptr;
    TfmNetworkSetup* fmNetworkSetup = nullptr;
    TfmInformation* fmInformation = nullptr;
    TfmAbout* fmAbout = nullptr;
    TfmMemo* fmMemo = nullptr;
    TfmHidData* fmHidData = nullptr;
    TfmFactory* fmFactory = nullptr;
    TfmProcess* fmProcess = nullptr;
    TfmLockPassWord* fmLockPassWord = nullptr;
    TfmExit* fmExit = nullptr;
    TfmStorePreset* fmStorePreset = nullptr;
    TfmRecallPreset* fmRecallPreset = nullptr;
    TfmChannelName* fmChannelName = nullptr;
    TfmChNameList* fmChNameList = nullptr;
    TfmLockSetup* fmLockSetup = nullptr;
    TfmTest* fmTest = nullptr;
    TfmRs232Code* fmRs232Code = nullptr;
    TfmRs232CodeEnglish* fmRs232CodeEnglish = nullptr;
    TfmPeqRst* fmPeqRst = nullptr;
    TfmLinkSel* fmLinkSel = nullptr;
    TfmCopy* fmCopy = nullptr;
    // The link dialog as the refresh from the model keeps it in step.
    std::unique_ptr<LinkSelectionPanel> linkPanel;
    // The session reports to its screen and its scan; the destructor ends it first, so its link
    // closes while everything it reports to still exists.
    std::unique_ptr<MainSessionScreen> sessionScreen;
    std::unique_ptr<ConnectionScan> scan;
    std::unique_ptr<DeviceSession> session;
    std::unique_ptr<CurveModels> curves;
    FrameControls frame;
    // The editors reach the window through editorHost, declared first so it outlives them.
    std::unique_ptr<EditorHost> editorHost;
    std::unique_ptr<Editors> editors;
    QTimer* tmStartConnect = nullptr;
    mutable QHash<QString, QObject*> components;  // lower-case object name -> object
    mutable bool indexed = false;

    // Start-up values; see FormCreate.
    int deviceId = 1;
    bool updating = false;
    bool initialising = false;
    bool exitConfirmed = false;
    bool shownOnce = false;
    int currentPage = PageGain;
    int extraHeight = 0;
    std::uint32_t ipAddress = 0;  // first octet in the top byte
};

}  // namespace kt58
