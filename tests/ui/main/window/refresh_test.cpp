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
    window->SetCurrentPreset(7);
    RefreshWithDialogs();

    ExpectShown(*window, NonFactoryTable());
    EXPECT_TRUE(window->sent.empty()) << window->sent.size() << " commands, first code "
                                      << int(window->sent.empty() ? 0 : window->sent.front().code);
    EXPECT_FALSE(window->IsUpdating());

    // Bypass text from the window's bypass masks.
    ExpectShown(*window, {{"fftDrawInA", Prop::Overlay, ""},       {"fftDrawInB", Prop::Overlay, "BYPASS"},
                          {"fftDrawInC", Prop::Overlay, ""},       {"fftDrawOut1", Prop::Overlay, "BYPASS"},
                          {"fftDrawOut2", Prop::Overlay, ""},      {"fftDrawOut5", Prop::Overlay, ""},
                          {"fftDrawOut6", Prop::Overlay, "BYPASS"}, {"fftDrawGeqInA", Prop::Overlay, "BYPASS"},
                          {"fftDrawGeqInB", Prop::Overlay, ""},    {"fftDrawGeqInC", Prop::Overlay, "BYPASS"}});

    // Knobs along the delay line (line 475 px: Left = samples x 385 div 65280 + 40), the dash
    // line and time label following them.
    EXPECT_EQ(C<QWidget>(QStringLiteral("lbDelayLineInA"))->width(), 475);
    EXPECT_EQ(C<QWidget>(QStringLiteral("imDelayInA"))->x(), 96);
    EXPECT_EQ(C<QWidget>(QStringLiteral("imDelayInB"))->x(), 425);
    EXPECT_EQ(C<Label>(QStringLiteral("lbDelayLineInB"))->text(), QString(64, QLatin1Char('-')));
    EXPECT_EQ(C<QWidget>(QStringLiteral("lbFftDelayTimeInB"))->x(), 455);
    EXPECT_EQ(C<QWidget>(QStringLiteral("imDelayOut1"))->x(), 40);
    EXPECT_EQ(C<Label>(QStringLiteral("lbDelayLineOut1"))->text(), QString());
    EXPECT_EQ(C<QWidget>(QStringLiteral("imDelayOut6"))->x(), 424);

    // Charts from the controls just filled: Out1's compressor (threshold -90, ratio 1:1, knee
    // 0) and limiter (knee 12), InA's gate (threshold -40).
    ExpectChart(*C<TransferChart>(QStringLiteral("ipComp")), {{20, 20}, {-90, -90}, {-90, -90}, {-100, -100}},
                {-89.8, -90.4});
    ExpectChart(*C<TransferChart>(QStringLiteral("ipLimit")), {{20, -90}, {-78, -90}, {-102, -102}, {-100, -100}},
                {-89.8, -90.4});
    ExpectChart(*C<TransferChart>(QStringLiteral("ipGate")), {{20, 20}, {-40, -40}, {-40, -100}}, {-39.8, -40.4});

    // The dialogs: the link columns with the model's masks, then overlays and captions, all
    // under the raised flag; the test signal's sine at 1 kHz (index 17) without a send.
    const std::vector<std::string> calls = {"SetColumn 0 3", "SetColumn 1 0", "SetColumn 2 4",
                                            "SetColumn 3 3", "SetColumn 4 0", "SetColumn 5 44",
                                            "SetColumn 6 0", "SetColumn 7 16", "SetColumn 8 0",
                                            "RefreshOverlays", "RefreshCaptions"};
    EXPECT_EQ(links->calls, calls);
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
        auto* table = C<TMyPEQType8>(QStringLiteral("peqPeq") + QString::fromStdString(ChannelSuffix(ch)));
        ASSERT_NE(table, nullptr);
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
        const char* table;
        int row;
        const char* freq;
        const char* q;
        const char* gain;
    };
    const Row rows[] = {{"peqPeqInA", 1, "198.4Hz", "1.00", "-0.3dB"},  // code 117: -0.3, not -0.2
                        {"peqPeqInA", 6, "1.59KHz", "25.00", "6.0dB"},
                        {"peqPeqInC", 5, "1.00KHz", "14.00", "4.4dB"},
                        {"peqPeqOut5", 8, "10.80KHz", "128.00", "-11.7dB"}};
    for (const Row& r : rows) {
        auto* table = C<TMyPEQType8>(QString::fromLatin1(r.table));
        const QString n = QString::number(r.row);
        EXPECT_EQ(table->findChild<ValueEdit*>("FreqEdit" + n)->text(), QString::fromLatin1(r.freq)) << r.table;
        EXPECT_EQ(table->findChild<ValueEdit*>("QEdit" + n)->text(), QString::fromLatin1(r.q)) << r.table;
        EXPECT_EQ(table->findChild<ValueEdit*>("GainEdit" + n)->text(), QString::fromLatin1(r.gain)) << r.table;
    }
    EXPECT_NEAR(C<TMyPEQType8>(QStringLiteral("peqPeqInA"))->GetGainValue(1), -0.3, 1e-12);
}

TEST_F(RefreshTest, CurvesFollowTheModelAfterTheControls)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    ExpectCurvesFollowModel(*window);
    // The Gain page is shown: its views hold every channel's new total.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const int gainPlot = ch < 3 ? CurveModels::GainInputsPlot : CurveModels::GainOutputsPlot;
        EXPECT_EQ(window->Curves().PlotAt(gainPlot).Section(ch).Resp(),
                  window->Curves().PlotAt(ch).Section(Plot::TotalSlot).Resp())
            << "channel " << ch;
    }
}

TEST_F(RefreshTest, TheFlagIsLoweredEvenWhenTheCallerRaisedIt)
{
    window->SetUpdating(true);
    window->RefreshFromModel();
    EXPECT_FALSE(window->IsUpdating());
}

TEST_F(RefreshTest, ValueHandlersSeeTheFlagRaisedWhileControlsMove)
{
    WriteNonFactoryState(Image());
    std::vector<bool> seen;
    for (const char* name : {"isGainInA", "isDelayOut3", "isGeqCh01InC"})
        QObject::connect(C<TrackBar>(QString::fromLatin1(name)), &TrackBar::changed, window.get(),
                         [&] { seen.push_back(window->IsUpdating()); });
    QObject::connect(C<UpDown>(QStringLiteral("udMixGainBOut1")), &UpDown::changing, window.get(),
                     [&] { seen.push_back(window->IsUpdating()); });
    window->RefreshFromModel();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST_F(RefreshTest, TheFactoryStateAsTheWindowStarts)
{
    // Start-up ran the first refresh: factory values, and the charts at their start-up shapes.
    const std::vector<Shown> factory = {
        {"lbPstNum", Prop::Text, "F00"}, {"cvdGainInA", Prop::Text, "+0.0dB"}, {"cvdGainBackupOut6", Prop::Text, "+0.0dB"},
        {"lbGeqGainCh01InA", Prop::Text, "+0.0"}, {"lbGeqGainCh31InC", Prop::Text, "+0.0"},
        {"rzbLowCutBypassInA", Prop::Down, true}, {"rzbHighCutBypassOut6", Prop::Down, true},
        {"rzcLowCutSlopInA", Prop::Item, 19}, {"rzcHighCutSlopOut6", Prop::Item, 19},
        {"cvdLowCutFreqInA", Prop::Text, "19.7Hz"}, {"cvdHighCutFreqOut3", Prop::Text, "20.16KHz"},
        {"rzbUnit0", Prop::Down, true}, {"cvdDelayInA", Prop::Text, "0.000ms"},
        {"lbMatrixChNameOut2", Prop::Text, "Out2"}, {"rzbEq1InB", Prop::Down, true},
        {"lbCompName", Prop::Text, "Out 1  RMS Compressor"}, {"lbGateName", Prop::Text, "In A  Gate"}};
    ExpectShown(*window, factory);
    ExpectChart(*C<TransferChart>(QStringLiteral("ipComp")), {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}},
                {19.8, 20.4});
    ExpectChart(*C<TransferChart>(QStringLiteral("ipLimit")), {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}},
                {19.8, 20.4});
    ExpectChart(*C<TransferChart>(QStringLiteral("ipGate")), {{20, 20}, {-90, -90}, {-90, -100}}, {-89.8, -90.4});

    // A later refresh of the same state draws the charts from the controls.
    window->RefreshFromModel();
    ExpectChart(*C<TransferChart>(QStringLiteral("ipComp")), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}},
                {20.2, 19.6});
    ExpectChart(*C<TransferChart>(QStringLiteral("ipLimit")), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}},
                {20.2, 19.6});
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(RefreshTest, TheChartsReturnToOut1AndInA)
{
    window->DrawCompCurve(6);
    window->DrawLimitCurve(8);
    EXPECT_EQ(C<Label>(QStringLiteral("lbCompName"))->text(), QStringLiteral("Out 4  RMS Compressor"));
    EXPECT_EQ(C<Label>(QStringLiteral("lbHeadLimitOut"))->text(), QStringLiteral("Out 6"));
    window->RefreshFromModel();
    ExpectShown(*window, {{"lbCompName", Prop::Text, "Out 1  RMS Compressor"}, {"lbHeadCompOut", Prop::Text, "Out 1"},
                          {"lbLimitName", Prop::Text, "Out 1  Peak Limit"}, {"lbHeadLimitOut", Prop::Text, "Out 1"}});
}

TEST_F(RefreshTest, CompressorChartRisesWithTheRatioAndStaysFlatAtLimit)
{
    // Threshold -20 dB (position -40), knee 6: above T + K the curve rises by 1/ratio.
    struct Case {
        int ratio;
        double rightEdge;  // output level at +20 dB in
        double kneeTop;    // output level at T + K
    };
    const Case cases[] = {{0, 20, -14}, {5, -20 + 40 / 2.0, -20 + 6 / 2.0}, {14, -20 + 40 / 20.0, -20 + 6 / 20.0},
                          {15, -20, -20}};
    for (const Case& c : cases) {
        C<TrackBar>(QStringLiteral("isCompThresholdOut2"))->setPosition(-40);
        C<UpDown>(QStringLiteral("udCompKneeOut2"))->setPosition(6);
        C<UpDown>(QStringLiteral("udCompRatioOut2"))->setPosition(c.ratio);
        window->DrawCompCurve(4);
        ExpectChart(*C<TransferChart>(QStringLiteral("ipComp")),
                    {{20, c.rightEdge}, {-14, c.kneeTop}, {-26, -26}, {-100, -100}}, {-19.8, -20.4});
    }
    EXPECT_EQ(C<Label>(QStringLiteral("lbHeadCompOut"))->text(), QStringLiteral("Out 2"));
}

TEST_F(RefreshTest, DeselectClearsEveryPageAndTheRefreshSelectsBandOne)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    window->DeselectPeqBands();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString s = QString::fromStdString(ChannelSuffix(ch));
        auto* table = C<TMyPEQType8>("peqPeq" + s);
        EXPECT_EQ(table->GetNowIndex(), 15) << ch;
        EXPECT_FALSE(C<BitmapButton>("rzbEq1" + s)->isDown()) << ch;
        EXPECT_FALSE(C<TrackBar>("isEqFreq" + s)->isEnabled()) << ch;
        EXPECT_EQ(C<TrackBar>("isEqFreq" + s)->position(), 0) << ch;
        EXPECT_EQ(C<ValueEdit>("cvdEqFreq" + s)->text(), QStringLiteral(" 19.7Hz")) << ch;
        EXPECT_EQ(C<ValueEdit>("cvdEqGain" + s)->text(), QStringLiteral("+0.0dB")) << ch;
        EXPECT_EQ(C<ValueEdit>("cvdEqBw" + s)->text(), QStringLiteral("0.40")) << ch;
    }
    window->RefreshFromModel();
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const QString s = QString::fromStdString(ChannelSuffix(ch));
        EXPECT_EQ(C<TMyPEQType8>("peqPeq" + s)->GetNowIndex(), 0) << ch;
        EXPECT_TRUE(C<BitmapButton>("rzbEq1" + s)->isDown()) << ch;
        EXPECT_TRUE(C<TrackBar>("isEqGain" + s)->isEnabled()) << ch;
    }
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(RefreshTest, PresetNumbers)
{
    const std::pair<int, const char*> cases[] = {{0, "F00"}, {1, "U01"}, {7, "U07"}, {20, "U20"}};
    for (const auto& [preset, text] : cases) {
        window->SetCurrentPreset(preset);
        window->RefreshFromModel();
        EXPECT_EQ(C<Label>(QStringLiteral("lbPstNum"))->text(), QString::fromLatin1(text)) << preset;
    }
}

TEST_F(RefreshTest, TheRoutingDiagramDrawsTheModelsRouting)
{
    // Only InB to Out3: one olive line from (0, 103) to (W, 83) at the design size.
    for (int output = 3; output < 9; ++output) Image().SetWord(ImageLayout::BlockOf(output) + ImageLayout::Out::Routing, 0);
    Image().SetWord(ImageLayout::BlockOf(5) + ImageLayout::Out::Routing, 0b010);
    window->RefreshFromModel();
    C<BitmapButton>(QStringLiteral("rzbMenuMatrix"))->userClick();
    auto* diagram = C<QWidget>(QStringLiteral("pbMatrix"));
    ASSERT_EQ(diagram->size(), QSize(97, 206));
    const QImage picture = diagram->grab().toImage();
    const QColor olive(128, 128, 0);
    auto lineAt = [&](int x) {
        const int y = 103 + (83 - 103) * x / diagram->width();
        for (int dy = -2; dy <= 2; ++dy)
            if (picture.pixelColor(x, y + dy) == olive) return true;
        return false;
    };
    for (int x : {2, 30, 60, 94}) EXPECT_TRUE(lineAt(x)) << "x " << x;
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
    Image().SetWord(ImageLayout::BlockOf(0) + ImageLayout::In::Delay, 9600);
    Image().SetWord(ImageLayout::BlockOf(8) + ImageLayout::Out::Delay, 65280);
    window->RefreshFromModel();
    window->sent.clear();
    auto* metres = C<BitmapButton>(QStringLiteral("rzbUnit1"));
    metres->setDown(true);
    window->rzbUnit0Click(metres);
    ExpectShown(*window, {{"cvdDelayInA", Prop::Text, "34.350m"}, {"lbFftDelayTimeInA", Prop::Text, "34.350m"},
                          {"cvdDelayOut6", Prop::Text, "233.580m"}, {"cvdDelayInB", Prop::Text, "0.000m"}});
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->Model().GetDelayUnit(), 1);
    // While the window fills its controls the texts follow, the model and device do not.
    window->SetUpdating(true);
    window->rzbUnit0Click(C<BitmapButton>(QStringLiteral("rzbUnit2")));
    window->SetUpdating(false);
    ExpectShown(*window, {{"cvdDelayInA", Prop::Text, "112.695ft"}, {"cvdDelayOut6", Prop::Text, "766.329ft"}});
    EXPECT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->Model().GetDelayUnit(), 1);
}

}  // namespace
}  // namespace kt58::test
