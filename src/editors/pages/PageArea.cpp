/*
 * Builds the main page area. A group box at PageAreaPosition receives, for each of PageCount
 * pages, a hidden curve box and a hidden parameter box, all placed at the same two rectangles.
 * Each pair is handed to its page's builder, and the result is stored in the matching member of
 * PageAreaControls. PageName gives the text used in the boxes' object names. Any index the switch
 * does not name, the channel pages InA..Out6 by PageNames, goes to BuildChannelPage with that
 * index.
 */
#include "editors/pages/PageAreaControls.h"

#include "editors/pages/PageBuilders.h"
#include "editors/pages/PageGeometry.h"
#include "editors/pages/PageKit.h"

#include "platform/GroupBox.h"

#include <QString>

namespace kt58::pages {

namespace {

// The order must follow the page indexes, such as PageComp, that the switch below relies on.
constexpr std::array<const char*, PageCount> PageNames{
    "InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
    "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};

}  // namespace

const char* PageName(int page)
{
    // An out-of-range index returns an empty string instead of reading past the array.
    return page >= 0 && page < PageCount ? PageNames[std::size_t(page)] : "";
}

PageAreaControls BuildPageArea(QWidget& parent)
{
    PageAreaControls area;
    area.rzgMain = new GroupBox(&parent);
    area.rzgMain->setObjectName(QStringLiteral("rzgMain"));
    area.rzgMain->setGeometry(QRect(PageAreaPosition, PageAreaSize));
    kit::TakeLook(area.rzgMain);
    for (int page = 0; page < PageCount; ++page) {
        const QString name = QString::fromLatin1(PageName(page));
        // Every page starts hidden: its curve views keep no pictures until their page shows.
        auto* fft = area.fftBoxes[std::size_t(page)] = new GroupBox(area.rzgMain);
        // Object names join a prefix with the page name, such as rzgFftInA and rzgParamInA.
        fft->setObjectName(QStringLiteral("rzgFft") + name);
        fft->setGeometry(QRect(FftBoxPosition, FftBoxSize));
        fft->setVisible(false);
        kit::TakeLook(fft);
        auto* param = area.paramBoxes[std::size_t(page)] = new GroupBox(area.rzgMain);
        param->setObjectName(QStringLiteral("rzgParam") + name);
        param->setGeometry(QRect(ParamBoxPosition, ParamBoxSize));
        param->setVisible(false);
        kit::TakeLook(param);
        // The builders get the boxes after their geometry is set, so the builders can lay out
        // against the final size.
        switch (page) {
        case PageComp: area.comp = BuildCompPage(*fft, *param); break;
        case PageDelay: area.delay = BuildDelayPage(*fft, *param); break;
        case PageGain: area.gain = BuildGainPage(*fft, *param); break;
        case PageMatrix: area.matrix = BuildMatrixPage(*fft, *param); break;
        case PageGate: area.gate = BuildGatePage(*fft, *param); break;
        case PageLimit: area.limit = BuildLimitPage(*fft, *param); break;
        case PageGeq: area.geq = BuildGeqPage(*fft, *param); break;
        default: area.channels[std::size_t(page)] = BuildChannelPage(*fft, *param, page); break;
        }
    }
    return area;
}

}  // namespace kt58::pages
