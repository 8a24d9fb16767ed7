// The page bar and the block-diagram labels of the Matrix page.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "curves/CurveModels.h"
#include "curves/PlotView.h"
#include "editors/Editors.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Tag.h"

#include <vector>

namespace kt58 {

namespace {

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// Clicks a page button as the program does and shows it pressed, with the Matrix button up.
void ClickPageButton(BitmapButton& button, BitmapButton& matrix)
{
    button.click();
    button.setDown(true);
    matrix.setDown(false);
}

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
    if (page < 0 || page >= PageCount || page == currentPage) return;
    ForceResendOnPageSwitch();

    const pages::PageAreaControls& area = frame.pages;
    frame.pageBar.rzbMenu[std::size_t(currentPage)]->setCaptionColor(Qt::white);

    int shown = page;
    if (page < ChannelCount) {
        const int head = PageHead(*unitControl, page);
        if (head < 0) return;
        shown = head;
        // The head's page shows the clicked channel: its total in that channel's colour.
        Plot& plot = curves->PlotAt(head);
        plot.RemoveSection(Plot::TotalSlot);
        plot.DrawSection(Plot::TotalSlot, SharedDefinitions::CurveColours[std::size_t(page)]);
        if (PlotView* view = plot.View()) view->UpdateCurvePage();
        const pages::ChannelPageControls& headPage = area.channels[std::size_t(head)];
        headPage.lbFftChannel->setText(Suffix(page));
        headPage.lbGainName->setText(Suffix(page));
    }

    button->setCaptionColor(Qt::green);
    GroupBox* param = area.paramBoxes[std::size_t(shown)];
    GroupBox* fft = area.fftBoxes[std::size_t(shown)];
    // The page on screen is not always the current page's own: a linked channel's button shows
    // its head's page. Hide whichever page is up, or it would stay shown under the next one.
    for (std::size_t p = 0; p < area.paramBoxes.size(); ++p) {
        if (area.fftBoxes[p] != fft && area.fftBoxes[p]->isVisible()) area.fftBoxes[p]->hide();
        if (area.paramBoxes[p] != param && area.paramBoxes[p]->isVisible()) area.paramBoxes[p]->hide();
    }
    param->show();
    fft->show();
    param->raise();
    fft->raise();

    // The overlays of the page on screen: a linked channel's button shows its head's page.
    if (page == PageGain) editors->overlays.RefreshGainPageCurves();
    else editors->overlays.RefreshChannelOverlays(shown);
    currentPage = page;
}

void TfmMain::lbMatrixHpLpInAClick(QObject* sender)
{
    auto* label = qobject_cast<Label*>(sender);
    if (!label) return;
    const int channel = Tag(label);
    if (!IsValidChannel(channel)) return;
    ClickPageButton(*frame.pageBar.rzbMenu[std::size_t(channel)], *frame.pageBar.rzbMenu[PageMatrix]);
}

void TfmMain::lbMatrixDelayInAClick(QObject* /*sender*/)
{
    ClickPageButton(*frame.pageBar.rzbMenu[PageDelay], *frame.pageBar.rzbMenu[PageMatrix]);
}

void TfmMain::lbMatrixCompOut1Click(QObject* /*sender*/)
{
    ClickPageButton(*frame.pageBar.rzbMenu[PageComp], *frame.pageBar.rzbMenu[PageMatrix]);
}

void TfmMain::ConnectPageBar()
{
    for (BitmapButton* button : frame.pageBar.rzbMenu)
        connect(button, &BitmapButton::clicked, this, [this, button] { rzbMenuInAClick(button); });
    connect(frame.pageBar.rzbMenuLink, &BitmapButton::clicked, this, &TfmMain::rzbMenuLinkClick);

    // Block-diagram labels of the Matrix page lead to the pages they name.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::MatrixRowControls& row = frame.pages.matrix.rows[std::size_t(ch)];
        const bool input = IsInput(ch);
        std::vector<Label*> toPage{row.gain.label, row.peq.label};
        if (input) toPage.push_back(row.hpLp.label);
        else toPage.insert(toPage.end(), {row.mute.label, row.xover.label});
        for (Label* label : toPage)
            connect(label, &Label::clicked, this, [this, label] { lbMatrixHpLpInAClick(label); });
        Label* delay = row.delay.label;
        connect(delay, &Label::clicked, this, [this, delay] { lbMatrixDelayInAClick(delay); });
        if (!input) {
            Label* comp = row.comp.label;
            connect(comp, &Label::clicked, this, [this, comp] { lbMatrixCompOut1Click(comp); });
        }
    }
}

}  // namespace kt58
