#include "ui/main/MainFrame.h"

#include "common/Channels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "ui/main/TfmMain.h"
#include "ui/main/pages/PageBuilders.h"
#include "ui/main/pages/PageGeometry.h"

#include <QString>

#include <array>

namespace kt58 {

namespace {

constexpr std::array<const char*, TfmMain::PageCount> PageNames{
    "InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
    "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};

// Left to right on the page bar, with their captions.
struct PageButton {
    int page;
    const char* caption;
};
constexpr std::array<PageButton, TfmMain::PageCount> PageBar{{
    {TfmMain::PageGain, "Gain"}, {TfmMain::PageGate, "Gate"}, {TfmMain::PageComp, "Comp"},
    {TfmMain::PageLimit, "Limit"}, {TfmMain::PageDelay, "Delay"}, {TfmMain::PageMatrix, "Matrix"},
    {TfmMain::PageGeq, "GEQ"}, {0, "InA"}, {1, "InB"}, {2, "InC"}, {3, "Out1"}, {4, "Out2"},
    {5, "Out3"}, {6, "Out4"}, {7, "Out5"}, {8, "Out6"}}};

constexpr int ClientWidth = TfmMain::DesignWidth - TfmMain::FrameExtraWidth;    // 1109
constexpr int ClientHeight = TfmMain::DesignHeight - TfmMain::FrameExtraHeight;  // 665
constexpr int PageBarHeight = 36;
constexpr int PageAreaTop = PageBarHeight;
constexpr int PageAreaWidth = 1112;
constexpr int PageAreaHeight = 629;
constexpr int BackgroundSplit = 256;

void BuildBackground(QWidget& client)
{
    struct Piece {
        const char* name;
        int x, y, w, h;
    };
    const Piece pieces[] = {
        {"imLeftUpBase", 0, 0, 1082, BackgroundSplit},
        {"imLeftDownBase", 0, BackgroundSplit, 1082, ClientHeight - BackgroundSplit},
        {"imRightUpBase", 1077, 0, 40, BackgroundSplit},
        {"imRightDownBase", 1077, BackgroundSplit, 40, ClientHeight - BackgroundSplit},
    };
    for (const Piece& p : pieces) {
        auto* image = new Image(&client);
        image->setObjectName(QString::fromLatin1(p.name));
        image->setGeometry(p.x, p.y, p.w, p.h);
        image->lower();
    }
}

void BuildPageBar(QWidget& client)
{
    auto* bar = new GroupBox(&client);
    bar->setObjectName(QStringLiteral("rzgFunction"));
    bar->setGeometry(0, 0, 1115, PageBarHeight);
    constexpr int buttonWidth = 62;
    constexpr int gap = 2;
    int x = 6;
    for (const PageButton& b : PageBar) {
        auto* button = new BitmapButton(QString::fromLatin1(b.caption), bar);
        button->setObjectName(QStringLiteral("rzbMenu") + QString::fromLatin1(PageNames[std::size_t(b.page)]));
        button->setGroupIndex(1);
        SetTag(button, b.page);
        button->setGeometry(x, 4, buttonWidth, PageBarHeight - 8);
        button->setCaptionColor(b.page == TfmMain::PageGain ? Qt::green : Qt::white);
        button->setDown(b.page == TfmMain::PageGain);
        x += buttonWidth + gap;
    }
    auto* link = new BitmapButton(QStringLiteral("OffLine"), bar);
    link->setObjectName(QStringLiteral("rzbMenuLink"));
    link->setGeometry(1040, 4, 66, PageBarHeight - 8);
    link->setGroupIndex(2);
    link->setAllowAllUp(true);
}

void BuildPageArea(QWidget& client)
{
    auto* area = new GroupBox(&client);
    area->setObjectName(QStringLiteral("rzgMain"));
    area->setGeometry(0, PageAreaTop, PageAreaWidth, PageAreaHeight);
    for (int page = 0; page < TfmMain::PageCount; ++page) {
        const QString name = QString::fromLatin1(PageNames[std::size_t(page)]);
        auto* fft = new GroupBox(area);
        fft->setObjectName(QStringLiteral("rzgFft") + name);
        fft->setGeometry(QRect(pages::FftBoxPosition, pages::FftBoxSize));
        auto* param = new GroupBox(area);
        param->setObjectName(QStringLiteral("rzgParam") + name);
        param->setGeometry(QRect(pages::ParamBoxPosition, pages::ParamBoxSize));
        switch (page) {
        case TfmMain::PageComp: pages::BuildCompPage(*fft, *param); break;
        case TfmMain::PageDelay: pages::BuildDelayPage(*fft, *param); break;
        case TfmMain::PageGain: pages::BuildGainPage(*fft, *param); break;
        case TfmMain::PageMatrix: pages::BuildMatrixPage(*fft, *param); break;
        case TfmMain::PageGate: pages::BuildGatePage(*fft, *param); break;
        case TfmMain::PageLimit: pages::BuildLimitPage(*fft, *param); break;
        case TfmMain::PageGeq: pages::BuildGeqPage(*fft, *param); break;
        default: pages::BuildChannelPage(*fft, *param, page); break;
        }
    }
}

Label* MakeLabel(QWidget& parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = new Label(caption, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

void BuildPresetBar(QWidget& client)
{
    auto* bar = new GroupBox(&client);
    bar->setObjectName(QStringLiteral("rzgPreset"));
    bar->setGeometry(10, 626, 1090, 36);
    MakeLabel(*bar, "lPreset", QStringLiteral("Preset"), {10, 8, 60, 20});
    MakeLabel(*bar, "lbPstNum", QStringLiteral("F00"), {72, 8, 40, 20});
    MakeLabel(*bar, "lbPstName", QStringLiteral("Default Preset"), {116, 8, 150, 20});
    auto* store = new BitmapButton(QStringLiteral("Store"), bar);
    store->setObjectName(QStringLiteral("bStore"));
    store->setGeometry(276, 5, 80, 26);
    auto* recall = new BitmapButton(QStringLiteral("Recall"), bar);
    recall->setObjectName(QStringLiteral("bRecall"));
    recall->setGeometry(362, 5, 80, 26);
    // The preset store and recall dialogs are not part of the program yet.
    store->setEnabled(false);
    recall->setEnabled(false);
    MakeLabel(*bar, "lAddress", QStringLiteral("Address"), {560, 8, 64, 20});
    MakeLabel(*bar, "lbShowIdNumber", QStringLiteral("ID : 1"), {628, 8, 70, 20});
    MakeLabel(*bar, "lbShowIp", QString(), {704, 8, 170, 20});
    MakeLabel(*bar, "lbConInterface", QString(), {1000, 8, 80, 20});
    bar->raise();
}

}  // namespace

const char* PageName(int page)
{
    return page >= 0 && page < TfmMain::PageCount ? PageNames[std::size_t(page)] : "";
}

QWidget* BuildMainFrame()
{
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("FormClient"));
    client->resize(ClientWidth, ClientHeight);
    BuildBackground(*client);
    BuildPageBar(*client);
    BuildPageArea(*client);
    BuildPresetBar(*client);
    return client;
}

PlotView* PlotViewOf(const TfmMain& window, int index)
{
    static constexpr std::array<const char*, 14> names{
        "fftDrawInA", "fftDrawInB", "fftDrawInC", "fftDrawOut1", "fftDrawOut2", "fftDrawOut3", "fftDrawOut4",
        "fftDrawOut5", "fftDrawOut6", "fftDrawGainIn", "fftDrawGainOut", "fftDrawGeqInA", "fftDrawGeqInB",
        "fftDrawGeqInC"};
    if (index < 0 || index >= int(names.size())) return nullptr;
    return window.Find<LMyFFTDrawHpLp6dB>(QString::fromLatin1(names[std::size_t(index)]));
}

}  // namespace kt58
