#pragma once

// Page numbers of the main window, also the Tags of the page buttons: 0..8 the channel pages
// (ChannelIndex), then the block pages.
namespace kt58::pages {

enum Page : int {
    PageComp = 9,
    PageDelay = 10,
    PageGain = 11,
    PageMatrix = 12,
    PageGate = 13,
    PageLimit = 14,
    PageGeq = 15,
    PageCount = 16
};

// "InA".."InC", "Out1".."Out6", "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq" by
// page number; the tail of the page's box and button names. Empty for no page.
const char* PageName(int page);

}  // namespace kt58::pages
