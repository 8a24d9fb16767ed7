#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/Ipv4.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "editors/Editors.h"
#include "editors/pages/PageStyle.h"
#include "link/Commands.h"
#include "link/HidapiBackend.h"
#include "model/LUnitControl.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"
#include "session/LinkOpener.h"
#include "ui/dialogs/DialogStacking.h"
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
#include "ui/dialogs/TfmTest.h"
#include "ui/main/LinkDialogPanel.h"
#include "ui/main/MainDialogHost.h"
#include "ui/main/MainEditorHost.h"
#include "ui/main/MainFrame.h"
#include "ui/main/MainNetworkSetupHost.h"
#include "ui/main/MainSessionScreen.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace kt58 {

namespace sd = SharedDefinitions;

TfmMain::TfmMain(MainOptions options_) : options(std::move(options_))
{
    setObjectName(QStringLiteral("fmMain"));
    pages::InstallWindowLook();
    InstallDialogStacking();
    BuildFrame();
    BuildMenu();
    BuildTimers();
    BuildDialogs();
    BuildDeviceDialogs();
    BuildEditors();
    ConnectPageBar();
    ConnectDeviceDialogs();
    FormCreate();
}

// The link closes first, while the screen, the scan and the model it reports to still exist; the
// dialogs go last, with the QWidget base.
TfmMain::~TfmMain()
{
    session.reset();
}

void TfmMain::BuildFrame()
{
    frame.formScroll = new QScrollArea(this);
    frame.formScroll->setObjectName(QStringLiteral("FormScroll"));
    frame.formScroll->setWidgetResizable(false);
    frame.formScroll->setFrameShape(QFrame::NoFrame);
    frame.formClient = BuildMainFrame(frame);
    frame.formScroll->setWidget(frame.formClient);
    setCentralWidget(frame.formScroll);
}

QTimer* TfmMain::MakeTimer(const char* name, int intervalMs, bool singleShot)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

void TfmMain::BuildTimers()
{
    // The one-shot timers carry steps that must not run inside a reply handler; a single-shot
    // QTimer stops itself before its handler runs, so each start gives exactly one run.
    tmStartConnect = MakeTimer("tmStartConnect", 300, true);
    connect(tmStartConnect, &QTimer::timeout, this, &TfmMain::rzbMenuLinkClick);
}

void TfmMain::BuildEditors()
{
    editorHost = std::make_unique<MainEditorHost>(*this);
    editors = std::make_unique<Editors>(*editorHost, frame.pages, frame.pageBar);
    connect(frame.pages.matrix.pbMatrix, &PaintBox::paint, this,
            [this](QPainter& painter) { editors->matrix.PaintMatrixRouting(painter); });
}

void TfmMain::IndexComponents() const
{
    components.clear();
    const auto all = findChildren<QObject*>();
    for (QObject* object : all) {
        const QString name = object->objectName();
        if (!name.isEmpty()) components.insert(name.toLower(), object);
    }
    // The editors own their redraw timers.
    if (editors)
        for (QTimer* timer : editors->Timers()) components.insert(timer->objectName().toLower(), timer);
    indexed = true;
}

QObject* TfmMain::FindComponent(const QString& name) const
{
    // Indexed at the first look-up, when the window and its dialogs exist.
    if (!indexed) IndexComponents();
    return components.value(name.toLower(), nullptr);
}

QString TfmMain::Translate(const QString& key) const { return translator.Translate(key); }

void TfmMain::SetDeviceId(int id)
{
    if (id < 1 || id > 254) return;
    deviceId = id;
    if (session) session->SetDeviceId(id);
    frame.presetBar.lbShowIdNumber->setText(QStringLiteral("ID : %1").arg(id));
}

void TfmMain::FormCreate()
{
    const QString title = QString::fromLatin1(sd::ProgramTitle.data(), qsizetype(sd::ProgramTitle.size()));
    setWindowTitle(title + QLatin1Char(' ') + QString::fromLatin1(sd::VersionText.data(), qsizetype(sd::VersionText.size())));
    SetDeviceId(1);
    editors->curveEdit.dragMarker = -1;
    currentPage = PageGain;

    // Only the Gain page is shown, with InA's curve box left behind it.
    // The page boxes alone: the group boxes inside them keep their own visibility.
    const pages::PageAreaControls& area = frame.pages;
    for (int page = 0; page < PageCount; ++page) {
        area.fftBoxes[std::size_t(page)]->setVisible(false);
        area.paramBoxes[std::size_t(page)]->setVisible(false);
    }
    for (GroupBox* box : {area.fftBoxes[0], area.fftBoxes[PageGain], area.paramBoxes[PageGain]}) box->setVisible(true);

    ResizeForm(DesignWidth, DesignHeight);
    extraHeight = 0;

    std::array<PlotView*, CurveModels::PlotCount> views{};
    for (int i = 0; i < CurveModels::PlotCount; ++i) views[std::size_t(i)] = PlotViewOf(frame, i);
    curves = std::make_unique<CurveModels>(views);
    for (int i = 0; i < CurveModels::PlotCount; ++i) curves->PlotAt(i).SetPhaseMode(0);

    translator.Select(Translator::Language::English);
    SelectLanguage(Translator::Language::English);

    editors->dynamics.PutStartupShapes();

    unitControl = std::make_unique<LUnitControl>(*this);
    LinkSettings link;
    link.tcpPort = options.tcpPort;
    link.hidBackend = options.hidBackend ? options.hidBackend : &HidapiBackend::Instance();
    session = std::make_unique<DeviceSession>(*unitControl, *sessionScreen, *scan, std::make_unique<LinkOpener>(link),
                                              options.sessionTimings);
    session->SetDeviceId(deviceId);
    scan->SetLinks(*session);
    initialising = true;
    RefreshFromModel();
    initialising = false;

    area.fftBoxes[PageGain]->raise();
    area.paramBoxes[PageGain]->raise();

    tmStartConnect->start();
    RefreshGainPageCurves();

    // The start-up curves: InA on the Gain page's input view, Out1 on its output view, and each
    // graphic EQ's total.
    curves->PlotAt(CurveModels::GainInputsPlot).DrawSection(0, sd::CurveColours[0]);
    curves->PlotAt(CurveModels::GainOutputsPlot).DrawSection(3, sd::CurveColours[3]);
    for (int i = 0; i < 3; ++i)
        curves->PlotAt(CurveModels::FirstGeqPlot + i).DrawSection(Plot::TotalSlot, sd::CurveColours[std::size_t(i)]);

    // The preset bar shows the address the network candidate uses from the start.
    SetDeviceIp(ParseIpv4(sd::DefaultDeviceAddress).value_or(0));
    ClearLevelMeters();
    indexed = false;  // a look-up made while building saw part of the window
    FormResize();
}

void TfmMain::SendCommand(const LCmd& command, bool append)
{
    // Without an open link the session drops the command.
    if (session) session->SendCommand(command, append);
}

void TfmMain::ForceResendOnPageSwitch()
{
    if (session) session->ForceSerialResend();
}

void TfmMain::MarkCurveChanged(int channel) { editors->overlays.MarkCurveChanged(channel); }

void TfmMain::RefreshFromModel() { RefreshFromModel(*unitControl); }

void TfmMain::RefreshFromModel(const LUnitControl& model) { ModelRefresh(RefreshContext(), model).Run(); }

ModelRefresh::Context TfmMain::RefreshContext()
{
    ModelRefresh::Context context{*editorHost, frame, *editors};
    // The preset the device reported as current in the last handshake or preset operation.
    context.currentPreset = session ? session->CurrentPreset() : 0;
    context.initialising = initialising;
    context.testSignalDialog = fmTest;
    context.linkDialog = linkPanel.get();
    return context;
}

void TfmMain::RefreshChannelOverlays(int page) { editors->overlays.RefreshChannelOverlays(page); }
void TfmMain::RefreshGainPageCurves() { editors->overlays.RefreshGainPageCurves(); }
void TfmMain::ClearLevelMeters() { editors->levels.ClearLevelMeters(); }
void TfmMain::OnLevelReply(const BSTM& payload) { editors->levels.OnLevelReply(payload); }
void TfmMain::DeselectPeqBands() { editors->peq.DeselectPeqBands(); }
void TfmMain::SelectFirstPeqBands() { editors->peq.SelectFirstPeqBands(); }
void TfmMain::ResetPeqChannel(int channel) { editors->peq.ResetPeqChannel(channel); }
void TfmMain::ResetGeqChannel(int code) { editors->geq.ResetGeqChannel(code); }
void TfmMain::RefreshLinkedOverlays(int channel, bool visible) { editors->overlays.RefreshLinkedOverlays(channel, visible); }
CurveEdit& TfmMain::curveEdit() { return editors->curveEdit; }
void TfmMain::DrawCompCurve(int channel) { editors->dynamics.DrawCompCurve(channel); }
void TfmMain::DrawLimitCurve(int channel) { editors->dynamics.DrawLimitCurve(channel); }
void TfmMain::rzbUnit0Click(QObject* sender) { editors->delay.rzbUnit0Click(sender); }
void TfmMain::UpdateDelayLine(int channel) { editors->delay.UpdateDelayLine(channel); }
std::uint16_t TfmMain::GetLinkMask(int channel) const { return editors->links.GetLinkMask(channel); }
std::uint16_t TfmMain::FindLinkGroup(int channel) const { return editors->links.FindLinkGroup(channel); }
void TfmMain::SetChannelLink(int channel, std::uint16_t mask) { editors->links.SetChannelLink(channel, mask); }
void TfmMain::CopyChannel(int source, int destination, bool refresh) { editors->links.CopyChannel(source, destination, refresh); }
void TfmMain::ResyncAfterLink() { editors->links.ResyncAfterLink(); }
void TfmMain::SetLinkCaption(int head, int member) { editors->links.SetLinkCaption(head, member); }

std::array<std::uint8_t, 8> TfmMain::GetChannelName(int channel) const { return editors->matrix.GetChannelName(channel); }

void TfmMain::SetChannelName(int channel, const std::array<std::uint8_t, 8>& name)
{
    editors->matrix.SetChannelName(channel, name);
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // The exit dialog decides; the window closes only once the user confirmed there.
    if (!exitConfirmed) {
        fmExit->ShowModeless();
        event->ignore();
        return;
    }
    event->accept();
}

void TfmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfmMain::ResizeForm(int width, int height)
{
    if (QLayout* frame = layout()) frame->activate();
    const QSize decoration = size() - frame.formScroll->size();
    resize(QSize(width - FrameExtraWidth, height - FrameExtraHeight) + decoration);
}

void TfmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The menu bar's real height is known only now; keep the design size on the first show.
    if (!shownOnce) {
        shownOnce = true;
        ResizeForm(DesignWidth, DesignHeight);
    }
}

int TfmMain::FormWidth() const { return frame.formScroll->width() + FrameExtraWidth; }
int TfmMain::FormHeight() const { return frame.formScroll->height() + FrameExtraHeight; }

}  // namespace kt58
