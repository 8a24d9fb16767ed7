#include "ui/main/TfmMain.h"

#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "common/Ipv4.h"
#include "link/Commands.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/TransferChart.h"
#include "link/HidapiBackend.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"
#include "session/LinkOpener.h"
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
#include "ui/main/MainFrame.h"
#include "ui/main/MainNetworkSetupHost.h"
#include "ui/main/MainSessionScreen.h"
#include "ui/main/pages/PageBuilders.h"
#include "ui/main/pages/PageStyle.h"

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
    setStyleSheet(pages::StyleSheet());
    BuildFrame();
    BuildMenu();
    BuildTimers();
    IndexComponents();
    BuildDialogs();
    ConnectPageBar();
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
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("FormScroll"));
    scroll->setWidgetResizable(false);
    scroll->setFrameShape(QFrame::NoFrame);
    canvas = BuildMainFrame();
    scroll->setWidget(canvas);
    setCentralWidget(scroll);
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
    // QTimer stops itself before its handler runs, as the original handlers did first.
    QTimer* startConnect = MakeTimer("tmStartConnect", 300, true);
    connect(startConnect, &QTimer::timeout, this, &TfmMain::rzbMenuLinkClick);
    // The editors' 1 ms redraw timers; their handlers arrive with the editors.
    for (const char* name : {"tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve", "tmCompDisp", "tmLimitDisp"})
        MakeTimer(name, 1, true);
}

void TfmMain::IndexComponents()
{
    components.clear();
    const auto all = findChildren<QObject*>();
    for (QObject* object : all) {
        const QString name = object->objectName();
        if (!name.isEmpty()) components.insert(name.toLower(), object);
    }
}

QObject* TfmMain::FindComponent(const QString& name) const
{
    return components.value(name.toLower(), nullptr);
}

QString TfmMain::Translate(const QString& key) const { return translator.Translate(key); }

void TfmMain::SetDeviceId(int id)
{
    if (id < 1 || id > 254) return;
    deviceId = id;
    if (session) session->SetDeviceId(id);
    if (auto* label = Find<Label>(QStringLiteral("lbShowIdNumber"))) label->setText(QStringLiteral("ID : %1").arg(id));
}

void TfmMain::FormCreate()
{
    const QString title = QString::fromLatin1(sd::ProgramTitle.data(), qsizetype(sd::ProgramTitle.size()));
    setWindowTitle(title + QLatin1Char(' ') + QString::fromLatin1(sd::VersionText.data(), qsizetype(sd::VersionText.size())));
    SetDeviceId(1);
    dragMarker = -1;
    currentPage = PageGain;
    gateChannel = 0;
    compChannel = 3;
    limitChannel = 3;

    // Only the Gain page is shown (InA's curve box lies behind it, as on the original form).
    // The page boxes alone: the group boxes inside them keep their own visibility.
    for (int page = 0; page < PageCount; ++page)
        for (const char* stem : {"rzgFft", "rzgParam"})
            if (auto* box = Find<QWidget>(QString::fromLatin1(stem) + QString::fromLatin1(PageName(page))))
                box->setVisible(false);
    for (const char* name : {"rzgFftInA", "rzgFftGain", "rzgParamGain"})
        if (auto* box = Find<QWidget>(QString::fromLatin1(name))) box->setVisible(true);

    ResizeForm(DesignWidth, DesignHeight);
    extraHeight = 0;

    std::array<PlotView*, CurveModels::PlotCount> views{};
    for (int i = 0; i < CurveModels::PlotCount; ++i) views[std::size_t(i)] = PlotViewOf(*this, i);
    curves = std::make_unique<CurveModels>(views);
    for (int i = 0; i < CurveModels::PlotCount; ++i) curves->PlotAt(i).SetPhaseMode(0);

    translator.Select(Translator::Language::English);
    SelectLanguage(Translator::Language::English);

    if (auto* chart = Find<TransferChart>(QStringLiteral("ipComp"))) pages::PutStartupShape(*chart, pages::TransferChartKind::Comp);
    if (auto* chart = Find<TransferChart>(QStringLiteral("ipGate"))) pages::PutStartupShape(*chart, pages::TransferChartKind::Gate);
    if (auto* chart = Find<TransferChart>(QStringLiteral("ipLimit"))) pages::PutStartupShape(*chart, pages::TransferChartKind::Limit);

    unitControl = std::make_unique<LUnitControl>(*this);
    LinkSettings link;
    link.tcpPort = options.tcpPort;
    link.hidBackend = options.hidBackend ? options.hidBackend : &HidapiBackend::Instance();
    session = std::make_unique<DeviceSession>(*unitControl, *sessionScreen, *scan, std::make_unique<LinkOpener>(link));
    session->SetDeviceId(deviceId);
    scan->SetLinks(*session);
    if (auto* routing = Find<PaintBox>(QStringLiteral("pbMatrix")))
        connect(routing, &PaintBox::paint, this, [this](QPainter& painter) { PaintMatrixRouting(painter); });
    initialising = true;
    RefreshFromModel();
    initialising = false;

    for (const char* name : {"rzgFftGain", "rzgParamGain"})
        if (auto* box = Find<QWidget>(QString::fromLatin1(name))) box->raise();

    Find<QTimer>(QStringLiteral("tmStartConnect"))->start();
    RefreshGainPageCurves();

    // The start-up curves: InA on the Gain page's input view, Out1 on its output view, and each
    // graphic EQ's total.
    curves->PlotAt(CurveModels::GainInputsPlot).DrawSection(0, sd::CurveColours[0]);
    curves->PlotAt(CurveModels::GainOutputsPlot).DrawSection(3, sd::CurveColours[3]);
    for (int i = 0; i < 3; ++i)
        curves->PlotAt(CurveModels::FirstGeqPlot + i).DrawSection(Plot::TotalSlot, sd::CurveColours[std::size_t(i)]);

    ipAddress = ParseIpv4(sd::DefaultDeviceAddress).value_or(0);
    session->Opener().Settings().deviceAddress = QString::fromStdString(FormatIpv4(ipAddress));
    ClearLevelMeters();
    IndexComponents();  // the dialogs, made after the frame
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

void TfmMain::MarkCurveChanged(int channel)
{
    if (channel < 0 || channel > 8) return;
    const std::uint32_t bit = 1u << channel;
    if (channel > 2) {
        for (int page = 3; page <= 8; ++page) overlayDirty[std::size_t(page)] |= bit;
        overlayDirty[10] |= bit;
    } else {
        for (int page = 0; page <= 2; ++page) overlayDirty[std::size_t(page)] |= bit;
        overlayDirty[9] |= bit;
    }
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
    const QSize decoration = size() - scroll->size();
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

int TfmMain::FormWidth() const { return scroll->width() + FrameExtraWidth; }
int TfmMain::FormHeight() const { return scroll->height() + FrameExtraHeight; }

}  // namespace kt58
