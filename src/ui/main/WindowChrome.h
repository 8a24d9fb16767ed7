#pragma once

class QAbstractScrollArea;
class QMenuBar;

namespace kt58 {

// The menu bar with its menus, and the scroll bars the window shows when it is smaller than its
// design size, in the window's dark look.
void StyleWindowChrome(QMenuBar& menuBar, QAbstractScrollArea& formScroll);

}  // namespace kt58
