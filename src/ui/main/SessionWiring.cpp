// The main window as the device session's screen, its dialogs, and the menu actions that start
// device operations.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/Ipv4.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmAbout.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmHidData.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmMemo.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"
#include "ui/dialogs/TfmProcess.h"
#include "session/DeviceSession.h"
#include "ui/main/MainHosts.h"

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {
// How long the exit waits for the goodbye to the device to leave before the link closes.
constexpr int GoodbyeMs = 200;
}  // namespace

void TfmMain::BuildDialogs()
{
    auto translate = [this](const QString& key) { return Translate(key); };
    scanHost = std::make_unique<MainScanHost>(*this);
    networkSetupHost = std::make_unique<MainNetworkSetupHost>(*this);
    fmExit = std::make_unique<TfmExit>(translate, this);
    fmNetwork = std::make_unique<TfmNetwork>(*scanHost, translate, this, options.serialPorts, options.scanTimings);
    fmNetworkSetup = std::make_unique<TfmNetworkSetup>(*networkSetupHost, translate, this);
    fmInformation = std::make_unique<TfmInformation>(translate, this);
    fmAbout = std::make_unique<TfmAbout>(translate, this);
    fmMemo = std::make_unique<TfmMemo>(this);
    fmHidData = std::make_unique<TfmHidData>(this);
    fmFactory = std::make_unique<TfmFactory>(translate, this);
    fmProcess = std::make_unique<TfmProcess>(translate, this);
    fmLockPassWord = std::make_unique<TfmLockPassWord>(translate, this);

    connect(fmExit.get(), &TfmExit::confirmed, this, [this] {
        SendCommand(CM_MCS_CMD(std::uint8_t(deviceId), Code::Disconnect), true);
        exitConfirmed = true;
        if (session && session->HasOpenLink()) QTimer::singleShot(GoodbyeMs, this, &QWidget::close);
        else close();
    });
    connect(fmExit.get(), &TfmExit::cancelled, this, [this] { exitConfirmed = false; });
    connect(fmFactory.get(), &TfmFactory::factoryResetRequested, this, [this] { session->FactoryReset(); });
    connect(fmHidData.get(), &TfmHidData::collectingChanged, this, [this](bool on) { session->SetTraceEnabled(on); });
    connect(fmLockPassWord.get(), &TfmLockPassWord::submitted, this,
            [this](const TfmLockPassWord::Password& password) { session->SubmitPanelPassword(password); });
    connect(fmLockPassWord.get(), &TfmLockPassWord::cancelled, this, [this] { session->CancelPanelPassword(); });
}

// ---- progress, messages, password ----

void TfmMain::SetProgressStatus(const QString& key)
{
    const QString text = key.isEmpty() ? QString() : Translate(key);
    if (!key.isEmpty() && !fmProcess->IsRunning()) fmProcess->Begin(text, fmProcess->Maximum());
    else fmProcess->SetStatusText(text);
}

void TfmMain::SetProgressMaximum(int maximum) { fmProcess->SetMaximum(maximum); }
void TfmMain::SetProgressPosition(int position) { fmProcess->SetPosition(position); }
void TfmMain::ShowProgressModal() { fmProcess->ShowModal(); }
void TfmMain::ShowProgressModeless() { fmProcess->ShowModeless(); }
void TfmMain::CloseProgress() { fmProcess->Close(); }
void TfmMain::HideProgress() { fmProcess->Close(); }

void TfmMain::ShowInformation(const QString& key) { fmInformation->ShowMessage(Translate(key)); }

void TfmMain::PromptPanelPassword() { fmLockPassWord->exec(); }

void TfmMain::ShowPasswordMessage(const QString& text)
{
    QMessageBox::information(fmLockPassWord->isVisible() ? static_cast<QWidget*>(fmLockPassWord.get()) : this,
                             windowTitle(), text);
}

void TfmMain::ResetPanelPasswordEntry() { fmLockPassWord->ResetEntry(); }
void TfmMain::ClosePanelPassword() { fmLockPassWord->done(QDialog::Rejected); }

// ---- model, presets, curves ----

void TfmMain::HideBandReadout() { curves->PlotAt(0).DrawParameter(0, 0, 0, 0, false); }

void TfmMain::ShowStoredPreset(int presetNumber, const NameBytes14& name)
{
    if (auto* number = Find<Label>(QStringLiteral("lbPstNum"))) number->setText(QStringLiteral("U%1").arg(presetNumber, 2, 10, QLatin1Char('0')));
    if (auto* label = Find<Label>(QStringLiteral("lbPstName")))
        label->setText(QString::fromLatin1(reinterpret_cast<const char*>(name.data()), qsizetype(name.size())));
}

// ---- link state on the window ----

void TfmMain::SetLinkControlsEnabled(bool enabled)
{
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"))) link->setEnabled(enabled);
    if (auto* item = Find<QAction>(QStringLiteral("Connected"))) item->setEnabled(enabled);
}

void TfmMain::ShowConnected(const QString& interfaceName)
{
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"))) {
        link->setCaption(Translate(QStringLiteral("SID_ONLINE")));
        link->setDown(true);
    }
    if (auto* item = Find<QAction>(QStringLiteral("Connected"))) item->setText(Translate(QStringLiteral("SID_DISCONNECT")));
    if (auto* label = Find<Label>(QStringLiteral("lbConInterface"))) label->setText(interfaceName);
}

void TfmMain::ShowOffline()
{
    if (auto* item = Find<QAction>(QStringLiteral("Connected"))) item->setText(Translate(QStringLiteral("SID_CONNECT")));
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"))) {
        link->setCaption(Translate(QStringLiteral("SID_OFFLINE")));
        link->setDown(false);
    }
    const QString title = QString::fromLatin1(sd::ProgramTitle.data(), qsizetype(sd::ProgramTitle.size()));
    setWindowTitle(title + QLatin1Char(' ') + QString::fromLatin1(sd::VersionText.data(), qsizetype(sd::VersionText.size())));
    if (auto* label = Find<Label>(QStringLiteral("lbConInterface"))) label->clear();
    SetLinkControlsEnabled(true);
    SetMainFormEnabled(true);
}

void TfmMain::EnableLinkControls()
{
    SetLinkControlsEnabled(true);
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"))) {
        link->setDown(false);
        link->setDown(true);
    }
}

void TfmMain::SetMainFormEnabled(bool enabled)
{
    // The window's contents and menu; its dialogs (the progress window among them) stay usable.
    centralWidget()->setEnabled(enabled);
    menuBar()->setEnabled(enabled);
}

// ---- the connection dialog ----

void TfmMain::ConnectResult(int value) { fmNetwork->ConnectResult(value); }
void TfmMain::ConnectionLinkBroken() { fmNetwork->LinkBroken(); }
bool TfmMain::IsConnectionConnected() const { return fmNetwork->IsConnected(); }
bool TfmMain::IsConnectionDialogVisible() const { return fmNetwork->isVisible(); }

void TfmMain::ShowConnectionDialog()
{
    if (!fmNetwork->isVisible()) fmNetwork->exec();
}

void TfmMain::HideConnectionDialog() { fmNetwork->hide(); }
void TfmMain::ResetScanBar() { fmNetwork->SetScanPosition(0); }

// ---- files, trace and errors ----

void TfmMain::PromptSaveUnitFile()
{
    const QString chosen = ChooseSaveFile(Translate(QStringLiteral("SID_UPLOAD")), QStringLiteral("*.unt"));
    if (chosen.isEmpty()) return;
    QString error;
    if (!UnitFile::Save(UnitFile::SavePath(chosen), *unitControl, &error)) fmInformation->ShowMessage(error);
}

void TfmMain::ShowLinkTrace(const std::string& line) { fmHidData->AppendLine(QString::fromStdString(line)); }

void TfmMain::ShowLinkError(const std::string& text)
{
    // Shown without waiting: the link goes on reading while the user reads the message.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), QString::fromStdString(text), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// ---- device addresses ----

void TfmMain::SetDeviceIp(std::uint32_t address)
{
    ipAddress = address;
    const QString text = QString::fromStdString(FormatIpv4(address));
    session->Opener().Settings().deviceAddress = text;
    if (auto* label = Find<Label>(QStringLiteral("lbShowIp"))) label->setText(QStringLiteral("IP : ") + text);
}

// ---- menu actions ----

void TfmMain::rzbMenuLinkClick()
{
    SetLinkControlsEnabled(false);
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"))) link->setDown(false);
    auto* connectItem = Find<QAction>(QStringLiteral("Connected"));
    if (session->IsConnected()) {
        SendCommand(CM_MCS_CMD(std::uint8_t(deviceId), Code::Disconnect), true);
        if (connectItem) connectItem->setText(Translate(QStringLiteral("SID_CONNECT")));
        session->StartDelayedDisconnect();
        return;
    }
    fmNetwork->btnOKClick();
    if (connectItem) connectItem->setText(Translate(QStringLiteral("SID_DISCONNECT")));
    fmNetwork->exec();
}

QString TfmMain::ChooseOpenFile(const QString& caption, const QString& filter)
{
    if (openFileChooser) return openFileChooser(caption, filter);
    return QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void TfmMain::OpenClick()
{
    SetUpdating(true);
    OpenPresetFile();
    SetUpdating(false);
    for (int channel = 0; channel < 9; ++channel)
        if (auto* view = Find<QWidget>(QStringLiteral("fftDraw") + QString::fromStdString(ChannelSuffix(channel)))) view->update();
}

void TfmMain::OpenPresetFile()
{
    const QString path = ChooseOpenFile(Translate(QStringLiteral("SID_OPEN")), QStringLiteral("*.prs"));
    if (path.isEmpty()) return;
    DeselectPeqBands();
    FileError error = FileError::None;
    const std::optional<PresetFile::Body> body = PresetFile::Read(path, &error);
    if (!body) {
        ShowInformation(QStringLiteral("SID_INFO_ERROR_FILE"));
        return;
    }
    session->SendPresetFile(*body);
    updating = true;
    RefreshFromModel();
    updating = false;
}

void TfmMain::UploadClick() { session->UploadUnit(); }
void TfmMain::DownloadClick() { DownloadUnitFile(); }

void TfmMain::DownloadUnitFile()
{
    if (!session->IsOnline()) {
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
    if (session->IsOnline()) fmFactory->exec();
    else ShowInformation(QStringLiteral("SID_INFO_CON_FIRST"));
}

void TfmMain::NetworkSetupClick()
{
    auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink"));
    fmNetworkSetup->SetLinkUp(link && link->caption() == Translate(QStringLiteral("SID_ONLINE")));
    fmNetworkSetup->exec();
}

void TfmMain::AboutClick() { fmAbout->exec(); }
void TfmMain::MemoShowClick() { fmMemo->show(); }
void TfmMain::HidDataClick() { fmHidData->show(); }

}  // namespace kt58
