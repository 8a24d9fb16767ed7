// The main window's dialogs, the device session's wiring, and the menu actions that start device
// operations.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/Ipv4.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"
#include "platform/BitmapButton.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/Label.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmMemo.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"
#include "ui/dialogs/TfmPeqRst.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/main/MainNetworkSetupHost.h"
#include "editors/Editors.h"
#include "ui/main/MainSessionScreen.h"

#include <QAction>
#include <QFileDialog>

namespace kt58 {

namespace {
// The open link's reply time-out after File/Open: the preset file's end of bulk goes out with a
// 50000 ms wait, which must not hold every resend of a lost one.
constexpr std::uint32_t AfterOpenTimeoutMs = 5000;
}  // namespace

// The hosts and the scan are made before the dialogs that take them by reference. TfmNetwork gets
// *scan and TfmNetworkSetup gets *networkSetupHost, so either dialog built earlier would
// dereference an empty pointer.
void TfmMain::BuildDialogs()
{
    // The lambda keeps only this, so each dialog looks up its texts through the window's
    // translator when it asks, in whatever language is selected then.
    auto translate = [this](const QString& key) { return Translate(key); };
    networkSetupHost = std::make_unique<MainNetworkSetupHost>(*this);
    sessionScreen = std::make_unique<MainSessionScreen>(*this, dialogs, *editors);
    // The scan's link steps are the session's, set once the session exists.
    scan = std::make_unique<ConnectionScan>(options.serialPorts, options.scanTimings);
    dialogs.fmExit = new TfmExit(translate, this);
    dialogs.fmNetwork = new TfmNetwork(*scan, translate, this);
    dialogs.fmNetworkSetup = new TfmNetworkSetup(*networkSetupHost, translate, this);
    dialogs.fmInformation = new TfmInformation(translate, this);
    dialogs.fmAbout = new TfmAbout(translate, this);
    dialogs.fmMemo = new TfmMemo(this);
    dialogs.fmHidData = new TfmHidData(this);
    dialogs.fmFactory = new TfmFactory(translate, this);
    dialogs.fmProcess = new TfmProcess(translate, this);
    dialogs.fmLockPassWord = new TfmLockPassWord(translate, this);
    dialogs.fmPeqRst = new TfmPeqRst(translate, this);

    connect(dialogs.fmNetwork, &TfmNetwork::setupRequested, this, &TfmMain::NetworkSetupClick);
    // rzbMenuLinkClick disables the link button and the Connect item before it shows this dialog;
    // choosing to work offline gives them back.
    connect(dialogs.fmNetwork, &TfmNetwork::offlineChosen, this, [this] { SetLinkControlsEnabled(true); });
    connect(scan.get(), &ConnectionScan::progressCloseRequested, dialogs.fmProcess, &TfmProcess::Close);
    // Deliberately later than at once: the window, and with it the link, closes once the goodbye
    // (0x11) has been written to the device, or after a bounded wait when it cannot be. Closed at
    // once, a goodbye queued behind a frame in flight would never leave.
    connect(dialogs.fmExit, &TfmExit::confirmed, this, [this] {
        // The flag is set before the goodbye, so the close() run from the callback passes
        // closeEvent instead of opening the exit dialog again.
        exitConfirmed = true;
        session->SayGoodbye([this] { close(); });
    });
    // Lowered again, so a later close asks once more.
    connect(dialogs.fmExit, &TfmExit::cancelled, this, [this] { exitConfirmed = false; });
    connect(dialogs.fmFactory, &TfmFactory::factoryResetRequested, this, [this] { session->FactoryReset(); });
    connect(dialogs.fmHidData, &TfmHidData::collectingChanged, this, [this](bool on) { session->SetTraceEnabled(on); });
    connect(dialogs.fmLockPassWord, &TfmLockPassWord::submitted, this,
            [this](const TfmLockPassWord::Password& password) { session->SubmitPanelPassword(password); });
    connect(dialogs.fmLockPassWord, &TfmLockPassWord::cancelled, this, [this] { session->CancelPanelPassword(); });
    connect(dialogs.fmPeqRst, &TfmPeqRst::peqResetRequested, this, [this](int channel) { editors->peq.ResetPeqChannel(channel); });
    connect(dialogs.fmPeqRst, &TfmPeqRst::geqResetRequested, this, [this](int code) { editors->geq.ResetGeqChannel(code); });
}

void TfmMain::ShowInformation(const QString& key) { dialogs.fmInformation->ShowMessage(Translate(key)); }

void TfmMain::SetLinkControlsEnabled(bool enabled)
{
    frame.pageBar.rzbMenuLink->setEnabled(enabled);
    frame.menu.connected->setEnabled(enabled);
}

// ---- device addresses ----

void TfmMain::SetDeviceIp(std::uint32_t address)
{
    // The address is stored, written as text into the opener's settings for the next link to use,
    // and shown on the preset bar.
    ipAddress = address;
    const QString text = QString::fromStdString(FormatIpv4(address));
    session->Opener().Settings().deviceAddress = text;
    frame.presetBar.lbShowIp->setText(QStringLiteral("IP : ") + text);
}

// ---- menu actions ----

void TfmMain::rzbMenuLinkClick()
{
    // Both branches start with the link controls disabled; this method does not enable them again.
    SetLinkControlsEnabled(false);
    frame.pageBar.rzbMenuLink->setDown(false);
    QAction* connectItem = frame.menu.connected;
    if (session->IsConnected()) {
        // The disconnect command for the current device ID is queued before the delayed disconnect
        // starts.
        SendCommand(CM_MCS_CMD(std::uint8_t(GetDeviceId()), Code::Disconnect), true);
        connectItem->setText(Translate(QStringLiteral("SID_CONNECT")));
        session->StartDelayedDisconnect();
        return;
    }
    // The Connect item's caption is changed before exec, because exec blocks until the network
    // dialog closes.
    dialogs.fmNetwork->btnOKClick();
    connectItem->setText(Translate(QStringLiteral("SID_DISCONNECT")));
    dialogs.fmNetwork->exec();
}

QString TfmMain::ChooseOpenFile(const QString& caption, const QString& filter)
{
    // Tests set openFileChooser to answer without a dialog. An empty result means nothing was
    // chosen, and every caller returns on it.
    if (openFileChooser) return openFileChooser(caption, filter);
    return QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void TfmMain::OpenClick()
{
    // With the flag raised, the handlers of controls written while the file is read and shown send
    // nothing. OpenPresetFile raises and lowers the flag itself around its refresh.
    SetUpdating(true);
    OpenPresetFile();
    SetUpdating(false);
    // The nine channel views are repainted once the flag is down.
    for (int channel = 0; channel < 9; ++channel)
        frame.pages.channels[std::size_t(channel)].fftDraw->update();
    // This runs even when the open was refused, cancelled or failed, so every File/Open leaves the
    // reply time-out at AfterOpenTimeoutMs.
    session->SetReplyTimeout(AfterOpenTimeoutMs);
}

void TfmMain::OpenPresetFile()
{
    // Online, a file is only sent once the connect read has ended and nothing else runs.
    if (session->IsOnline() && !session->CanStartOperation()) {
        ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    const QString path = ChooseOpenFile(Translate(QStringLiteral("SID_OPEN")), QStringLiteral("*.prs"));
    // An empty path means the chooser was cancelled; nothing has changed yet.
    if (path.isEmpty()) return;
    editors->peq.DeselectPeqBands();
    FileError error = FileError::None;
    const std::optional<PresetFile::Body> body = PresetFile::Read(path, &error);
    if (!body) {
        ShowInformation(QStringLiteral("SID_INFO_ERROR_FILE"));
        return;
    }
    // A false return is reported with the same connect-first message as a busy link.
    if (!session->SendPresetFile(*body)) {
        ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    // The window shows the model again only after the session accepted the body.
    SetUpdating(true);
    RefreshFromModel();
    SetUpdating(false);
}

void TfmMain::UploadClick() { session->UploadUnit(); }
void TfmMain::DownloadClick() { DownloadUnitFile(); }

void TfmMain::DownloadUnitFile()
{
    // Unlike File/Open, a download needs an operation to be startable whether or not the link is
    // online.
    if (!session->CanStartOperation()) {
        ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
        return;
    }
    const QString path = ChooseOpenFile(Translate(QStringLiteral("SID_DOWNLOAD")), QStringLiteral("*.unt"));
    if (path.isEmpty()) return;
    FileError error = FileError::None;
    const std::optional<UnitFile::Contents> contents = UnitFile::Read(path, &error);
    if (!contents) {
        ShowInformation(QStringLiteral("SID_INFO_ERROR_DOWNLAOD"));
        return;
    }
    session->DownloadUnitFile(*contents);
}

void TfmMain::FactoryDefaultClick()
{
    // The factory dialog's confirmation reaches session->FactoryReset through the connection made
    // in BuildDialogs.
    if (session->CanStartOperation()) dialogs.fmFactory->exec();
    else ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
}

void TfmMain::NetworkSetupClick()
{
    // The link counts as up when the link button's caption equals the translated online text, so
    // the test follows the language selected at the time.
    dialogs.fmNetworkSetup->SetLinkUp(frame.pageBar.rzbMenuLink->caption() == Translate(QStringLiteral("SID_ONLINE")));
    dialogs.fmNetworkSetup->exec();
}

void TfmMain::AboutClick() { dialogs.fmAbout->exec(); }
// The memo and HID-data windows open modeless with show, so the main window stays usable; About
// opens modally with exec.
void TfmMain::MemoShowClick() { dialogs.fmMemo->show(); }
void TfmMain::HidDataClick() { dialogs.fmHidData->show(); }

}  // namespace kt58
