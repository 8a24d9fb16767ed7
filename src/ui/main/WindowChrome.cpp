#include "ui/main/WindowChrome.h"

#include "ui/dialogs/DialogStyle.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QScrollBar>

namespace kt58 {

namespace {

// The menus are children of the bar and take its rules.
const char* const MenuRules = R"(
QMenuBar {
    color: #d5dbe3;
    background: #15181c;
    border-bottom: 1px solid #2c323a;
    font-family: "DejaVu Sans", "Noto Sans CJK SC";
    font-size: 12px;
}
QMenuBar::item {
    background: transparent;
    padding: 3px 9px;
}
QMenuBar::item:selected, QMenuBar::item:pressed {
    color: #ffffff;
    background: #2b3038;
}
QMenuBar::item:disabled {
    color: #6d7580;
}
QMenu {
    color: #e6e9ed;
    background: #1f242b;
    border: 1px solid #434b56;
    padding: 3px 0;
    font-family: "DejaVu Sans", "Noto Sans CJK SC";
    font-size: 12px;
}
QMenu::item {
    padding: 4px 24px 4px 24px;
    background: transparent;
}
QMenu::item:selected {
    color: #ffffff;
    background: #3a6fb0;
}
QMenu::item:disabled {
    color: #6d7580;
}
QMenu::separator {
    height: 1px;
    background: #38404b;
    margin: 3px 6px;
}
QMenu::indicator {
    width: 10px;
    height: 10px;
    left: 7px;
}
QMenu::indicator:checked {
    background: #6ee7a0;
    border: 1px solid #2c323a;
    border-radius: 5px;
}
)";

}  // namespace

void StyleWindowChrome(QMenuBar& menuBar, QAbstractScrollArea& formScroll)
{
    menuBar.setStyleSheet(QString::fromLatin1(MenuRules));
    // The scroll bars of the secondary windows. The bars alone: a sheet on the scroll area would
    // reach every control of the pages.
    const QString bars = DialogStyleSheet();
    formScroll.horizontalScrollBar()->setStyleSheet(bars);
    formScroll.verticalScrollBar()->setStyleSheet(bars);
    // The corner between the two bars, in their colour.
    auto* corner = new QWidget;
    corner->setObjectName(QStringLiteral("FormScrollCorner"));
    corner->setAutoFillBackground(true);
    QPalette colours = corner->palette();
    colours.setColor(QPalette::Window, QColor(0x15, 0x18, 0x1c));
    corner->setPalette(colours);
    formScroll.setCornerWidget(corner);
}

}  // namespace kt58
