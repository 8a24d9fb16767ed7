/*
 * Builds the main window's client widget in code and hands every control it creates back through
 * FrameControls, so that other code reaches them by type. BuildMainFrame fills the client in a
 * fixed order: the background images (sent to the bottom), the page bar, the page area from the
 * page builders, and the preset bar (raised to the top). The page bar is driven by the PageBar
 * table, where each entry's page value is both the button's slot in rzbMenu and its tag.
 * PlotViewOf then maps a curve-model index onto the plot views stored in the page area.
 */
#include "ui/main/MainFrame.h"

#include "common/Channels.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "editors/pages/PageGeometry.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "ui/main/FrameControls.h"
#include "ui/main/TfmMain.h"

#include <QString>

#include <array>

namespace kt58 {

namespace {

// Left to right on the page bar, with their captions.
struct PageButton {
    // Used both as the index into rzbMenu and as the button's tag, so entries must hold distinct
    // values; a repeated value would make a later button replace an earlier one in rzbMenu.
    int page;
    const char* caption;
};
// Buttons are laid out in the order of this array, not by page value, each 64 pixels to the right
// of the previous one.
constexpr std::array<PageButton, TfmMain::PageCount> PageBar{{
    {TfmMain::PageGain, "Gain"}, {TfmMain::PageGate, "Gate"}, {TfmMain::PageComp, "Comp"},
    {TfmMain::PageLimit, "Limit"}, {TfmMain::PageDelay, "Delay"}, {TfmMain::PageMatrix, "Matrix"},
    {TfmMain::PageGeq, "GEQ"}, {0, "InA"}, {1, "InB"}, {2, "InC"}, {3, "Out1"}, {4, "Out2"},
    {5, "Out3"}, {6, "Out4"}, {7, "Out5"}, {8, "Out6"}}};

constexpr int ClientWidth = TfmMain::DesignWidth - TfmMain::FrameExtraWidth;    // 1109
constexpr int ClientHeight = TfmMain::DesignHeight - TfmMain::FrameExtraHeight;  // 665
// The bar's height equals the page area's top, so the bar fills exactly the strip above it.
constexpr int PageBarHeight = pages::PageAreaPosition.y();
// The background is cut at y = 256: the upper pieces are 256 high, and the lower pieces take the
// rest, 665 - 256 = 409.
constexpr int BackgroundSplit = 256;

void BuildBackground(QWidget& client, FrameControls& frame)
{
    struct Piece {
        const char* name;
        int x, y, w, h;
        // A pointer to member that picks which FrameControls field receives the new image, so that
        // one loop fills all four fields.
        Image* FrameControls::*control;
    };
    const Piece pieces[] = {
        {"imLeftUpBase", 0, 0, 1082, BackgroundSplit, &FrameControls::imLeftUpBase},
        {"imLeftDownBase", 0, BackgroundSplit, 1082, ClientHeight - BackgroundSplit, &FrameControls::imLeftDownBase},
        {"imRightUpBase", 1077, 0, 40, BackgroundSplit, &FrameControls::imRightUpBase},
        {"imRightDownBase", 1077, BackgroundSplit, 40, ClientHeight - BackgroundSplit, &FrameControls::imRightDownBase},
    };
    for (const Piece& p : pieces) {
        // Stores the image into the field chosen by the pointer to member and keeps a local
        // pointer to it, in one step; client is the Qt parent.
        auto* image = frame.*p.control = new Image(&client);
        image->setObjectName(QString::fromLatin1(p.name));
        image->setGeometry(p.x, p.y, p.w, p.h);
        // Sent to the bottom of the client's children so the bars and page area built afterwards
        // draw over it.
        image->lower();
    }
}

void BuildPageBar(QWidget& client, pages::PageBarControls& controls)
{
    auto* bar = controls.rzgFunction = new GroupBox(&client);
    bar->setObjectName(QStringLiteral("rzgFunction"));
    bar->setGeometry(0, 0, 1115, PageBarHeight);
    constexpr int buttonWidth = 62;
    constexpr int gap = 2;
    // x starts at 6 and advances 62 + 2 per button, so the sixteen buttons end at 6 + 15 * 64 + 62
    // = 1028, clear of the link button at 1040.
    int x = 6;
    for (const PageButton& b : PageBar) {
        auto* button = controls.rzbMenu[std::size_t(b.page)] = new BitmapButton(QString::fromLatin1(b.caption), bar);
        button->setObjectName(QStringLiteral("rzbMenu") + QString::fromLatin1(pages::PageName(b.page)));
        // All page buttons share group index 1; the link button is given group 2.
        button->setGroupIndex(1);
        SetTag(button, b.page);
        // Top 4 and height PageBarHeight - 8 leave a 4-pixel margin above and below each button.
        button->setGeometry(x, 4, buttonWidth, PageBarHeight - 8);
        // Gain is the starting page: its button starts down with a green caption, and every other
        // button starts up with a white caption.
        button->setCaptionColor(b.page == TfmMain::PageGain ? Qt::green : Qt::white);
        button->setDown(b.page == TfmMain::PageGain);
        x += buttonWidth + gap;
    }
    auto* link = controls.rzbMenuLink = new BitmapButton(QStringLiteral("OffLine"), bar);
    link->setObjectName(QStringLiteral("rzbMenuLink"));
    link->setGeometry(1040, 4, 66, PageBarHeight - 8);
    link->setGroupIndex(2);
    link->setAllowAllUp(true);
}

// Creates a named label under parent at the given geometry and returns it so the caller can store
// it in its control struct.
Label* MakeLabel(QWidget& parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new Label(caption, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

void BuildPresetBar(QWidget& client, pages::PresetBarControls& controls)
{
    auto* bar = controls.rzgPreset = new GroupBox(&client);
    bar->setObjectName(QStringLiteral("rzgPreset"));
    bar->setGeometry(10, 626, 1090, 36);
    controls.lPreset = MakeLabel(*bar, "lPreset", QStringLiteral("Preset"), {10, 8, 60, 20});
    controls.lbPstNum = MakeLabel(*bar, "lbPstNum", QStringLiteral("F00"), {72, 8, 40, 20});
    controls.lbPstName = MakeLabel(*bar, "lbPstName", QStringLiteral("Default Preset"), {116, 8, 150, 20});
    auto* store = controls.bStore = new BitmapButton(QStringLiteral("Store"), bar);
    store->setObjectName(QStringLiteral("bStore"));
    store->setGeometry(276, 5, 80, 26);
    auto* recall = controls.bRecall = new BitmapButton(QStringLiteral("Recall"), bar);
    recall->setObjectName(QStringLiteral("bRecall"));
    recall->setGeometry(362, 5, 80, 26);
    controls.lAddress = MakeLabel(*bar, "lAddress", QStringLiteral("Address"), {560, 8, 64, 20});
    controls.lbShowIdNumber = MakeLabel(*bar, "lbShowIdNumber", QStringLiteral("ID : 1"), {628, 8, 70, 20});
    // Starts with no text.
    controls.lbShowIp = MakeLabel(*bar, "lbShowIp", QString(), {704, 8, 170, 20});
    // Says whether a KT-58 is attached over USB; empty until one is found, so that it never reads
    // "OffLine" beside a network or serial connection.
    controls.lbStatus = MakeLabel(*bar, "lbStatus", QString(), {880, 8, 110, 20});
    controls.lbConInterface = MakeLabel(*bar, "lbConInterface", QString(), {1000, 8, 80, 20});
    // Raised so the bar draws above siblings created before it, including the page area where they
    // overlap.
    bar->raise();
}

}  // namespace

// The order matters: the background must exist before the bars and pages are added over it, and
// the preset bar comes last so its raise() puts it on top.
QWidget* BuildMainFrame(FrameControls& frame)
{
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("FormClient"));
    // The client is 1109 x 665, the design size less the frame's extra width and height.
    client->resize(ClientWidth, ClientHeight);
    BuildBackground(*client, frame);
    BuildPageBar(*client, frame.pageBar);
    frame.pages = pages::BuildPageArea(*client);
    BuildPresetBar(*client, frame.presetBar);
    return client;
}

PlotView* PlotViewOf(const FrameControls& frame, int index)
{
    const pages::PageAreaControls& p = frame.pages;
    // Indexes 0 to ChannelCount - 1 map straight onto the channel views.
    if (index >= 0 && index < ChannelCount) return p.channels[std::size_t(index)].fftDraw;
    if (index == CurveModels::GainInputsPlot) return p.gain.fftDrawGainIn;
    if (index == CurveModels::GainOutputsPlot) return p.gain.fftDrawGainOut;
    // The graphic-EQ views are counted from FirstGeqPlot, and the offset must be below InputCount.
    const int geq = index - CurveModels::FirstGeqPlot;
    if (geq >= 0 && geq < InputCount) return p.geq.inputs[std::size_t(geq)].fftDrawGeq;
    // A negative index, or one past every range, yields nullptr, so callers must check the result.
    return nullptr;
}

}  // namespace kt58
