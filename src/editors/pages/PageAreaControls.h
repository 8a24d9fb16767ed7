#pragma once

#include "editors/pages/ChannelPageControls.h"
#include "editors/pages/DelayPageControls.h"
#include "editors/pages/DynamicsPageControls.h"
#include "editors/pages/GainPageControls.h"
#include "editors/pages/GeqPageControls.h"
#include "editors/pages/MatrixPageControls.h"
#include "editors/pages/PageIndex.h"

#include <array>

class QWidget;

namespace kt58 {
class GroupBox;
}

namespace kt58::pages {

// The page area of the main window (rzgMain): each page's two boxes, rzgFft<Page> above and
// rzgParam<Page> below, by page number, and every page's controls. The widgets belong to their
// Qt parents; these pointers do not own them.
struct PageAreaControls {
    GroupBox* rzgMain = nullptr;
    std::array<GroupBox*, PageCount> fftBoxes{};
    std::array<GroupBox*, PageCount> paramBoxes{};

    std::array<ChannelPageControls, 9> channels{};  // by ChannelIndex
    GainPageControls gain;
    DelayPageControls delay;
    DynamicsPageControls comp;
    DynamicsPageControls limit;
    DynamicsPageControls gate;
    GeqPageControls geq;
    MatrixPageControls matrix;
};

// Creates the page area under parent at its design place and size and fills every page; every
// page starts hidden.
PageAreaControls BuildPageArea(QWidget& parent);

}  // namespace kt58::pages
