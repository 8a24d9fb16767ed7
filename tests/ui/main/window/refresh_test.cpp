// The refresh of every control from the model: a model that differs from the factory state in
// every block, compared control by control with what its image holds.
#include "RefreshFixture.h"

#include "common/Channels.h"
#include "controls/TMyPEQType8.h"
#include "curves/CurveModels.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QImage>


namespace kt58::test {
namespace {

using Points = QList<QPointF>;

// Compares series 0 of the chart with curve, point by point within 1e-9, and requires series 1 to
// hold exactly the one marker point. A size mismatch stops the helper before it indexes past the
// end.
void ExpectChart(const TransferChart& chart, const Points& curve, QPointF marker)
{
    const Points actual = chart.points(0);
    ASSERT_EQ(actual.size(), curve.size()) << chart.objectName().toStdString();
    for (qsizetype i = 0; i < curve.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), curve[i].x(), 1e-9) << chart.objectName().toStdString() << " point " << i;
        EXPECT_NEAR(actual[i].y(), curve[i].y(), 1e-9) << chart.objectName().toStdString() << " point " << i;
    }
    ASSERT_EQ(chart.points(1).size(), 1);
    EXPECT_NEAR(chart.points(1)[0].x(), marker.x(), 1e-9);
    EXPECT_NEAR(chart.points(1)[0].y(), marker.y(), 1e-9);
}


TEST_F(RefreshTest, EveryControlShowsANonFactoryModelAndNothingIsSent)
{
    WriteNonFactoryState(Image());
    // Preset 7 is refreshed along with the dialogs; PresetNumbers below shows how preset numbers
    // become the U text.
    RefreshWithDialogs(7);

    ExpectShown(NonFactoryTable(F()));
    // The message streams the first command's code only when the list is non-empty, so front() is
    // never called on an empty vector.
    EXPECT_TRUE(window->sent.empty()) << window->sent.size() << " commands, first code "
                                      << int(window->sent.empty() ? 0 : window->sent.front().code);
    EXPECT_FALSE(window->IsUpdating());

    // Bypass text from the window's bypass masks.
    ExpectShown({{P().channels[0].fftDraw, Prop::Overlay, ""},       {P().channels[1].fftDraw, Prop::Overlay, "BYPASS"},
                 {P().channels[2].fftDraw, Prop::Overlay, ""},
                 {P().channels[3].fftDraw, Prop::Overlay, "BYPASS"},
                 {P().channels[4].fftDraw, Prop::Overlay, ""},      {P().channels[7].fftDraw, Prop::Overlay, ""},
                 {P().channels[8].fftDraw, Prop::Overlay, "BYPASS"},
                 {P().geq.inputs[0].fftDrawGeq, Prop::Overlay, "BYPASS"},
                 {P().geq.inputs[1].fftDrawGeq, Prop::Overlay, ""},
                 {P().geq.inputs[2].fftDrawGeq, Prop::Overlay, "BYPASS"}});

    // Knobs along the delay line (line 475 px: Left = samples x 385 div 65280 + 40), the dash
    // line and time label following them.
    EXPECT_EQ(P().delay.rows[0].lbDelayLine->width(), 475);
    // Traced through the formula: row 3's knob at 40 means 0 samples, and row 1's at 425 means 385
    // + 40, the 65280 top.
    EXPECT_EQ(P().delay.rows[0].imDelay->x(), 96);
    EXPECT_EQ(P().delay.rows[1].imDelay->x(), 425);
    // At the top of the line the dash label holds 64 dashes, and at zero delay (row 3) it holds
    // none.
    EXPECT_EQ(P().delay.rows[1].lbDelayLine->text(), QString(64, QLatin1Char('-')));
    // The time label sits 30 px to the right of row 1's knob at 425.
    EXPECT_EQ(P().delay.rows[1].lbFftDelayTime->x(), 455);
    EXPECT_EQ(P().delay.rows[3].imDelay->x(), 40);
    EXPECT_EQ(P().delay.rows[3].lbDelayLine->text(), QString());
    EXPECT_EQ(P().delay.rows[8].imDelay->x(), 424);

    // Charts from the controls just filled: Out1's compressor (threshold -90, ratio 1:1, knee
    // 0) and limiter (knee 12), InA's gate (threshold -40).
    ExpectChart(*P().comp.chart, {{20, 20}, {-90, -90}, {-90, -90}, {-100, -100}},
                {-89.8, -90.4});
    ExpectChart(*P().limit.chart, {{20, -90}, {-78, -90}, {-102, -102}, {-100, -100}},
                {-89.8, -90.4});
    ExpectChart(*P().gate.chart, {{20, 20}, {-40, -40}, {-40, -100}}, {-39.8, -40.4});

    // The dialogs: the link columns with the model's masks, then overlays and captions, all
    // under the raised flag; the test signal's sine at 1 kHz (index 17) without a send.
    const std::vector<std::string> calls = {"SetColumn 0 3", "SetColumn 1 0", "SetColumn 2 4",
                                            "SetColumn 3 3", "SetColumn 4 0", "SetColumn 5 44",
                                            "SetColumn 6 0", "SetColumn 7 16", "SetColumn 8 0",
                                            "RefreshOverlays", "RefreshCaptions"};
    // The calls must match exactly and in order: nine SetColumn calls carrying each channel's mask
    // (44 is 0b101100), then the overlays and the captions.
    EXPECT_EQ(links->calls, calls);
    // raised records the flag at each call, one entry per call, so every dialog step ran under the
    // raised flag.
    EXPECT_EQ(links->raised, std::vector<bool>(calls.size(), true));
    EXPECT_TRUE(testDialog->findChild<RadioButton*>(QStringLiteral("rbSineWave"))->isChecked());
    EXPECT_EQ(testDialog->findChild<DropDownList*>(QStringLiteral("cbSineFreq"))->currentIndex(), 17);
}

TEST_F(RefreshTest, BandTablesHoldEveryBandOfTheImage)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    const LUnitControl& model = window->Model();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        // Band table positions are the model codes shifted: frequency minus 170, gain minus 120,
        // and Q unchanged. For example, gain code 120 is position 0.
        const TMyPEQType8* table = P().channels[std::size_t(ch)].peqPeq;
        // After a refresh each table has band index 0 selected.
        EXPECT_EQ(table->GetNowIndex(), 0) << ch;
        for (int band = 0; band < BandCount(ch); ++band) {
            const PeqBandRecord r = model.GetPeqBand(ch, band);
            EXPECT_EQ(table->GetPosition(band, BandField::Frequency), r.frequency - 170) << ch << "/" << band;
            EXPECT_EQ(table->GetPosition(band, BandField::Q), r.q) << ch << "/" << band;
            EXPECT_EQ(table->GetPosition(band, BandField::Gain), r.gain - 120) << ch << "/" << band;
            EXPECT_EQ(table->GetTypeValue(band), r.type) << ch << "/" << band;
            EXPECT_EQ(table->GetBypassValue(band), model.IsPeqBandBypassed(ch, band)) << ch << "/" << band;
        }
    }
    // Texts of rows, as the table shows them.
    struct Row {
        int channel;
        int row;
        const char* freq;
        const char* q;
        const char* gain;
    };
    const Row rows[] = {{0, 1, "198.4Hz", "1.00", "-0.3dB"},  // InA; code 117: -0.3, not -0.2
                        {0, 6, "1.59KHz", "25.00", "6.0dB"},
                        {2, 5, "1.00KHz", "14.00", "4.4dB"},
                        {7, 8, "10.80KHz", "128.00", "-11.7dB"}};  // Out5
    for (const Row& r : rows) {
        // The band table's own fields, which it names.
        const TMyPEQType8* table = P().channels[std::size_t(r.channel)].peqPeq;
        const QString n = QString::number(r.row);
        EXPECT_EQ(table->findChild<ValueEdit*>("FreqEdit" + n)->text(), QString::fromLatin1(r.freq)) << r.channel;
        EXPECT_EQ(table->findChild<ValueEdit*>("QEdit" + n)->text(), QString::fromLatin1(r.q)) << r.channel;
        EXPECT_EQ(table->findChild<ValueEdit*>("GainEdit" + n)->text(), QString::fromLatin1(r.gain)) << r.channel;
    }
    // The table's gain value itself is checked, beyond its text, to be exactly -0.3 for code 117.
    EXPECT_NEAR(P().channels[0].peqPeq->GetGainValue(1), -0.3, 1e-12);
}

TEST_F(RefreshTest, CurvesFollowTheModelAfterTheControls)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    ExpectCurvesFollowModel(*window);
    // The Gain page is shown: its views hold every channel's new total.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        // Channels 0 to 2 feed the inputs gain plot and 3 to 8 the outputs plot. Each channel's
        // section there must equal the total on its own plot.
        const int gainPlot = ch < 3 ? CurveModels::GainInputsPlot : CurveModels::GainOutputsPlot;
        EXPECT_EQ(window->Curves().PlotAt(gainPlot).Section(ch).Resp(),
                  window->Curves().PlotAt(ch).Section(Plot::TotalSlot).Resp())
            << "channel " << ch;
    }
}

TEST_F(RefreshTest, TheFlagIsLoweredEvenWhenTheCallerRaisedIt)
{
    // The refresh lowers the flag even when it was already raised before the call, instead of
    // restoring the earlier value.
    window->SetUpdating(true);
    window->RefreshFromModel();
    EXPECT_FALSE(window->IsUpdating());
}

TEST_F(RefreshTest, ValueHandlersSeeTheFlagRaisedWhileControlsMove)
{
    WriteNonFactoryState(Image());
    std::vector<bool> seen;
    // The connections use watching as their context, so they are removed when it is destroyed at
    // the end of the test, before seen and window go out of scope.
    QObject watching;  // the connections end with the case
    for (TrackBar* bar : {P().channels[0].isGain, P().delay.rows[5].isDelay, P().geq.inputs[2].isGeqCh[0]})
        QObject::connect(bar, &TrackBar::changed, &watching,
                         [&] { seen.push_back(window->IsUpdating()); });
    QObject::connect(P().matrix.outputs[3].udMixGain[1], &UpDown::changing, &watching,
                     [&] { seen.push_back(window->IsUpdating()); });
    window->RefreshFromModel();
    // Exactly one handler runs for each of the four watched controls, and each sees the flag
    // raised.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

// A counting window of the case's own, as it comes up.
using StartUpRefreshTest = OwnWindowTest<CountingWindow>;

// The window comes from OwnWindowTest<CountingWindow>, so its constructor's first refresh is what
// this test observes.
TEST_F(StartUpRefreshTest, TheFactoryStateAsTheWindowStarts)
{
    // Start-up ran the first refresh: factory values, and the charts at their start-up shapes.
    const std::vector<Shown> factory = {
        {F().presetBar.lbPstNum, Prop::Text, "F00"},
        {P().channels[0].cvdGain, Prop::Text, "+0.0dB"},
        {P().gain.strips[8].cvdGainBackup, Prop::Text, "+0.0dB"},
        {P().geq.inputs[0].lbGeqGainCh[0], Prop::Text, "+0.0"}, {P().geq.inputs[2].lbGeqGainCh[30], Prop::Text, "+0.0"},
        {P().channels[0].lowCut.rzbBypass, Prop::Down, true}, {P().channels[8].highCut.rzbBypass, Prop::Down, true},
        {P().channels[0].lowCut.rzcSlop, Prop::Item, 19}, {P().channels[8].highCut.rzcSlop, Prop::Item, 19},
        {P().channels[0].lowCut.cvdFreq, Prop::Text, "19.7Hz"}, {P().channels[5].highCut.cvdFreq, Prop::Text, "20.16KHz"},
        {P().delay.rzbUnit[0], Prop::Down, true}, {P().delay.rows[0].cvdDelay, Prop::Text, "0.000ms"},
        {P().matrix.rows[4].lbMatrixChName, Prop::Text, "Out2"}, {P().channels[1].rzbEq[0], Prop::Down, true},
        {P().comp.lbName, Prop::Text, "Out 1  RMS Compressor"}, {P().gate.lbName, Prop::Text, "In A  Gate"}};
    ExpectShown(factory);
    // The start-up chart shapes (knee point at -10) differ from those that a later refresh of the
    // same state draws, which is checked below.
    ExpectChart(*P().comp.chart, {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}},
                {19.8, 20.4});
    ExpectChart(*P().limit.chart, {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}},
                {19.8, 20.4});
    ExpectChart(*P().gate.chart, {{20, 20}, {-90, -90}, {-90, -100}}, {-89.8, -90.4});

    // A later refresh of the same state draws the charts from the controls.
    window->RefreshFromModel();
    // After RefreshFromModel the comp and limit charts are redrawn from the controls, and their
    // middle points move up to +20.
    ExpectChart(*P().comp.chart, {{20, 20}, {20, 20}, {20, 20}, {-100, -100}},
                {20.2, 19.6});
    ExpectChart(*P().limit.chart, {{20, 20}, {20, 20}, {20, 20}, {-100, -100}},
                {20.2, 19.6});
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(RefreshTest, TheChartsReturnToOut1AndInA)
{
    // Page channel 6 is Out4 and 8 is Out6, so both charts leave Out1 before the refresh.
    window->PageEditors().dynamics.DrawCompCurve(6);
    window->PageEditors().dynamics.DrawLimitCurve(8);
    EXPECT_EQ(P().comp.lbName->text(), QStringLiteral("Out 4  RMS Compressor"));
    EXPECT_EQ(P().limit.pageMeter.lbHead->text(), QStringLiteral("Out 6"));
    window->RefreshFromModel();
    ExpectShown({{P().comp.lbName, Prop::Text, "Out 1  RMS Compressor"}, {P().comp.pageMeter.lbHead, Prop::Text, "Out 1"},
                 {P().limit.lbName, Prop::Text, "Out 1  Peak Limit"},
                 {P().limit.pageMeter.lbHead, Prop::Text, "Out 1"}});
}

TEST_F(RefreshTest, CompressorChartRisesWithTheRatioAndStaysFlatAtLimit)
{
    // Threshold -20 dB (position -40), knee 6: above T + K the curve rises by 1/ratio.
    struct Case {
        int ratio;
        double rightEdge;  // output level at +20 dB in
        double kneeTop;    // output level at T + K
    };
    // Ratio position 5 divides by 2 and position 14 by 20. For example, at position 5 the right
    // edge is -20 + 40 / 2 = 0 and the knee top is -20 + 6 / 2 = -17. Position 0 leaves the curve
    // at 1:1, and position 15 (Limit) stays flat at -20.
    const Case cases[] = {{0, 20, -14}, {5, -20 + 40 / 2.0, -20 + 6 / 2.0}, {14, -20 + 40 / 20.0, -20 + 6 / 20.0},
                          {15, -20, -20}};
    for (const Case& c : cases) {
        P().comp.channels[4].threshold.bar->setPosition(-40);
        P().comp.channels[4].knee.upDown->setPosition(6);
        P().comp.channels[4].ratio.upDown->setPosition(c.ratio);
        window->PageEditors().dynamics.DrawCompCurve(4);
        ExpectChart(*P().comp.chart,
                    {{20, c.rightEdge}, {-14, c.kneeTop}, {-26, -26}, {-100, -100}}, {-19.8, -20.4});
    }
    // DrawCompCurve(4) names Out 2, because page channel 4 is Out2.
    EXPECT_EQ(P().comp.pageMeter.lbHead->text(), QStringLiteral("Out 2"));
}

TEST_F(RefreshTest, DeselectClearsEveryPageAndTheRefreshSelectsBandOne)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    // Deselecting sets every page's index to 15 and releases its first band button. It disables
    // the frequency bar at position 0 and shows the default texts, with the frequency text
    // starting with a leading space.
    window->PageEditors().peq.DeselectPeqBands();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = P().channels[std::size_t(ch)];
        EXPECT_EQ(page.peqPeq->GetNowIndex(), 15) << ch;
        EXPECT_FALSE(page.rzbEq[0]->isDown()) << ch;
        EXPECT_FALSE(page.isEqFreq->isEnabled()) << ch;
        EXPECT_EQ(page.isEqFreq->position(), 0) << ch;
        EXPECT_EQ(page.cvdEqFreq->text(), QStringLiteral(" 19.7Hz")) << ch;
        EXPECT_EQ(page.cvdEqGain->text(), QStringLiteral("+0.0dB")) << ch;
        EXPECT_EQ(page.cvdEqBw->text(), QStringLiteral("0.40")) << ch;
    }
    // A second refresh selects band 1 again on every page.
    window->RefreshFromModel();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = P().channels[std::size_t(ch)];
        EXPECT_EQ(page.peqPeq->GetNowIndex(), 0) << ch;
        EXPECT_TRUE(page.rzbEq[0]->isDown()) << ch;
        EXPECT_TRUE(page.isEqGain->isEnabled()) << ch;
    }
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(RefreshTest, PresetNumbers)
{
    // Preset 0 is shown as F00 and any other as U followed by two digits.
    const std::pair<int, const char*> cases[] = {{0, "F00"}, {1, "U01"}, {7, "U07"}, {20, "U20"}};
    for (const auto& [preset, text] : cases) {
        RefreshWithDialogs(preset);
        EXPECT_EQ(F().presetBar.lbPstNum->text(), QString::fromLatin1(text)) << preset;
    }
}

TEST_F(RefreshTest, TheRoutingDiagramDrawsTheModelsRouting)
{
    // Only InB to Out3: one olive line from (0, 103) to (W, 83) at the design size.
    for (int output = 3; output < 9; ++output) Image().SetWord(ImageLayout::BlockOf(output) + ImageLayout::Out::Routing, 0);
    Image().SetWord(ImageLayout::BlockOf(5) + ImageLayout::Out::Routing, 0b010);
    window->RefreshFromModel();
    F().pageBar.rzbMenu[pages::PageMatrix]->userClick();
    auto* diagram = P().matrix.pbMatrix;
    // The size 97 by 206 is the diagram at the design size, where the expected line heights hold.
    ASSERT_EQ(diagram->size(), QSize(97, 206));
    const QImage picture = diagram->grab().toImage();
    const QColor olive(128, 128, 0);
    auto lineAt = [&](int x) {
        // This interpolates from 103 at x = 0 toward 83 at the right edge using integer maths. For
        // example, at x = 60 the offset is -1200 / 97, which truncates to -12, so y is 91. A band
        // of ±2 px allows for the line's drawing.
        const int y = 103 + (83 - 103) * x / diagram->width();
        for (int dy = -2; dy <= 2; ++dy)
            if (picture.pixelColor(x, y + dy) == olive) return true;
        return false;
    };
    for (int x : {2, 30, 60, 94}) EXPECT_TRUE(lineAt(x)) << "x " << x;
    // The purple and teal pixels counted here are the colours of InA's and InC's lines, so any of
    // them means a line drawn for a route not in the model.
    int otherInk = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            otherInk += c == QColor(128, 0, 128) || c == QColor(0, 128, 128);
        }
    EXPECT_EQ(otherInk, 0) << "no line of InA or InC";
}

TEST_F(RefreshTest, TheDelayUnitButtonRewritesEveryDelay)
{
    // Input 0 is given 9600 samples and Out6 (block 8) 65280, the top of the delay range.
    Image().SetWord(ImageLayout::BlockOf(0) + ImageLayout::In::Delay, 9600);
    Image().SetWord(ImageLayout::BlockOf(8) + ImageLayout::Out::Delay, 65280);
    window->RefreshFromModel();
    window->sent.clear();
    auto* metres = P().delay.rzbUnit[1];
    // The button is put down before its handler is called directly, as a real click would leave
    // it.
    metres->setDown(true);
    window->PageEditors().delay.rzbUnit0Click(metres);
    ExpectShown({{P().delay.rows[0].cvdDelay, Prop::Text, "34.350m"},
                 {P().delay.rows[0].lbFftDelayTime, Prop::Text, "34.350m"},
                 {P().delay.rows[8].cvdDelay, Prop::Text, "233.580m"},
                 {P().delay.rows[1].cvdDelay, Prop::Text, "0.000m"}});
    // Outside the updating flag the switch sends exactly one command and stores unit 1 in the
    // model.
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->Model().GetDelayUnit(), 1);
    // While the window fills its controls the texts follow, the model and device do not.
    window->SetUpdating(true);
    window->PageEditors().delay.rzbUnit0Click(P().delay.rzbUnit[2]);
    window->SetUpdating(false);
    ExpectShown({{P().delay.rows[0].cvdDelay, Prop::Text, "112.695ft"},
                 {P().delay.rows[8].cvdDelay, Prop::Text, "766.329ft"}});
    EXPECT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->Model().GetDelayUnit(), 1);
}

}  // namespace
}  // namespace kt58::test
