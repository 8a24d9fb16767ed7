// The page bar and the block-diagram labels of the Matrix page.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "curves/PlotView.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "ui/main/MainFrame.h"

namespace kt58 {

namespace {

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// The head of a channel's link group as the page bar sees it: the channel itself when its mask
// holds any bit, else the first channel of its side whose mask lists it; -1 when none does.
int PageHead(const LUnitControl& model, int channel)
{
    if (model.GetLinkMask(channel) != 0) return channel;
    const std::uint16_t bit = std::uint16_t(1u << SideIndex(channel));
    for (int h = SideBase(channel); h < SideBase(channel) + SideCount(channel); ++h)
        if (model.GetLinkMask(h) & bit) return h;
    return -1;
}

}  // namespace

void TfmMain::rzbMenuInAClick(QObject* sender)
{
    auto* button = qobject_cast<BitmapButton*>(sender);
    if (!button) return;
    const int page = Tag(button);
    if (page == currentPage) return;
    ForceResendOnPageSwitch();

    const QString current = QString::fromLatin1(PageName(currentPage));
    auto* currentButton = Find<BitmapButton>(QStringLiteral("rzbMenu") + current);
    auto* currentFft = Find<QWidget>(QStringLiteral("rzgFft") + current);
    auto* currentParam = Find<QWidget>(QStringLiteral("rzgParam") + current);
    if (!currentButton || !currentFft || !currentParam) return;
    currentButton->setCaptionColor(Qt::white);

    QString shown = QString::fromLatin1(PageName(page));
    if (page < ChannelCount) {
        const int head = PageHead(*unitControl, page);
        if (head < 0) return;
        shown = Suffix(head);
        if (!Find<QWidget>(QStringLiteral("rzgFft") + shown) || !Find<QWidget>(QStringLiteral("rzgParam") + shown))
            return;
        // The head's page shows the clicked channel: its total in that channel's colour.
        Plot& plot = curves->PlotAt(head);
        plot.RemoveSection(Plot::TotalSlot);
        plot.DrawSection(Plot::TotalSlot, SharedDefinitions::CurveColours[std::size_t(page)]);
        if (PlotView* view = plot.View()) view->UpdateCurvePage();
        auto* channelLabel = Find<Label>(QStringLiteral("lbFftChannel") + shown);
        auto* gainLabel = Find<Label>(QStringLiteral("lbGainName") + shown);
        if (!channelLabel || !gainLabel) return;
        channelLabel->setText(Suffix(page));
        gainLabel->setText(Suffix(page));
    }
    auto* fft = Find<QWidget>(QStringLiteral("rzgFft") + shown);
    auto* param = Find<QWidget>(QStringLiteral("rzgParam") + shown);

    button->setCaptionColor(Qt::green);
    currentParam->hide();
    currentFft->hide();
    param->show();
    fft->show();
    param->raise();
    fft->raise();

    if (page == PageGain) RefreshGainPageCurves();
    else RefreshChannelOverlays(page);
    currentPage = page;
}

void TfmMain::lbMatrixHpLpInAClick(QObject* sender)
{
    auto* label = qobject_cast<Label*>(sender);
    if (!label) return;
    const int channel = Tag(label);
    if (!IsValidChannel(channel)) return;
    auto* button = Find<BitmapButton>(QStringLiteral("rzbMenu") + Suffix(channel));
    if (!button) return;
    button->click();
    button->setDown(true);
    if (auto* matrix = Find<BitmapButton>(QStringLiteral("rzbMenuMatrix"))) matrix->setDown(false);
}

void TfmMain::lbMatrixDelayInAClick(QObject* /*sender*/)
{
    if (auto* button = Find<BitmapButton>(QStringLiteral("rzbMenuDelay"))) {
        button->click();
        button->setDown(true);
    }
    if (auto* matrix = Find<BitmapButton>(QStringLiteral("rzbMenuMatrix"))) matrix->setDown(false);
}

void TfmMain::lbMatrixCompOut1Click(QObject* /*sender*/)
{
    if (auto* button = Find<BitmapButton>(QStringLiteral("rzbMenuComp"))) {
        button->click();
        button->setDown(true);
    }
    if (auto* matrix = Find<BitmapButton>(QStringLiteral("rzbMenuMatrix"))) matrix->setDown(false);
}

void TfmMain::ConnectPageBar()
{
    for (int page = 0; page < PageCount; ++page) {
        auto* button = Find<BitmapButton>(QStringLiteral("rzbMenu") + QString::fromLatin1(PageName(page)));
        if (button) connect(button, &BitmapButton::clicked, this, [this, button] { rzbMenuInAClick(button); });
    }
    if (auto* link = Find<BitmapButton>(QStringLiteral("rzbMenuLink")))
        connect(link, &BitmapButton::clicked, this, &TfmMain::rzbMenuLinkClick);

    // Block-diagram labels of the Matrix page lead to the pages they name.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString s = Suffix(ch);
        QStringList toPage{QStringLiteral("lbMatrixGain") + s, QStringLiteral("lbMatrixPeq") + s};
        if (IsInput(ch)) toPage << QStringLiteral("lbMatrixHpLp") + s;
        else toPage << QStringLiteral("lbMatrixMute") + s << QStringLiteral("lbMatrixXover") + s;
        for (const QString& name : toPage)
            if (auto* label = Find<Label>(name))
                connect(label, &Label::clicked, this, [this, label] { lbMatrixHpLpInAClick(label); });
        if (auto* label = Find<Label>(QStringLiteral("lbMatrixDelay") + s))
            connect(label, &Label::clicked, this, [this, label] { lbMatrixDelayInAClick(label); });
        if (IsOutput(ch))
            if (auto* label = Find<Label>(QStringLiteral("lbMatrixComp") + s))
                connect(label, &Label::clicked, this, [this, label] { lbMatrixCompOut1Click(label); });
    }
}

}  // namespace kt58
