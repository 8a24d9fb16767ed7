/*
 * Turns delays in samples into knob positions and dash captions on a delay line, turns a drag's
 * pointer position back into a delay, and formats and parses delay texts per unit. The geometry
 * functions work from the line's present width W, so each call must pass the width as it is now.
 * The text functions take any unit code outside 0..2 as ms before use.
 */
#include "editors/DelayLine.h"

#include "common/ValueScales.h"
#include "editors/pages/DelayLineLabel.h"
#include "editors/pages/DelayPageControls.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace kt58::delayline {

namespace {

constexpr int LineMargin = 90;    // line width the knob cannot travel
constexpr int GrabOffset = 25;    // knob centre in line coordinates: knob Left - 25
constexpr int GrabReach = 15;
constexpr int DragEndMargin = 75; // a drag stops at W - 75
constexpr int DragStart = 15;     // pointer x of delay 0
constexpr int DashPixels = pages::DelayLineLabel::CharacterPixels;
constexpr int UnitCount = 3;

int Dashes(int pixels) { return std::clamp(pixels / DashPixels, 0, DashRun); }

int CappedDragX(int x, int lineWidth) { return std::min(x, lineWidth - DragEndMargin) - DragStart; }

}  // namespace

int KnobLeft(int samples, int maximum, int lineWidth)
{
    // The product is taken in long long so samples times travel cannot overflow int, and a
    // negative travel counts as none. Example: 500 samples of a maximum of 1000 on W 290 gives 500
    // x 200 / 1000 + 40 = 140.
    const long long travel = std::max(lineWidth - LineMargin, 0);
    // A zero or negative maximum would divide by zero, so the knob stays at the start.
    if (maximum <= 0) return LineStart;
    return int(samples * travel / maximum) + LineStart;
}

int DashesToKnob(int knobLeft) { return Dashes(knobLeft - LineStart); }

void FollowKnob(const pages::DelayRowControls& row)
{
    const QWidget& knob = *row.imDelay;
    // The time label goes to the knob's right edge, a quarter of the knob's height down.
    row.lbFftDelayTime->move(knob.x() + knob.width(), knob.y() + knob.height() / 4);
    row.lbDelayLine->setText(QString(DashesToKnob(knob.x()), QLatin1Char('-')));
}

bool InGrabZone(QPoint pointer, int knobLeft, int lineHeight)
{
    return std::abs(pointer.x() - (knobLeft - GrabOffset)) < GrabReach &&
           std::abs(pointer.y() - lineHeight / 2) < GrabReach;
}

std::optional<int> DragDelay(int x, int maximum, int lineWidth)
{
    const int travel = lineWidth - LineMargin;
    if (travel <= 0) return std::nullopt;
    // Example: W 290 and x 115 give min(115, 215) - 15 = 100, and 100 x 1000 / 200 = 500 samples
    // for a maximum of 1000. The product is formed in double so it cannot overflow.
    return int(double(CappedDragX(x, lineWidth)) * maximum / travel);
}

int DragDashes(int x, int lineWidth) { return Dashes(CappedDragX(x, lineWidth)); }

int ShownUnit(int modelUnit) { return modelUnit >= 0 && modelUnit < UnitCount ? modelUnit : 0; }

QString DelayText(int samples, int shownUnit) { return QString::fromStdString(kt58::DelayText(samples, ShownUnit(shownUnit))); }

std::optional<double> ReadDelayText(std::string_view text, int shownUnit)
{
    struct Suffixes {
        std::array<std::string_view, 4> forms;
        std::size_t cut;
    };
    static constexpr std::array<Suffixes, UnitCount> suffixes{{
        {{"ms", "Ms", "mS", "MS"}, 2},
        {{"m", "M"}, 1},
        {{"ft", "Ft", "fT", "FT"}, 2},
    }};
    // A suffix found anywhere cuts the text's end, as many characters as the suffix has.
    const Suffixes& unit = suffixes[std::size_t(ShownUnit(shownUnit))];
    std::string rest(text);
    for (std::string_view form : unit.forms) {
        // The m unit fills only two of its four slots; the empty ones are skipped because find
        // reports an empty string as present in every text.
        if (form.empty() || rest.find(form) == std::string::npos) continue;
        rest.resize(rest.size() - std::min(unit.cut, rest.size()));
    }
    // A text that was only a suffix, or that holds characters other than numeric ones, gives no
    // value.
    if (rest.empty() || !IsNumericText(rest)) return std::nullopt;
    return LeadingNumber(rest);
}

int TypedSamples(double value, int shownUnit, int maximum)
{
    // DelayToSamples keeps its result inside the int range, whatever was typed.
    return std::clamp(DelayToSamples(value, ShownUnit(shownUnit)), 0, maximum);
}

}  // namespace kt58::delayline
