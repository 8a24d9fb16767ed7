#include "MainWindowFixture.h"

#include "model/LUnitControl.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"

#include <QStringList>

using kt58::test::MainWindowTest;

namespace {

const QStringList PageNames{"InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
                            "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};

QColor TotalColour(kt58::TfmMain& window, const char* view)
{
    QColor colour;
    window.Find<kt58::LMyFFTDrawHpLp6dB>(QString::fromLatin1(view))->GetPlotColor(colour, 33);
    return colour;
}

}  // namespace

TEST_F(MainWindowTest, EachPageButtonShowsItsPageAlone)
{
    for (int page = 0; page < PageNames.size(); ++page) {
        auto* button = window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + PageNames[page]);
        ASSERT_NE(button, nullptr);
        button->userClick();
        EXPECT_EQ(window->CurrentPage(), page) << PageNames[page].toStdString();
        EXPECT_EQ(button->captionColor(), QColor(Qt::green));
        auto* param = window->Find<QWidget>(QStringLiteral("rzgParam") + PageNames[page]);
        auto* fft = window->Find<QWidget>(QStringLiteral("rzgFft") + PageNames[page]);
        EXPECT_TRUE(param->isVisible() && fft->isVisible()) << PageNames[page].toStdString();
        for (const QString& other : PageNames) {
            if (other == PageNames[page]) continue;
            EXPECT_FALSE(window->Find<QWidget>(QStringLiteral("rzgParam") + other)->isVisible())
                << other.toStdString() << " still shown on page " << PageNames[page].toStdString();
            EXPECT_EQ(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + other)->captionColor(), QColor(Qt::white));
        }
    }
}

TEST_F(MainWindowTest, ClickingTheShownPageChangesNothing)
{
    auto* gain = window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuGain"));
    window->rzbMenuInAClick(gain);
    EXPECT_EQ(window->CurrentPage(), kt58::TfmMain::PageGain);
    EXPECT_TRUE(W("rzgParamGain")->isVisible());
}

TEST_F(MainWindowTest, ALinkedChannelShowsItsHeadsPageLabelledAndColouredAsItself)
{
    window->SetUpdating(true);
    window->Model().SetLinkMask(0, 3);  // InA heads InA and InB
    window->Model().SetLinkMask(1, 0);
    window->SetUpdating(false);

    window->rzbMenuInAClick(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuInB")));
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_TRUE(W("rzgParamInA")->isVisible());
    EXPECT_FALSE(W("rzgParamInB")->isVisible());
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbFftChannelInA"))->text(), QStringLiteral("InB"));
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbGainNameInA"))->text(), QStringLiteral("InB"));
    EXPECT_EQ(TotalColour(*window, "fftDrawInA"), QColor(128, 128, 0));  // olive

    window->rzbMenuInAClick(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuInA")));
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbFftChannelInA"))->text(), QStringLiteral("InA"));
    EXPECT_EQ(TotalColour(*window, "fftDrawInA"), QColor(128, 0, 128));  // purple
}

TEST_F(MainWindowTest, AChannelNoGroupListsLeavesThePageShown)
{
    window->SetUpdating(true);
    window->Model().SetLinkMask(4, 0);  // Out2 heads nothing and nobody lists it
    window->SetUpdating(false);
    window->rzbMenuInAClick(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuOut2")));
    EXPECT_EQ(window->CurrentPage(), kt58::TfmMain::PageGain);
    EXPECT_TRUE(W("rzgParamGain")->isVisible());
}

TEST_F(MainWindowTest, MatrixBlockLabelsLeadToTheirPages)
{
    struct Case {
        const char* label;
        int page;
    };
    const Case cases[] = {{"lbMatrixPeqOut4", 6}, {"lbMatrixHpLpInB", 1}, {"lbMatrixXoverOut6", 8},
                          {"lbMatrixDelayOut2", kt58::TfmMain::PageDelay}, {"lbMatrixCompOut5", kt58::TfmMain::PageComp}};
    for (const Case& c : cases) {
        window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuMatrix"))->userClick();
        ASSERT_EQ(window->CurrentPage(), kt58::TfmMain::PageMatrix);
        auto* label = window->Find<kt58::Label>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        emit label->clicked();
        EXPECT_EQ(window->CurrentPage(), c.page) << c.label;
        EXPECT_TRUE(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + PageNames[c.page])->isDown()) << c.label;
        EXPECT_FALSE(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuMatrix"))->isDown()) << c.label;
    }
}

TEST_F(MainWindowTest, GroupsInsideAPageShowWithIt)
{
    // The overlay strips and the graphic-EQ curve groups are group boxes inside the page boxes;
    // hiding the pages at start-up must leave them to their page.
    const std::pair<const char*, const char*> inner[] = {
        {"Gain", "rzgFftShowChIn"}, {"Gain", "rzgFftShowChOut"}, {"InA", "rzgFftShowChInA"},
        {"Out4", "rzgFftShowChOut4"}, {"Geq", "rzgFftGeqInA"}, {"Geq", "rzgGeqInA"}};
    for (const auto& [page, group] : inner) {
        window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + QString::fromLatin1(page))->userClick();
        EXPECT_TRUE(W(group)->isVisible()) << group << " on page " << page;
    }
}
