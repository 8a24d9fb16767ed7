#pragma once

class QAction;
class QMenu;

namespace kt58 {

// The items of the main menu (MainMenu), named as their objects are. The menus and actions
// belong to the menu bar.
struct MainMenuControls {
    QMenu* file = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* upload = nullptr;
    QAction* download = nullptr;
    QAction* factoryDefault = nullptr;
    QAction* exit = nullptr;
    QAction* link = nullptr;
    QAction* copy = nullptr;
    QAction* lock = nullptr;
    QAction* settingId = nullptr;
    QAction* networkSetup = nullptr;
    QAction* testTone = nullptr;
    QAction* chNameList = nullptr;
    QMenu* languageSel = nullptr;
    QAction* chineseSimplified = nullptr;  // Tag 0
    QAction* chineseTraditional = nullptr;  // Tag 1, hidden
    QAction* english = nullptr;  // Tag 2
    QMenu* help = nullptr;
    QAction* rs232Code = nullptr;
    QAction* memoShow = nullptr;
    QAction* hidData = nullptr;
    QAction* lockSetup = nullptr;
    QAction* blockDiagram = nullptr;
    QMenu* connect = nullptr;
    QAction* connected = nullptr;
    QAction* connectHelp = nullptr;
    QAction* about = nullptr;
};

}  // namespace kt58
