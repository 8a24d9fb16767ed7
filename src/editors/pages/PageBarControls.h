#pragma once

#include "editors/pages/PageIndex.h"

#include <array>

namespace kt58 {
class BitmapButton;
class GroupBox;
}  // namespace kt58

namespace kt58::pages {

// The page bar of the main window (rzgFunction): one button per page, by page number
// (rzbMenu<Page>), and the link button. The widgets belong to their Qt parents.
struct PageBarControls {
    GroupBox* rzgFunction = nullptr;
    std::array<BitmapButton*, PageCount> rzbMenu{};
    BitmapButton* rzbMenuLink = nullptr;
};

}  // namespace kt58::pages
