#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <string_view>

namespace kt58::pages {
struct DelayRowControls;
}

// The geometry of a delay line and the delay texts, shared by the delay editor and the delay
// mirror. Coordinates: the knob's Left is in its panel, a pointer position is in the line
// label's own coordinates. W is the line label's present width.
namespace kt58::delayline {

inline constexpr int LineStart = 40;  // knob Left at delay 0
inline constexpr int DashRun = 132;   // longest dash caption

// Knob Left for a delay: samples x (W - 90) div maximum + 40. A line narrower than 90 pixels
// has no travel and keeps the knob at the start.
int KnobLeft(int samples, int maximum, int lineWidth);
// Dashes from the line's start to a knob: (Left - 40) div 6, 0..132.
int DashesToKnob(int knobLeft);

// Places a row's time label beside its knob and cuts its dash caption to reach the knob.
void FollowKnob(const pages::DelayRowControls& row);

// Whether a pointer on the line is within 15 pixels of the knob's centre both ways.
bool InGrabZone(QPoint pointer, int knobLeft, int lineHeight);
// A drag's delay for a pointer at x: x capped at W - 75, less 15, over the travel W - 90 to
// samples, truncated (below the start it is negative; the slider clamps it). None on a line
// without travel.
std::optional<int> DragDelay(int x, int maximum, int lineWidth);
// The dash caption a drag draws: (x - 15) div 6 dashes, x capped as for the delay, 0..132.
int DragDashes(int x, int lineWidth);

// The unit a delay is shown and typed in: the model's unit 0 ms, 1 m, 2 ft; any other code
// (from a foreign preset or device) is taken as ms.
int ShownUnit(int modelUnit);
// "100.000ms", "34.350m", "112.695ft" in the shown unit.
QString DelayText(int samples, int shownUnit);
// The number a delay text gives in the shown unit once its unit suffix is stripped; none when
// nothing is left or the rest holds more than digits, points, commas and blanks.
std::optional<double> ReadDelayText(std::string_view text, int shownUnit);
// Samples for a typed value, saturated to 0..maximum however large the number.
int TypedSamples(double value, int shownUnit, int maximum);

}  // namespace kt58::delayline
