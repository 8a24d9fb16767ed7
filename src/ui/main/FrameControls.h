#pragma once

#include "editors/pages/PageAreaControls.h"
#include "editors/pages/PageBarControls.h"
#include "editors/pages/PresetBarControls.h"
#include "ui/main/MainMenuControls.h"

class QScrollArea;
class QWidget;

namespace kt58 {

class Image;

// Every control of the main window, typed: the scrolling client area, the background pictures,
// the page bar, the page area with its sixteen pages, the preset bar and the menu. The window
// owns this one object; the widgets belong to their Qt parents and these pointers do not own
// them.
struct FrameControls {
    QScrollArea* formScroll = nullptr;  // scrolls the client area when the window is smaller
    QWidget* formClient = nullptr;      // the client area at its design size or larger
    Image* imLeftUpBase = nullptr;
    Image* imLeftDownBase = nullptr;
    Image* imRightUpBase = nullptr;
    Image* imRightDownBase = nullptr;
    pages::PageBarControls pageBar;
    pages::PageAreaControls pages;
    pages::PresetBarControls presetBar;
    MainMenuControls menu;
};

}  // namespace kt58
