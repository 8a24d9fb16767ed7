#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/Ipv4.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "editors/Editors.h"
#include "editors/pages/PageStyle.h"
#include "link/Commands.h"
#include "link/MachineDevices.h"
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
#include "ui/main/ModelWiring.h"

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
    BuildEditors();
    BuildDialogs();
    BuildDeviceDialogs();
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
    wiring = std::make_unique<ModelWiring>(dialogs, options.sendWatch);
    editorHost = std::make_unique<MainEditorHost>(*this, *wiring);
    editors = std::make_unique<Editors>(*editorHost, frame.pages, frame.pageBar);
    wiring->AttachOverlays(editors->overlays);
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

int TfmMain::GetDeviceId() const { return wiring->GetDeviceId(); }

void TfmMain::SetDeviceId(int id)
{
    // The session keeps the ID; it refuses one out of range.
    if (!session || !session->SetDeviceId(id)) return;
    frame.presetBar.lbShowIdNumber->setText(QStringLiteral("ID : %1").arg(id));
}

void TfmMain::FormCreate()
{
    const QString title = QString::fromLatin1(sd::ProgramTitle.data(), qsizetype(sd::ProgramTitle.size()));
    setWindowTitle(title + QLatin1Char(' ') + QString::fromLatin1(sd::VersionText.data(), qsizetype(sd::VersionText.size())));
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

    unitControl = std::make_unique<LUnitControl>(*wiring);
    LinkSettings link;
    link.tcpPort = options.tcpPort;
    link.hidBackend = options.hidBackend ? options.hidBackend : &MachineHidBackend();
    session = std::make_unique<DeviceSession>(*unitControl, *sessionScreen, *scan, std::make_unique<LinkOpener>(link),
                                              options.sessionTimings);
    wiring->AttachSession(*session, *unitControl);
    SetDeviceId(1);
    scan->SetLinks(*session);
    initialising = true;
    RefreshFromModel();
    initialising = false;

    area.fftBoxes[PageGain]->raise();
    area.paramBoxes[PageGain]->raise();

    tmStartConnect->start();
    editors->overlays.RefreshGainPageCurves();

    // The start-up curves: InA on the Gain page's input view, Out1 on its output view, and each
    // graphic EQ's total.
    curves->PlotAt(CurveModels::GainInputsPlot).DrawSection(0, sd::CurveColours[0]);
    curves->PlotAt(CurveModels::GainOutputsPlot).DrawSection(3, sd::CurveColours[3]);
    for (int i = 0; i < 3; ++i)
        curves->PlotAt(CurveModels::FirstGeqPlot + i).DrawSection(Plot::TotalSlot, sd::CurveColours[std::size_t(i)]);

    // The preset bar shows the address the network candidate uses from the start.
    SetDeviceIp(ParseIpv4(sd::DefaultDeviceAddress).value_or(0));
    editors->levels.ClearLevelMeters();
    indexed = false;  // a look-up made while building saw part of the window
    FormResize();
}

void TfmMain::SendCommand(const LCmd& command, bool append) { wiring->SendCommand(command, append); }

bool TfmMain::IsUpdating() const { return wiring->IsUpdating(); }

void TfmMain::SetUpdating(bool on) { wiring->SetUpdating(on); }

void TfmMain::ForceResendOnPageSwitch()
{
    if (session) session->ForceSerialResend();
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // The exit dialog decides; the window closes only once the user confirmed there.
    if (!exitConfirmed) {
        dialogs.fmExit->ShowModeless();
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
