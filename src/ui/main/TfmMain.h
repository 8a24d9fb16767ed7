#pragma once

#include "editors/pages/PageIndex.h"
#include "link/LCmd.h"
#include "ui/main/FrameControls.h"
#include "ui/main/MainDialogs.h"
#include "ui/main/MainOptions.h"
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
class ModelWiring;

// The main window: it owns the parameter model, the 14 curve models, the typed page controls,
// the page editors, the dialogs and the device session, and wires them to each other; the
// model, the editors and the dialogs then reach one another and the session directly. Page logic
// lives in the editors; this class keeps the window's frame: start-up, page bar, menu, timers,
// language, layout and the order of the refresh from the model. GUI thread only.
class TfmMain : public QMainWindow {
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

    // The one send entry: the command goes to the device session, framed; dropped without an
    // open link.
    void SendCommand(const LCmd& command, bool append);
    // Raised while the program itself writes controls: value handlers return at once and the
    // model's setters store without sending.
    bool IsUpdating() const;
    void SetUpdating(bool on);
    int GetDeviceId() const;

    // The device: the link, its state and every device operation.
    DeviceSession& Session() { return *session; }
    const DeviceSession& Session() const { return *session; }
    // The device's IPv4 address (first octet in the top byte), the network candidate.
    std::uint32_t GetDeviceIp() const { return ipAddress; }
    void SetDeviceIp(std::uint32_t address);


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
    void SetDeviceId(int id);

    // Page bar and block-diagram labels.
    void rzbMenuInAClick(QObject* sender);
    void lbMatrixHpLpInAClick(QObject* sender);
    void lbMatrixDelayInAClick(QObject* sender);
    void lbMatrixCompOut1Click(QObject* sender);
    // A channel-name label of the Matrix page: the channel name dialog for its channel.
    void lbMatrixChNameInAClick(QObject* sender);

    // What a refresh shows besides the pages: the preset the device reports as current
    // (0 = F00, 1..20 = U01..U20) and the dialogs it keeps in step (null: left alone).
    struct RefreshScope {
        int currentPreset = 0;
        QWidget* testSignalDialog = nullptr;
        LinkSelectionPanel* linkDialog = nullptr;
    };
    // Every control of every page, the dialogs that exist and all curves from the model (the
    // window's own without an argument). Sends nothing; leaves the updating flag lowered.
    void RefreshFromModel();
    void RefreshFromModel(const LUnitControl& model, const RefreshScope& scope);
    RefreshScope DefaultRefreshScope() const;

    // Menu.
    void ChineseSimplifiedClick();
    void EnglishClick();
    void ExitClick();
    void SaveClick();
    // Asks for a file to write; tests answer instead of a file dialog.
    QString ChooseSaveFile(const QString& caption, const QString& filter);
    std::function<QString(const QString& caption, const QString& filter)> saveFileChooser;
    void rzbMenuLinkClick();
    void ConnectedClick() { rzbMenuLinkClick(); }
    void OpenClick();
    void UploadClick();
    void DownloadClick();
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
    // The page editors and the dialogs, for the code that reaches them.
    Editors& PageEditors() { return *editors; }
    const MainDialogs& Dialogs() const { return dialogs; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The information window with the text of a language key, shown modally.
    void ShowInformation(const QString& key);
    // The workers of File/Save, File/Open and File/Download.
    void SavePresetFile();
    void OpenPresetFile();
    void DownloadUnitFile();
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
    // One channel's controls on every page, in the refresh's order.
    void ShowChannel(const LUnitControl& model, const RefreshScope& scope, int channel);
    void ConnectPageBar();
    // A page switch makes an open serial link resend its next frame once.
    void ForceResendOnPageSwitch();
    void SelectLanguage(Translator::Language language);
    QTimer* MakeTimer(const char* name, int intervalMs, bool singleShot);

    MainOptions options;
    Translator translator;
    // The model's sends, the updating flag and the curve and preset-name notifications; declared
    // before everything that reaches it.
    std::unique_ptr<ModelWiring> wiring;
    std::unique_ptr<LUnitControl> unitControl;
    std::unique_ptr<MainNetworkSetupHost> networkSetupHost;
    std::unique_ptr<MainDialogHost> dialogHost;
    // The dialogs are children of the window: its QWidget base deletes them, after every member.
    MainDialogs dialogs;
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
    bool initialising = false;
    bool exitConfirmed = false;
    bool shownOnce = false;
    int currentPage = PageGain;
    int extraHeight = 0;
    std::uint32_t ipAddress = 0;  // first octet in the top byte
};

}  // namespace kt58
