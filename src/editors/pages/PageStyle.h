#pragma once

#include <QString>

namespace kt58::pages {

// The one style sheet of the main window and its pages (a compiled-in resource).
QString StyleSheet();

}  // namespace kt58::pages
