// The readout on the plot and the value box beside it show one setting as one number: every
// position of the crossover, band frequency, gain and Q controls, read in both places.
#include "ChannelEditorsFixture.h"

#include "curves/views/PlotText.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <QRegularExpression>

#include <functional>
#include <string>

namespace kt58::test {
namespace {

constexpr int InB = 1, Out4 = 6;

// The number in a text: without blanks, the readout's "Q:", a plus sign and the unit.
QString NumberOf(QString text)
{
    static const QRegularExpression affixes(QStringLiteral("^\\s*(Q:)?\\+?|(KHz|Hz|dB)$"));
    return text.remove(affixes).trimmed();
}

// The readout line of the selected band that ends (or, for Q, begins) as the box's unit does.
QString ReadoutLine(const LMyFFTDrawHpLp6dB& view, const QString& unit)
{
    for (const PlotText::PlacedText& line : view.SelectedReadout()) {
        const bool q = unit == QLatin1String("Q:");
        if (q ? line.text.startsWith(unit) : line.text.endsWith(unit) && !line.text.startsWith(QLatin1String("Q:")))
            return line.text;
    }
    return QStringLiteral("<no readout line>");
}

struct Reading {
    const char* what;
    int channel;
    int last;  // positions 0..last
    TrackBar* pages::ChannelPageControls::*slider;
    std::function<ValueEdit*(const pages::ChannelPageControls&)> box;
    std::function<QString(const QString& boxText)> unit;  // the readout line of that box
};

QString FrequencyUnit(const QString& box) { return box.endsWith(QLatin1String("KHz")) ? "KHz" : "Hz"; }

const Reading Readings[] = {
    {"low-cut frequency", InB, 300, nullptr, [](const pages::ChannelPageControls& p) { return p.lowCut.cvdFreq; },
     FrequencyUnit},
    {"high-cut frequency", Out4, 300, nullptr, [](const pages::ChannelPageControls& p) { return p.highCut.cvdFreq; },
     FrequencyUnit},
    {"band frequency", InB, 300, &pages::ChannelPageControls::isEqFreq,
     [](const pages::ChannelPageControls& p) { return p.cvdEqFreq; }, FrequencyUnit},
    {"band gain", Out4, 240, &pages::ChannelPageControls::isEqGain,
     [](const pages::ChannelPageControls& p) { return p.cvdEqGain; }, [](const QString&) { return QStringLiteral("dB"); }},
    {"band Q", InB, 100, &pages::ChannelPageControls::isEqBw,
     [](const pages::ChannelPageControls& p) { return p.cvdEqBw; }, [](const QString&) { return QStringLiteral("Q:"); }},
};

class ReadoutRoundingTest : public ChannelEditorsTest {};

TEST_F(ReadoutRoundingTest, ThePlotsReadoutAndTheBoxShowOneNumber)
{
    for (const Reading& r : Readings) {
        SCOPED_TRACE(r.what);
        const pages::ChannelPageControls& page = Page(r.channel);
        // The crossovers' sliders by the readout they drive.
        const bool lowCut = std::string(r.what).rfind("low-cut", 0) == 0;
        const bool highCut = std::string(r.what).rfind("high-cut", 0) == 0;
        TrackBar& slider = lowCut ? *page.lowCut.isFreq : highCut ? *page.highCut.isFreq : *(page.*r.slider);
        int differing = 0;
        for (int position = 0; position <= r.last; ++position) {
            // From the other end first, so that every position is a change.
            slider.setPosition(position == 0 ? r.last : 0);
            RunTimers();
            slider.setPosition(position);
            RunTimers();
            const QString box = r.box(page)->text();
            const QString readout = ReadoutLine(*page.fftDraw, r.unit(box));
            if (NumberOf(box) != NumberOf(readout) && ++differing <= 5)
                ADD_FAILURE() << "position " << position << ": box \"" << box.toStdString() << "\", readout \""
                              << readout.toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace kt58::test
