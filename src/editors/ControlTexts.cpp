/*
 * Turns control positions into the strings shown in the main window's fields. Each function
 * offsets or scales the position into its unit and formats it, most of them through the shared
 * FormatFixed and frequency helpers.
 */
#include "editors/ControlTexts.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"

#include <algorithm>

namespace kt58::texts {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// printf "%<width>d".
QString Padded(int value, int width) { return QStringLiteral("%1").arg(value, width); }

}  // namespace

QString GeqGain(int p)
{
    const double gain = (p - 120) * 0.1;
    // Position 120 is 0 dB and gets a plus sign. Below 120 the minus comes from FormatFixed, so
    // the width grows to 4: 125 gives "+0.5" and 0 gives "-12.0".
    if (p >= 120) return QLatin1Char('+') + Text(FormatFixed(gain, 1, 3));
    return Text(FormatFixed(gain, 1, 4));
}

QString CrossoverFrequency(int index)
{
    return Text(FrequencyReadout(float(IndexToFreq(index))));
}

QString Level(int p) { return Text(MixGainText(p)); }

QString Threshold(int p)
{
    const double db = p * 0.5;
    // The sign is written apart from the magnitude, so 0 reads "+0.0dB" and -41 reads "-20.5dB".
    return (db < 0 ? QLatin1Char('-') : QLatin1Char('+')) + Text(FormatFixed(db < 0 ? -db : db, 1, 1)) +
           QStringLiteral("dB");
}

QString GateTime(int p) { return QString::number(p + 1) + QStringLiteral("ms"); }

QString DynamicsTime(int p) { return Padded(p + 1, 3) + QStringLiteral("ms"); }

QString Knee(int p) { return QString::number(p) + QStringLiteral("dB"); }

QString Ratio(int p)
{
    namespace sd = SharedDefinitions;
    // An index past the table (a device or a file may hold one) reads as the table's end.
    const int index = std::clamp(p, 0, sd::RatioCount - 1);
    if (index == sd::RatioCount - 1) return QStringLiteral("Limit");
    const std::string_view name = sd::RatioNames[std::size_t(index)];
    return QStringLiteral("1:") + QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString PresetNumber(int preset)
{
    // Zero and negative presets take the F prefix, and the number is zero-padded to two digits.
    return (preset >= 1 ? QLatin1Char('U') : QLatin1Char('F')) + QStringLiteral("%1").arg(preset, 2, 10, QLatin1Char('0'));
}

}  // namespace kt58::texts
