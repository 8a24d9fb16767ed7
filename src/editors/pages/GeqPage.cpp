/*
 * Builds the graphic-EQ page for the three inputs. Each input gets a curve group in the upper box
 * with EQ bypass and reset buttons and a response view using curve model 11 + input. It also gets
 * a slider group in the lower box, with one column per band holding a value label, a vertical
 * track bar and a frequency caption. The three curve groups share one rectangle, and so do the
 * three slider groups, so stacking decides which input shows. A narrow selector group on the left
 * holds one button per input. After building, InA's selector is pressed and its two groups are
 * raised to the front.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/PageKit.h"

#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"

#include <array>

namespace kt58::pages {

namespace {

using namespace kit;

constexpr int BandCount = GeqInputControls::BandCount;
constexpr int FirstGeqView = 11;  // curve models 11..13 are the graphic-EQ views of InA..InC

// Centre frequencies of the 31 bands, as the band columns are labelled.
constexpr std::array<const char*, BandCount> BandCaptions = {
    "20",  "25",  "31.5", "40",  "50",  "63",  "80",   "100", "125", "160", "200",
    "250", "315", "400",  "500", "630", "800", "1k",   "1.25k", "1.6k", "2k", "2.5k",
    "3.15k", "4k", "5k",  "6.3k", "8k", "10k", "12.5k", "16k", "20k"};

void BuildCurveGroup(QWidget& box, int input, GeqInputControls& controls)
{
    const QString s = Suffix(input);
    // All three inputs' curve groups use this same rectangle.
    auto* group = controls.rzgFftGeq = MakeGroupBox(&box, "rzgFftGeq" + s, QString(), {0, 0, 1112, 284});
    controls.lbFftChGeq = MakeLabel(group, "lbFftChGeq" + s, s, {21, 2, 54, 24}, 0, "channelTitle");
    controls.vrbEqBypassGeq = MakePushButton(group, "vrbEqBypassGeq" + s, QStringLiteral("EQ Bypass"),
                                             {776, 2, 77, 24}, input);
    controls.vrbEqResetGeq = MakePushButton(group, "vrbEqResetGeq" + s, QStringLiteral("EQ Reset"),
                                            {857, 2, 73, 24}, input);
    auto* view = controls.fftDrawGeq =
        MakeResponseView(group, "fftDrawGeq" + s, {21, 28, 1070, 255}, FirstGeqView + input);
    view->SetYTitle(QStringLiteral("°"));  // a design value; never shown
}

void BuildSliderGroup(QWidget& box, int input, GeqInputControls& controls)
{
    const QString s = Suffix(input);
    auto* group = controls.rzgGeq = MakeGroupBox(&box, "rzgGeq" + s, QString(), {84, 4, 980, 274}, "section");
    controls.lbGeqin = MakeLabel(group, "lbGeqin" + s, s, {8, 4, 120, 20}, 0, "channelTitle");
    constexpr int ColumnWidth = 31;
    // Centres the columns in the group. If BandCount is 31 and the group keeps its 980-pixel
    // width, left = (980 - 961) / 2 = 9.
    const int left = (group->width() - BandCount * ColumnWidth) / 2;
    for (int band = 0; band < BandCount; ++band) {
        // Two-digit, zero-padded band number: band 0 gives "01" and band 30 gives "31", which
        // produces names such as isGeqCh01 followed by the input suffix.
        const QString nn = QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0'));
        const int x = left + band * ColumnWidth;
        auto* value = controls.lbGeqGainCh[std::size_t(band)] =
            MakeLabel(group, "lbGeqGainCh" + nn + s, QStringLiteral("+0.0"), {x, 26, ColumnWidth, 14}, 0, "geqValue");
        value->setAlignment(Qt::AlignCenter);
        // The bar is 4 pixels narrower than its column and shifted 2 pixels right, so it stays
        // centred under the value label.
        controls.isGeqCh[std::size_t(band)] =
            MakeTrackBar(group, "isGeqCh" + nn + s, {x + 2, 42, ColumnWidth - 4, 204}, 0, 240, 6, 120, band);
        // Captions are 6 pixels wider than the column and shifted 3 pixels left, so longer texts
        // such as "12.5k" stay centred while spilling slightly into the neighbouring columns.
        auto* frequency = MakeText(group, QString::fromLatin1(BandCaptions[static_cast<std::size_t>(band)]),
                                   {x - 3, 250, ColumnWidth + 6, 14}, "geqFreq");
        frequency->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace

GeqPageControls BuildGeqPage(QWidget& fftBox, QWidget& paramBox)
{
    GeqPageControls page;
    auto* selectors = MakeGroupBox(&paramBox, QString(), QString(), {4, 4, 76, 274}, "section");
    MakeText(selectors, QStringLiteral("GEQ"), {8, 4, 60, 20}, "sectionTitle");
    for (int input = 0; input <= 2; ++input) {
        GeqInputControls& controls = page.inputs[std::size_t(input)];
        BuildCurveGroup(fftBox, input, controls);
        BuildSliderGroup(paramBox, input, controls);
        // Selector buttons are stacked 40 pixels apart, at y 34, 74 and 114.
        controls.rzbGeqSel = MakeBitmapButton(selectors, "rzbGeqSel" + Suffix(input), Suffix(input),
                                              {8, 34 + 40 * input, 60, 30}, input, 1, false);
        controls.rzbGeqSel->setDown(input == 0);
    }
    // InA in front, as its selector is.
    page.inputs[0].rzgFftGeq->raise();
    // Among Qt siblings, those created later stack above earlier ones. Without these raises, InC's
    // groups, which are built last, would cover InA's.
    page.inputs[0].rzgGeq->raise();
    return page;
}

}  // namespace kt58::pages
