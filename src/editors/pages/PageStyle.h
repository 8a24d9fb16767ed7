#pragma once

namespace kt58::pages {

// Makes the window's look (WindowLook) the application's style, once; later calls do nothing.
// The main window calls it before it builds its controls.
void InstallWindowLook();

}  // namespace kt58::pages
