/*
 * Tests of the main window's page bar and the jumps into it. Each page button shows its own
 * parameter and FFT boxes, turns its caption green and hides the other pages' parameter boxes. A
 * click on the page already shown, or on a channel that no link group lists, leaves the Gain page
 * in place. A linked channel opens its head's box relabelled and recoloured as itself, and the
 * Matrix page's block labels jump to their pages. Every case drives the shared fixture window
 * through F() for the frame controls and P() for the page controls.
 */
#include "MainWindowFixture.h"

#include "model/LUnitControl.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"

using kt58::test::MainWindowTest;
using kt58::TfmMain;

namespace {

// Returns the colour the view reports for plot 33, which GetPlotColor fills through its reference
// argument.
QColor TotalColour(kt58::LMyFFTDrawHpLp6dB& view)
{
    QColor colour;
    view.GetPlotColor(colour, 33);
    return colour;
}

}  // namespace

// The pages are visited in order through userClick, so each click starts from the page the
// previous one left shown. Only the other pages' parameter boxes are checked as hidden, not their
// FFT boxes.
TEST_F(MainWindowTest, EachPageButtonShowsItsPageAlone)
{
    for (int page = 0; page < TfmMain::PageCount; ++page) {
        const char* name = kt58::pages::PageName(page);
        kt58::BitmapButton* button = F().pageBar.rzbMenu[std::size_t(page)];
        button->userClick();
        EXPECT_EQ(window->CurrentPage(), page) << name;
        EXPECT_EQ(button->captionColor(), QColor(Qt::green));
        auto* param = P().paramBoxes[std::size_t(page)];
        auto* fft = P().fftBoxes[std::size_t(page)];
        EXPECT_TRUE(param->isVisible() && fft->isVisible()) << name;
        for (int other = 0; other < TfmMain::PageCount; ++other) {
            if (other == page) continue;
            EXPECT_FALSE(P().paramBoxes[std::size_t(other)]->isVisible())
                << kt58::pages::PageName(other) << " still shown on page " << name;
            EXPECT_EQ(F().pageBar.rzbMenu[std::size_t(other)]->captionColor(), QColor(Qt::white));
        }
    }
}

TEST_F(MainWindowTest, ClickingTheShownPageChangesNothing)
{
    // The handler is called directly with the Gain button, which is the page already shown when
    // the window starts.
    window->rzbMenuInAClick(F().pageBar.rzbMenu[TfmMain::PageGain]);
    EXPECT_EQ(window->CurrentPage(), TfmMain::PageGain);
    EXPECT_TRUE(P().paramBoxes[TfmMain::PageGain]->isVisible());
}

TEST_F(MainWindowTest, ALinkedChannelShowsItsHeadsPageLabelledAndColouredAsItself)
{
    window->SetUpdating(true);
    window->Model().SetLinkMask(0, 3);  // InA heads InA and InB
    // InB's own mask is cleared, so it heads no group of its own and its button is served by InA's
    // group.
    window->Model().SetLinkMask(1, 0);
    window->SetUpdating(false);

    // Clicking InB reports page 1 as current, but the box shown is channel 0's, with its name
    // labels and total-curve colour switched to InB's.
    window->rzbMenuInAClick(F().pageBar.rzbMenu[1]);
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_TRUE(P().paramBoxes[0]->isVisible());
    EXPECT_FALSE(P().paramBoxes[1]->isVisible());
    EXPECT_EQ(P().channels[0].lbFftChannel->text(), QStringLiteral("InB"));
    EXPECT_EQ(P().channels[0].lbGainName->text(), QStringLiteral("InB"));
    EXPECT_EQ(TotalColour(*P().channels[0].fftDraw), QColor(128, 128, 0));  // olive

    // A click back on the head reuses the same box, and its label and colour return to InA's own.
    window->rzbMenuInAClick(F().pageBar.rzbMenu[0]);
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_EQ(P().channels[0].lbFftChannel->text(), QStringLiteral("InA"));
    EXPECT_EQ(TotalColour(*P().channels[0].fftDraw), QColor(128, 0, 128));  // purple
}

TEST_F(MainWindowTest, AChannelNoGroupListsLeavesThePageShown)
{
    window->SetUpdating(true);
    window->Model().SetLinkMask(4, 0);  // Out2 heads nothing and nobody lists it
    window->SetUpdating(false);
    // With no group to show, the click neither changes CurrentPage nor hides the Gain box.
    window->rzbMenuInAClick(F().pageBar.rzbMenu[4]);
    EXPECT_EQ(window->CurrentPage(), TfmMain::PageGain);
    EXPECT_TRUE(P().paramBoxes[TfmMain::PageGain]->isVisible());
}

TEST_F(MainWindowTest, MatrixBlockLabelsLeadToTheirPages)
{
    const kt58::pages::MatrixPageControls& matrix = P().matrix;
    // Pairs a block label on the matrix diagram with the page its click is expected to open.
    struct Case {
        kt58::Label* label;
        int page;
    };
    const Case cases[] = {{matrix.rows[6].peq.label, 6},  // Out4's PEQ
                          {matrix.rows[1].hpLp.label, 1},  // InB's HP/LP
                          {matrix.rows[8].xover.label, 8},  // Out6's XOVER
                          {matrix.rows[4].delay.label, TfmMain::PageDelay},
                          {matrix.rows[7].comp.label, TfmMain::PageComp},
                          {matrix.rows[1].gate.label, TfmMain::PageGate},
                          {matrix.rows[5].phase.label, TfmMain::PageLimit},  // Out3's LIMIT
                          {matrix.rows[2].geq.label, TfmMain::PageGeq}};
    for (const Case& c : cases) {
        const std::string name = c.label->objectName().toStdString();
        // Each case goes back to the Matrix page first, so every label click starts from the same
        // place, whatever page the last case opened.
        F().pageBar.rzbMenu[TfmMain::PageMatrix]->userClick();
        ASSERT_EQ(window->CurrentPage(), TfmMain::PageMatrix);
        // The label's clicked signal is emitted directly instead of sending a mouse event.
        emit c.label->clicked();
        EXPECT_EQ(window->CurrentPage(), c.page) << name;
        // The page bar follows the jump: the target's button is down and the Matrix button is up.
        EXPECT_TRUE(F().pageBar.rzbMenu[std::size_t(c.page)]->isDown()) << name;
        EXPECT_FALSE(F().pageBar.rzbMenu[TfmMain::PageMatrix]->isDown()) << name;
    }
    // The GEQ label of InC also selects InC's graphic EQ.
    EXPECT_TRUE(P().geq.inputs[2].rzbGeqSel->isDown());
    // Only InC's selector is expected down; InA's stays released.
    EXPECT_FALSE(P().geq.inputs[0].rzbGeqSel->isDown());
}

TEST_F(MainWindowTest, GroupsInsideAPageShowWithIt)
{
    // The overlay strips and the graphic-EQ curve groups are group boxes inside the page boxes;
    // hiding the pages at start-up must leave them to their page.
    const std::pair<int, QWidget*> inner[] = {
        {TfmMain::PageGain, P().gain.rzgFftShowChIn}, {TfmMain::PageGain, P().gain.rzgFftShowChOut},
        {0, P().channels[0].rzgFftShowCh},            {6, P().channels[6].rzgFftShowCh},
        {TfmMain::PageGeq, P().geq.inputs[0].rzgFftGeq}, {TfmMain::PageGeq, P().geq.inputs[0].rzgGeq}};
    // Each group's page is opened before the check, because QWidget::isVisible stays false while
    // any ancestor page box is hidden.
    for (const auto& [page, group] : inner) {
        F().pageBar.rzbMenu[std::size_t(page)]->userClick();
        EXPECT_TRUE(group->isVisible()) << group->objectName().toStdString() << " on page " << kt58::pages::PageName(page);
    }
}
