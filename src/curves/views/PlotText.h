#pragma once

#include "platform/FloatFormat.h"

#include <QString>

#include <vector>

namespace kt58 {

// Texts of the plot control: axis labels and band readouts. Pure functions.
namespace PlotText {

// Lines of a band readout.
enum ReadoutLine { QLine = 1, FreqLine = 2, GainLine = 4 };
using ReadoutLines = int;

// "Q:%4.2f"; "%4.1fHz" below 1000 Hz, else "%4.2fKHz" of freq x 0.001; "%4.1fdB".
QString QText(double q);
QString FreqText(double freq);
QString GainText(double gain);

struct PlacedText {
    QString text;
    int dy;  // top edge relative to the band's page y
};

// The lines in drawing order with their offsets: above the band when gain <= 0 (Q at -69,
// frequency at -56, gain at -43), below it otherwise (+20, +33, +46); a frequency-only readout
// writes its one line at -43 or +20.
std::vector<PlacedText> Readout(ReadoutLines lines, double gain, double freq, double q);

// Display type of a band from its filter-section type (types in a double, as markers hold it).
int DisplayTypeOfSection(double sectionType);

// Display-type rules: 2 or less Q, frequency, gain; 3, 5, 7 frequency; other types Q, frequency.
ReadoutLines StandardReadout(int type);
// The phase twin's marker rule: 2 or less all; 5, 10, 11 frequency; 3, 4, 6 Q, frequency;
// any other type nothing.
ReadoutLines PhaseMarkerReadout(int type);
// The phase twin's selected-band rule: 2 or less all; 5, 10, 11 frequency; others Q, frequency.
ReadoutLines PhaseSelectedReadout(int type);

struct NumberFormat {
    TStringFloatFormat format = TStringFloatFormat::sffGeneral;
    int precision = 4;
    int digits = 4;
    QString operator()(double v) const { return FloatToStrF(v, format, precision, digits); }
};

// The frequency label table: log10 of each label frequency, in drawing order; the first
// four are the set of narrow controls.
inline constexpr double FrequencyLabelLogs[10] = {1.301029996, 2.0, 3.0, 4.0, 4.301029996,
                                                  1.698970004, 2.301029996, 2.698970004,
                                                  3.301029996, 3.698970004};
// "20Hz" .. "20KHz" of the label with stored log10 value v.
QString FrequencyLabel(double v, const NumberFormat& fmt);

struct AxisLabel {
    double value;  // where the label stands, in axis units
    QString text;
    bool centred;  // placed by its middle (grid labels) rather than by its top (top, bottom)
};

// The y labels of a Linear axis in drawing order: top, bottom, then every second grid line
// from the bottom ("+" before positive values, not before the bottom label).
std::vector<AxisLabel> LinearYLabels(double yMin, double yMax, int numHorzGrid, double scale,
                                     const QString& unit, const NumberFormat& fmt);
// The y labels of a Log axis: one per decade above the lowest.
std::vector<AxisLabel> LogYLabels(double logMin, double logMax, double scale, const QString& unit,
                                  const NumberFormat& fmt);

}  // namespace PlotText

}  // namespace kt58
