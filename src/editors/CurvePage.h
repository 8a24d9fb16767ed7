#pragma once

#include "curves/Plot.h"
#include "curves/PlotView.h"

namespace kt58 {

// Shows a curve model's finished page on its view, when it has one.
inline void UpdateCurvePage(const Plot& plot)
{
    if (PlotView* view = plot.View()) view->UpdateCurvePage();
}

}  // namespace kt58
