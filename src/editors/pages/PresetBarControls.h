#pragma once

namespace kt58 {
class BitmapButton;
class GroupBox;
class Label;
}  // namespace kt58

namespace kt58::pages {

// The preset bar at the foot of the main window (rzgPreset). The widgets belong to their Qt
// parents.
struct PresetBarControls {
    GroupBox* rzgPreset = nullptr;
    Label* lPreset = nullptr;
    Label* lbPstNum = nullptr;
    Label* lbPstName = nullptr;
    BitmapButton* bStore = nullptr;
    BitmapButton* bRecall = nullptr;
    Label* lAddress = nullptr;
    Label* lbShowIdNumber = nullptr;
    Label* lbShowIp = nullptr;
    Label* lbStatus = nullptr;  // whether a KT-58 is attached over USB
    Label* lbConInterface = nullptr;
};

}  // namespace kt58::pages
