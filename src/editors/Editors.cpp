/*
 * Builds every page editor over the shared host and page controls, hands each editor that calls
 * another a reference to it, and collects the redraw timers the editors own.
 */
#include "editors/Editors.h"

namespace kt58 {

// Members are built in their declaration order, not this list's order; each editor passed to
// another is declared earlier, so every reference handed over is to an object already built.
Editors::Editors(EditorHost& host, const pages::PageAreaControls& pages, const pages::PageBarControls& pageBar)
    : overlays(host, pages),
      peq(host, pages, curveEdit),
      crossover(host, pages, curveEdit),
      curveMouse(host, pages, curveEdit, peq, crossover),
      viewMode(host, pages, peq, overlays),
      dynamics(host, pages),
      links(host, pages, pageBar),
      gain(host, pages, links),
      delay(host, pages, links),
      gate(host, pages, dynamics, links),
      compressor(host, pages, dynamics, links),
      limiter(host, pages, dynamics, links),
      geq(host, pages, curveEdit),
      matrix(host, pages, pageBar),
      levels(host, pages, dynamics)
{
}

std::vector<QTimer*> Editors::Timers()
{
    return {&peq.EqCurveTimer(), &crossover.HpLpCurveTimer(), &curveMouse.MouseEqCurveTimer(), &geq.GeqCurveTimer(),
            &dynamics.CompDispTimer(), &dynamics.LimitDispTimer()};
}

}  // namespace kt58
