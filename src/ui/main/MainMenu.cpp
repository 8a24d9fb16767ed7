// The main menu and its actions.
#include "ui/main/TfmMain.h"

#include "platform/BitmapButton.h"
#include "platform/Tag.h"
#include "ui/dialogs/TfmExit.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kt58 {

namespace {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool visible = true)
{
    auto* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
}

QMenu* AddMenu(QWidget* parent, const char* name, bool visible = true)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
    menu->menuAction()->setVisible(visible);
    return menu;
}

QAction* AddSeparator(QMenu* menu, bool visible = true)
{
    QAction* separator = menu->addSeparator();
    separator->setVisible(visible);
    return separator;
}

}  // namespace

void TfmMain::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    QMenu* file = AddMenu(bar, "File");
    AddItem(file, "Open", QStringLiteral("Open"));
    QAction* save = AddItem(file, "Save", QStringLiteral("Save"));
    AddSeparator(file);
    AddItem(file, "Upload", QStringLiteral("Upload"));
    AddItem(file, "Download", QStringLiteral("Download"));
    AddSeparator(file, false);
    AddItem(file, "FactoryDefault", QStringLiteral("Factory Default"), false);
    AddSeparator(file);
    QAction* exit = AddItem(file, "Exit", QStringLiteral("Exit"));

    bar->addMenu(file);
    QAction* link = bar->addAction(QStringLiteral("Link"));
    link->setObjectName(QStringLiteral("Link"));
    QAction* copy = bar->addAction(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("Copy"));
    QAction* lock = bar->addAction(QStringLiteral("Lock"));
    lock->setObjectName(QStringLiteral("Lock"));
    QAction* settingId = bar->addAction(QStringLiteral("Setting ID"));
    settingId->setObjectName(QStringLiteral("SettingID"));
    settingId->setVisible(false);
    QAction* networkSetup = bar->addAction(QStringLiteral("Setting ID/IP"));
    networkSetup->setObjectName(QStringLiteral("NetworkSetup"));
    QAction* testTone = bar->addAction(QStringLiteral("Test Tone"));
    testTone->setObjectName(QStringLiteral("TestTone"));
    QAction* chNameList = bar->addAction(QStringLiteral("Channel Name"));
    chNameList->setObjectName(QStringLiteral("ChNameList"));

    QMenu* language = AddMenu(bar, "LanguageSel");
    bar->addMenu(language);
    QAction* chinese = AddItem(language, "ChineseSimplified", QStringLiteral("中文"));
    QAction* traditional = AddItem(language, "ChineseTraditional", QStringLiteral("Troditional Chinese"), false);
    QAction* english = AddItem(language, "English", QStringLiteral("English"));
    for (auto [action, tag] : {std::pair{chinese, 0}, std::pair{traditional, 1}, std::pair{english, 2}}) {
        action->setCheckable(true);
        SetTag(action, tag);
    }
    english->setChecked(true);

    QMenu* help = AddMenu(bar, "Help");
    bar->addMenu(help);
    AddItem(help, "Rs232Code", QStringLiteral("RS232 Code Table"));
    AddSeparator(help, false);
    AddItem(help, "MemoShow", QStringLiteral("Memo Show"), false);
    AddItem(help, "HidData", QStringLiteral("HidData"), false);
    AddItem(help, "LockSetup", QStringLiteral("Lock"), false);

    QAction* diagram = bar->addAction(QStringLiteral("Diagram"));
    diagram->setObjectName(QStringLiteral("BlockDiagram"));
    diagram->setVisible(false);

    QMenu* connectMenu = AddMenu(bar, "Connect", false);
    bar->addMenu(connectMenu);
    QAction* connected = AddItem(connectMenu, "Connected", QStringLiteral("Connect"));
    AddSeparator(connectMenu, false);
    AddItem(connectMenu, "ConnectHelp", QStringLiteral("Connect Help"), false);

    QAction* about = bar->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About"));

    auto item = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
    connect(item("Open"), &QAction::triggered, this, &TfmMain::OpenClick);
    connect(save, &QAction::triggered, this, &TfmMain::SaveClick);
    connect(item("Upload"), &QAction::triggered, this, &TfmMain::UploadClick);
    connect(item("Download"), &QAction::triggered, this, &TfmMain::DownloadClick);
    connect(item("FactoryDefault"), &QAction::triggered, this, &TfmMain::FactoryDefaultClick);
    connect(exit, &QAction::triggered, this, &TfmMain::ExitClick);
    connect(networkSetup, &QAction::triggered, this, &TfmMain::NetworkSetupClick);
    connect(chinese, &QAction::triggered, this, &TfmMain::ChineseSimplifiedClick);
    connect(english, &QAction::triggered, this, &TfmMain::EnglishClick);
    connect(item("MemoShow"), &QAction::triggered, this, &TfmMain::MemoShowClick);
    connect(item("HidData"), &QAction::triggered, this, &TfmMain::HidDataClick);
    connect(connected, &QAction::triggered, this, &TfmMain::ConnectedClick);
    connect(about, &QAction::triggered, this, &TfmMain::AboutClick);
    // The items whose dialogs are not part of the program yet stay unavailable rather than do
    // nothing when chosen.
    for (QAction* pending : {link, copy, lock, testTone, chNameList, item("Rs232Code")}) pending->setEnabled(false);
}

void TfmMain::ExitClick() { fmExit->exec(); }

}  // namespace kt58
