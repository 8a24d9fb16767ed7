// The main menu and its actions.
#include "ui/main/TfmMain.h"

#include "platform/BitmapButton.h"
#include "platform/Tag.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/main/WindowChrome.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace kt58 {

namespace {

// Adds a command to menu with its object name and visibility. Hidden items still exist, so they
// can be connected and shown later.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool visible = true)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
}

// Only creates the menu under parent; the caller must still add it to the bar with addMenu. The
// menu's own action is named name + "Item", and its visibility hides or shows the whole menu
// title.
QMenu* AddMenu(QWidget* parent, const char* name, bool visible = true)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
    menu->menuAction()->setVisible(visible);
    return menu;
}

// An item of the menu bar itself.
QAction* AddBarItem(QMenuBar* bar, const char* name, const QString& caption, bool visible = true)
{
    // Bar-level actions have no submenu, so choosing one triggers it directly.
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
}

// The returned separator can be shown later along with the items it separates.
QAction* AddSeparator(QMenu* menu, bool visible = true)
{
    QAction* separator = menu->addSeparator();
    separator->setVisible(visible);
    return separator;
}

// The menu bar from the keyboard (F10): the bar takes the keyboard focus and opens its first
// menu; the arrow keys walk the bar and its menus. Once no item of the bar is in use any more (a
// command chosen, Escape), the focus goes back to where it was.
class MenuKeyboard : public QObject {
public:
    explicit MenuKeyboard(QMenuBar& menuBar) : QObject(&menuBar), bar(menuBar)
    {
        // The watch polls every 50 ms for the end of menu use, because no single signal is relied
        // on here for it.
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [this] {
            // Focus returns only once nothing on the bar is highlighted and no popup is open, for
            // example after a command is chosen or Escape closes everything.
            if (bar.activeAction() == nullptr && QApplication::activePopupWidget() == nullptr) GiveBackFocus();
        });
    }

    void Open()
    {
        // Does nothing while the bar is disabled (as
        // MainSessionScreen::SetMainWindowEnabled(false) does), hidden or empty.
        if (!bar.isEnabled() || !bar.isVisible() || bar.actions().isEmpty()) return;
        // A running watch means an earlier F10 left the menus in use, so this press is a toggle
        // that closes them.
        if (watch.isActive()) {  // F10 again closes the menus
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            bar.setActiveAction(nullptr);
            GiveBackFocus();
            return;
        }
        QWidget* focused = QApplication::focusWidget();
        // The bar itself is not remembered, so focus is never handed back to the bar.
        previous = focused != &bar ? focused : nullptr;
        bar.setFocus(Qt::MenuBarFocusReason);
        // Highlights the first action on the bar, which is File because BuildMenu adds it first.
        bar.setActiveAction(bar.actions().front());
        // Polling starts only after the bar holds the focus and an active action; otherwise the
        // first tick would hand the focus straight back.
        watch.start();
    }

private:
    void GiveBackFocus()
    {
        // Stopped first so no further tick calls this again.
        watch.stop();
        // previous is a QPointer, so a widget deleted while the menus were open reads as null, and
        // the bar just drops the focus instead.
        if (previous) previous->setFocus(Qt::MenuBarFocusReason);
        else if (bar.hasFocus()) bar.clearFocus();
        previous = nullptr;
    }

    QMenuBar& bar;
    QTimer watch;
    QPointer<QWidget> previous;
};

}  // namespace

// The bar's order follows the order of adding: File, Link, Copy, Lock, Setting ID (hidden),
// Setting ID/IP, Test Tone, Channel Name, the language menu, Help, Diagram (hidden), Connect
// (hidden) and About.
void TfmMain::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    MainMenuControls& m = frame.menu;

    m.file = AddMenu(bar, "File");
    m.open = AddItem(m.file, "Open", QStringLiteral("Open"));
    m.save = AddItem(m.file, "Save", QStringLiteral("Save"));
    AddSeparator(m.file);
    m.upload = AddItem(m.file, "Upload", QStringLiteral("Upload"));
    m.download = AddItem(m.file, "Download", QStringLiteral("Download"));
    AddSeparator(m.file, false);
    m.factoryDefault = AddItem(m.file, "FactoryDefault", QStringLiteral("Factory Default"), false);
    AddSeparator(m.file);
    m.exit = AddItem(m.file, "Exit", QStringLiteral("Exit"));

    // File is added to the bar only after its items are built, yet it is the bar's first entry.
    bar->addMenu(m.file);
    m.link = AddBarItem(bar, "Link", QStringLiteral("Link"));
    m.copy = AddBarItem(bar, "Copy", QStringLiteral("Copy"));
    m.lock = AddBarItem(bar, "Lock", QStringLiteral("Lock"));
    m.settingId = AddBarItem(bar, "SettingID", QStringLiteral("Setting ID"), false);
    m.networkSetup = AddBarItem(bar, "NetworkSetup", QStringLiteral("Setting ID/IP"));
    m.testTone = AddBarItem(bar, "TestTone", QStringLiteral("Test Tone"));
    m.chNameList = AddBarItem(bar, "ChNameList", QStringLiteral("Channel Name"));

    m.languageSel = AddMenu(bar, "LanguageSel");
    bar->addMenu(m.languageSel);
    m.chineseSimplified = AddItem(m.languageSel, "ChineseSimplified", QStringLiteral("中文"));
    m.chineseTraditional = AddItem(m.languageSel, "ChineseTraditional", QStringLiteral("Troditional Chinese"), false);
    m.english = AddItem(m.languageSel, "English", QStringLiteral("English"));
    // Tags 0, 1 and 2 identify the three languages; each item is checkable.
    for (auto [action, tag] : {std::pair{m.chineseSimplified, 0}, std::pair{m.chineseTraditional, 1}, std::pair{m.english, 2}}) {
        action->setCheckable(true);
        SetTag(action, tag);
    }
    // English starts checked. Of the language items, only the simplified Chinese and English items
    // get handlers below.
    m.english->setChecked(true);

    m.help = AddMenu(bar, "Help");
    bar->addMenu(m.help);
    m.rs232Code = AddItem(m.help, "Rs232Code", QStringLiteral("RS232 Code Table"));
    AddSeparator(m.help, false);
    m.memoShow = AddItem(m.help, "MemoShow", QStringLiteral("Memo Show"), false);
    m.hidData = AddItem(m.help, "HidData", QStringLiteral("HidData"), false);
    m.lockSetup = AddItem(m.help, "LockSetup", QStringLiteral("Lock"), false);

    m.blockDiagram = AddBarItem(bar, "BlockDiagram", QStringLiteral("Diagram"), false);

    // The Connect menu is hidden, but its Connected item is still connected to ConnectedClick, and
    // MainSessionScreen switches its text between connect and disconnect.
    m.connect = AddMenu(bar, "Connect", false);
    bar->addMenu(m.connect);
    m.connected = AddItem(m.connect, "Connected", QStringLiteral("Connect"));
    AddSeparator(m.connect, false);
    m.connectHelp = AddItem(m.connect, "ConnectHelp", QStringLiteral("Connect Help"), false);

    m.about = AddBarItem(bar, "About", QStringLiteral("About"));

    // The connections come after every item exists; a null member here would fail at connect.
    connect(m.open, &QAction::triggered, this, &TfmMain::OpenClick);
    connect(m.save, &QAction::triggered, this, &TfmMain::SaveClick);
    connect(m.upload, &QAction::triggered, this, &TfmMain::UploadClick);
    connect(m.download, &QAction::triggered, this, &TfmMain::DownloadClick);
    connect(m.factoryDefault, &QAction::triggered, this, &TfmMain::FactoryDefaultClick);
    connect(m.exit, &QAction::triggered, this, &TfmMain::ExitClick);
    connect(m.networkSetup, &QAction::triggered, this, &TfmMain::NetworkSetupClick);
    connect(m.chineseSimplified, &QAction::triggered, this, &TfmMain::ChineseSimplifiedClick);
    connect(m.english, &QAction::triggered, this, &TfmMain::EnglishClick);
    connect(m.memoShow, &QAction::triggered, this, &TfmMain::MemoShowClick);
    connect(m.hidData, &QAction::triggered, this, &TfmMain::HidDataClick);
    connect(m.connected, &QAction::triggered, this, &TfmMain::ConnectedClick);
    connect(m.about, &QAction::triggered, this, &TfmMain::AboutClick);
    connect(m.lock, &QAction::triggered, this, &TfmMain::LockClick);
    connect(m.lockSetup, &QAction::triggered, this, &TfmMain::LockSetupClick);
    connect(m.testTone, &QAction::triggered, this, &TfmMain::TestToneClick);
    connect(m.chNameList, &QAction::triggered, this, &TfmMain::ChNameListClick);
    connect(m.rs232Code, &QAction::triggered, this, &TfmMain::Rs232CodeClick);
    connect(m.link, &QAction::triggered, this, &TfmMain::LinkClick);
    connect(m.copy, &QAction::triggered, this, &TfmMain::CopyClick);

    // F10 opens the first menu, as on every desktop.
    auto* menuKey = new QAction(this);
    // The shortcut lives on a window action that sits in no menu, so F10 works from any widget in
    // the window.
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    menuKey->setShortcut(Qt::Key_F10);
    // Limited to this window, so dialogs owned elsewhere do not trigger it.
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    // Parented to the bar, so it is deleted along with it.
    auto* keyboard = new MenuKeyboard(*bar);
    connect(menuKey, &QAction::triggered, keyboard, &MenuKeyboard::Open);

    // Needs frame.formScroll to be set before BuildMenu runs.
    StyleWindowChrome(*bar, *frame.formScroll);
}

// Runs the exit dialog modally; what follows depends on that dialog's result handling.
void TfmMain::ExitClick() { dialogs.fmExit->exec(); }

}  // namespace kt58
