/*
 * Builds the plot's texts: band readouts placed above or below a band, the section-type to
 * display-type mapping, the readout line sets for each display type, and the frequency and y-axis
 * labels. Readout takes a line set from one of the three rule functions and formats each line with
 * QText, FreqText and GainText. The axis functions take a NumberFormat, so the caller picks the
 * float format.
 */
#include "curves/views/PlotText.h"

#include "common/ValueScales.h"

#include <cmath>

namespace kt58::PlotText {

// The numbers are written as the value boxes beside the plot write theirs, so a readout and
// its box round the same value alike.
QString QText(double q) { return QStringLiteral("Q:") + QString::fromStdString(FormatFixed(q, 2, 4)); }

QString FreqText(double freq) { return QString::fromStdString(FrequencyReadout(freq)); }

QString GainText(double gain) { return QString::fromStdString(FormatFixed(gain, 1, 4)) + QStringLiteral("dB"); }

std::vector<PlacedText> Readout(ReadoutLines lines, double gain, double freq, double q)
{
    // A gain of exactly zero puts the readout above the band, as a cut does.
    const bool above = gain <= 0;
    std::vector<PlacedText> out;
    // Only the exact FreqLine set takes this branch. A set holding frequency with other lines uses
    // the stacked offsets below, so its frequency sits at -56 or +33.
    if (lines == FreqLine) {
        out.push_back({FreqText(freq), above ? -43 : 20});
        return out;
    }
    if (lines & QLine) out.push_back({QText(q), above ? -69 : 20});
    if (lines & FreqLine) out.push_back({FreqText(freq), above ? -56 : 33});
    if (lines & GainLine) out.push_back({GainText(gain), above ? -43 : 46});
    return out;
}

int DisplayTypeOfSection(double sectionType)
{
    // The cast truncates toward zero, so 4.7 matches case 4 and reads as 6.
    switch (static_cast<int>(sectionType)) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 6;
    case 5: return 4;
    case 7: return 5;
    case 8: return 7;
    case 9: return 5;
    case 17: return 6;
    default: break;
    }
    // Any other type t reads as t - 1, truncated toward zero; a value out of int range reads
    // as a type without readout lines of its own (Q, frequency).
    const double t = sectionType - 1;
    if (std::isnan(t) || t > 1e9 || t < -1e9) return 8;
    // Example: section type 12 reads as display type 11, 0 reads as -1, and 6.5 reads as 5.
    return static_cast<int>(t);
}

ReadoutLines StandardReadout(int type)
{
    // Negative display types, such as -1 from section type 0, also fall in this first case.
    if (type <= 2) return QLine | FreqLine | GainLine;
    if (type == 3 || type == 5 || type == 7) return FreqLine;
    return QLine | FreqLine;
}

ReadoutLines PhaseMarkerReadout(int type)
{
    if (type <= 2) return QLine | FreqLine | GainLine;
    if (type == 5 || type == 10 || type == 11) return FreqLine;
    if (type == 3 || type == 4 || type == 6) return QLine | FreqLine;
    // Display types 7, 8, 9 and 12 and above get no readout here, unlike in PhaseSelectedReadout.
    return 0;
}

ReadoutLines PhaseSelectedReadout(int type)
{
    if (type <= 2) return QLine | FreqLine | GainLine;
    if (type == 5 || type == 10 || type == 11) return FreqLine;
    return QLine | FreqLine;
}

QString FrequencyLabel(double v, const NumberFormat& fmt)
{
    // v is log10 of the frequency: 3.0 gives 1000, which is not below 1000, so fmt formats 1.0
    // with the KHz unit.
    const double f = std::pow(10.0, v);
    if (f < 1000) return fmt(f) + QStringLiteral("Hz");
    return fmt(f * 0.001) + QStringLiteral("KHz");
}

std::vector<AxisLabel> LinearYLabels(double yMin, double yMax, int numHorzGrid, double scale,
                                     const QString& unit, const NumberFormat& fmt)
{
    std::vector<AxisLabel> out;
    // Only the text is multiplied by scale; the label still stands at the unscaled value.
    out.push_back({yMax, (yMax > 0 ? QStringLiteral("+") : QString()) + fmt(yMax * scale) + unit, false});
    out.push_back({yMin, fmt(yMin * scale) + unit, false});
    // numHorzGrid interior lines split the range into numHorzGrid + 1 steps. With yMin -12, yMax
    // 12 and 5 lines the step is 4, so grid labels go at -4 and +4 (k = 2, 4).
    const double step = (yMax - yMin) / (numHorzGrid + 1);
    for (int k = 2; k <= numHorzGrid; k += 2) {
        const double v = yMin + k * step;
        out.push_back({v, (v > 0 ? QStringLiteral("+") : QString()) + fmt(v * scale) + unit, true});
    }
    return out;
}

std::vector<AxisLabel> LogYLabels(double logMin, double logMax, double scale, const QString& unit,
                                  const NumberFormat& fmt)
{
    std::vector<AxisLabel> out;
    if (!std::isfinite(logMin) || !std::isfinite(logMax)) return out;
    // Decades beyond a few hundred are beyond double range anyway.
    const double first = std::max(std::floor(logMin) + 1, -400.0);
    for (double d = first; d < logMax && d < 400.0; d += 1.0)
        out.push_back({std::pow(10.0, d), fmt(std::pow(10.0, d * scale)) + unit, true});
    return out;
}

}  // namespace kt58::PlotText
