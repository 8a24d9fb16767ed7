#pragma once

#include "link/LCmd.h"
#include "model/ModelHost.h"
#include "ui/main/MainOptions.h"
#include "ui/main/Translator.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;
class QScrollArea;
class QTimer;

namespace kt58 {

class BitmapButton;
class ConnectionScan;
class CurveModels;
class GroupBox;
class LinkSelectionPanel;
class LUnitControl;
class LCmd;
class DeviceSession;
class MainNetworkSetupHost;
class MainSessionScreen;
class TfmAbout;
class TfmExit;
class TfmFactory;
class TfmHidData;
class TfmInformation;
class TfmLockPassWord;
class TfmMemo;
class TfmNetwork;
class TfmNetworkSetup;
class TfmProcess;

// The main window: it owns the parameter model, the 14 curve models and the pages, and routes
// between them under the names the rest of the program calls (SendCommand, Translate,
// ApplyLanguage, RefreshFromModel, ...). Page logic lives in the editors; this class keeps the
// window's frame: start-up, page bar, menu, timers, language and layout. GUI thread only.
class TfmMain : public QMainWindow, public ModelHost {
public:
    // Page numbers, also the Tags of the page buttons.
    enum Page : int { PageComp = 9, PageDelay = 10, PageGain = 11, PageMatrix = 12, PageGate = 13,
                      PageLimit = 14, PageGeq = 15, PageCount = 16 };

    // The design size of the window (outer size of the original form).
    static constexpr int DesignWidth = 1125;
    static constexpr int DesignHeight = 727;
    // What the original form's frame, caption and menu took from its outer size: the client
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

    // The control of that name, letter case ignored; nullptr when there is none.
    QObject* FindComponent(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const
    {
        return qobject_cast<T*>(FindComponent(name));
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

    // Curve bookkeeping shared with the editors.
    void RefreshChannelOverlays(int page);
    void RefreshGainPageCurves();
    void ClearLevelMeters();

    // Every control of every page, the dialogs that exist and all curves from the model (the
    // window's own without an argument). Sends nothing; leaves the updating flag lowered.
    void RefreshFromModel();
    void RefreshFromModel(const LUnitControl& model);
    // The preset the device reports as current (0 = F00, 1..20 = U01..U20), shown by the refresh.
    void SetCurrentPreset(int preset) { currentPreset = preset; }
    // Dialogs the refresh keeps in step with the model once they exist; null until then. The
    // test-signal dialog is reached through its controls' names.
    void SetTestSignalDialog(QWidget* dialog) { fmTest = dialog; }
    void SetLinkSelectionDialog(LinkSelectionPanel* dialog) { fmLinkSel = dialog; }

    // Band selection of the channel pages and the band panel (sliders and their fields).
    void DeselectPeqBands();
    void SelectFirstPeqBands();
    void ShowPeqBandParams(int channel, bool enabled, double freq, double gain, double q);
    // A channel's band sections and markers from its band table, then its total.
    void DrawPeqCurve(int channel);
    // The Comp and Limit pages' charts from an output's controls; the page then shows it.
    void DrawCompCurve(int channel);
    void DrawLimitCurve(int channel);
    // The Matrix page's routing lines from the model's routing masks, onto pbMatrix.
    void PaintMatrixRouting(QPainter& painter);
    // Click action of the delay-unit buttons (the sender's Tag is the unit).
    void rzbUnit0Click(QObject* sender);
    // A channel's name: 8 single-byte characters, NUL-padded.
    std::array<std::uint8_t, 8> GetChannelName(int channel) const;
    void SetChannelName(int channel, const std::array<std::uint8_t, 8>& name);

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
    // Asks for a file to read; tests answer instead of a file dialog.
    QString ChooseOpenFile(const QString& caption, const QString& filter);
    std::function<QString(const QString& caption, const QString& filter)> openFileChooser;

    // Window layout for the form's outer size (Width, Height as the original form had them).
    void FormResize();
    void UpdateDelayLine(int channel);
    int FormWidth() const;
    int FormHeight() const;
    // Resizes the window to a form size (the original outer size).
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The refresh from the model, split into its own files, works on these fields as a member
    // routine would.
    friend class ModelRefresh;

    void FormCreate();
    void BuildDialogs();
    void BuildFrame();
    void BuildMenu();
    void BuildTimers();
    void IndexComponents();
    void ConnectPageBar();
    // A page switch makes an open serial link resend its next frame once.
    void ForceResendOnPageSwitch();
    void SelectLanguage(Translator::Language language);
    QTimer* MakeTimer(const char* name, int intervalMs, bool singleShot);

    MainOptions options;
    Translator translator;
    std::unique_ptr<LUnitControl> unitControl;
    std::unique_ptr<MainNetworkSetupHost> networkSetupHost;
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
    // The session reports to its screen and its scan; the destructor ends it first, so its link
    // closes while everything it reports to still exists.
    std::unique_ptr<MainSessionScreen> sessionScreen;
    std::unique_ptr<ConnectionScan> scan;
    std::unique_ptr<DeviceSession> session;
    std::unique_ptr<CurveModels> curves;
    QScrollArea* scroll = nullptr;
    QWidget* canvas = nullptr;
    QHash<QString, QObject*> components;  // lower-case object name -> control

    // Start-up values as the original form had them; see FormCreate.
    int deviceId = 1;
    bool updating = false;
    bool initialising = false;
    bool exitConfirmed = false;
    bool shownOnce = false;
    int currentPage = PageGain;
    int dragMarker = -1;
    int gateChannel = 0;
    int compChannel = 3;
    int limitChannel = 3;
    int extraHeight = 0;
    std::uint32_t ipAddress = 0;  // first octet in the top byte
    // Channels whose totals changed since each page last copied them: entries 0..8 the channel
    // pages, 9 and 10 the Gain page's input and output views; bit k is ChannelIndex k.
    std::array<std::uint32_t, 11> overlayDirty{};
    int currentPreset = 0;
    QPointer<QWidget> fmTest;
    LinkSelectionPanel* fmLinkSel = nullptr;  // not owned; the dialog clears it when it goes
};

}  // namespace kt58
