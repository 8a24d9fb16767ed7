/*
 * Tests the two preset lists and the name dialog each one opens when a row is chosen, against a
 * fake preset host that records stores and recalls. The fixture builds both lists on one host and
 * connects the store list's presetStored signal to the recall list, so a name stored at store row
 * i appears at recall row i + 1. The recall list has an extra leading factory row. Each test
 * chooses a row, drives the name dialog by OK, Cancel, Enter or typing, and checks the titles, the
 * shown names, the host's records and which windows stay visible.
 */
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStoreName.h"
#include "ui/dialogs/TfmStorePreset.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "model/NameCodec.h"
#include "platform/Label.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QWindow>

using namespace kt58;
using kt58::test::FakePresetHost;

namespace {

// Holds one host and both lists; Rebuild gives every case the same starting state.
class PresetDialogTest : public kt58::test::DialogTest {
protected:
    void SetUp() override
    {
        // The base setup runs before Rebuild, which passes the base's Translate and parent to both
        // lists.
        DialogTest::SetUp();
        Rebuild();
    }

    // Fresh lists and host, as at start-up.
    void Rebuild()
    {
        // Both lists are destroyed before host is reassigned, so no list built on the old host
        // outlives the reset.
        store.reset();
        recall.reset();
        host = FakePresetHost{};
        // Both lists share one host, so a test can read host.stores and host.recalls whichever
        // list it drove.
        store = std::make_unique<TfmStorePreset>(host, Translate(), parent.get());
        recall = std::make_unique<TfmRecallPreset>(host, Translate(), parent.get());
        // What the main window does with a store made online.
        QObject::connect(store.get(), &TfmStorePreset::presetStored, recall.get(),
                         [this](int index, const NameBytes14& name) { recall->SetPresetName(index + 1, name); });
    }

    // These helpers find the name dialog's children by object name, so the names here must match
    // the ones the dialog gives its widgets.
    static QLineEdit* NameEdit(PresetList& list) { return list.NameDialog().findChild<QLineEdit*>(QStringLiteral("edName")); }
    static QString Title(PresetList& list) { return list.NameDialog().findChild<Label*>(QStringLiteral("lTitle"))->text(); }
    static QString Shown(PresetList& list, int row)
    {
        // Column 1 of the list's table holds the name text; row labels are read through RowLabel
        // instead.
        return list.findChild<QTableWidget*>(QStringLiteral("vledPresetName"))->item(row, 1)->text();
    }

    FakePresetHost host;
    std::unique_ptr<TfmStorePreset> store;
    std::unique_ptr<TfmRecallPreset> recall;
};

// Store row r is labelled U(r+1), so row 4 reads U05. Recall row 0 is the factory F00, so recall
// row r reads U(r), and row 20 reads U20. A row with no name set shows Default Preset.
TEST_F(PresetDialogTest, TheListsNumberTheirRowsAsTheDeviceDoes)
{
    EXPECT_EQ(store->RowCount(), 20);
    EXPECT_EQ(recall->RowCount(), 21);
    const std::pair<int, const char*> storeRows[] = {{0, "U01"}, {4, "U05"}, {19, "U20"}};
    for (const auto& [row, label] : storeRows) EXPECT_EQ(store->RowLabel(row), QLatin1String(label));
    const std::pair<int, const char*> recallRows[] = {{0, "F00"}, {1, "U01"}, {20, "U20"}};
    for (const auto& [row, label] : recallRows) EXPECT_EQ(recall->RowLabel(row), QLatin1String(label));
    EXPECT_EQ(Shown(*recall, 7), QStringLiteral("Default Preset"));
}

TEST_F(PresetDialogTest, ChoosingARowOpensTheNameDialogOverTheModalList)
{
    // Index 4 is the list row, and row 4 is titled U05 below.
    store->SetPresetName(4, PresetNameBytes(u"Live Band"));
    store->setWindowModality(Qt::ApplicationModal);  // as the main window shows it
    store->show();
    store->vledPresetNameSelectCell(4);
    TfmStoreName& names = store->NameDialog();
    ASSERT_TRUE(names.isVisible());
    EXPECT_EQ(Title(*store), QStringLiteral("U05 : "));
    QLineEdit* edit = NameEdit(*store);
    EXPECT_EQ(edit->text(), QStringLiteral("Live Band"));  // without the padding blanks
    EXPECT_TRUE(edit->isEnabled());
    // The whole name is selected, so the first keystroke replaces it.
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(store->LastChosenName(), PresetNameBytes(u"Live Band"));
    // The name dialog is a window of the list's own, which the list's modality does not block.
    EXPECT_FALSE(names.isModal());
    ASSERT_NE(names.windowHandle(), nullptr);
    // The check follows transient parents, because the name dialog is a window of its own and not
    // a child widget of the list.
    EXPECT_TRUE(store->windowHandle()->isAncestorOf(names.windowHandle(), QWindow::IncludeTransients));

    // Its Cancel leaves the list open for another choice; the list's Cancel closes both.
    names.bnCancelClick();
    EXPECT_FALSE(names.isVisible());
    EXPECT_TRUE(store->isVisible());
    store->vledPresetNameSelectCell(0);
    EXPECT_EQ(Title(*store), QStringLiteral("U01 : "));
    // The list's Cancel also hides the name dialog that was reopened on row 0, and nothing reaches
    // the host.
    store->bnCancelClick();
    EXPECT_FALSE(store->isVisible());
    EXPECT_FALSE(names.isVisible());
    EXPECT_TRUE(host.stores.empty());
}

TEST_F(PresetDialogTest, OkStoresOrRecallsTheChosenPreset)
{
    struct Case {
        const char* what;
        bool online;
        bool storeList;
        int row;
        QString typed;  // empty: OK without typing
        std::vector<FakePresetHost::Store> stores;
        std::vector<int> recalls;
        QString storeRowShows;   // the chosen row of the store list afterwards (store cases)
        QString recallRowShows;  // row + 1 of the recall list afterwards (store cases)
    };
    const QString fresh = QStringLiteral("Default Preset");
    // Names are blank-padded to 14 characters: "Live" plus ten blanks. The nine double-byte
    // characters are cut to seven, which fill the 14 bytes at two bytes each. In the offline case
    // the host still records {2, "Live"} unpadded, while both rows keep Default Preset.
    const Case cases[] = {
        {"a four-letter name is stored blank-padded and both lists show it", true, true, 0, QStringLiteral("Live"),
         {{0, PresetNameBytes(u"Live          ")}}, {}, QStringLiteral("Live          "), QStringLiteral("Live          ")},
        {"a percent sign is stored and shown unchanged", true, true, 9, QStringLiteral("100% wet"),
         {{9, PresetNameBytes(u"100% wet")}}, {}, QStringLiteral("100% wet      "), QStringLiteral("100% wet      ")},
        {"a long double-byte name is cut after its last whole character", true, true, 19,
         QStringLiteral("演出预设一号主扩声"), {{19, PresetNameBytes(u"演出预设一号主")}}, {},
         QStringLiteral("演出预设一号主"), QStringLiteral("演出预设一号主")},
        {"offline nothing is stored and the lists keep their names", false, true, 2, QStringLiteral("Live"),
         {{2, PresetNameBytes(u"Live")}}, {}, fresh, fresh},
        {"the factory preset is recalled as number 0", true, false, 0, QString(), {}, {0}, {}, {}},
        {"U20 is recalled as number 20", true, false, 20, QString(), {}, {20}, {}, {}},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the host and both lists, so names and records from an earlier case
        // cannot carry over.
        Rebuild();
        host.online = c.online;
        // The cast gives the conditional a single type, the common base PresetList&.
        PresetList& list = c.storeList ? static_cast<PresetList&>(*store) : *recall;
        list.show();
        list.vledPresetNameSelectCell(c.row);
        QLineEdit* edit = NameEdit(list);
        // The edit is enabled only on the store list.
        EXPECT_EQ(edit->isEnabled(), c.storeList) << c.what;
        if (!c.typed.isEmpty()) {
            // Selecting all first makes the typed text replace the shown name instead of being
            // inserted into it.
            edit->selectAll();
            Type(edit, c.typed);
        }
        list.NameDialog().btnOKClick();
        EXPECT_FALSE(list.NameDialog().isVisible()) << c.what;
        EXPECT_FALSE(list.isVisible()) << c.what;
        EXPECT_EQ(host.stores, c.stores) << c.what;
        EXPECT_EQ(host.recalls, c.recalls) << c.what;
        if (c.storeList) {
            EXPECT_EQ(Shown(*store, c.row), c.storeRowShows) << c.what;
            // The recall row is row + 1 because of its leading factory row.
            EXPECT_EQ(Shown(*recall, c.row + 1), c.recallRowShows) << c.what;
        }
    }
}

TEST_F(PresetDialogTest, EnterInTheNameActsAsOk)
{
    QSignalSpy stored(store.get(), &TfmStorePreset::presetStored);
    store->show();
    store->vledPresetNameSelectCell(3);
    // Return is pressed without typing, so the shown Default Preset is stored as it is, and the
    // signal carries the list row 3 as its index.
    QTest::keyClick(NameEdit(*store), Qt::Key_Return);
    ASSERT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.front().front().toInt(), 3);
    EXPECT_EQ(host.stores, (std::vector<FakePresetHost::Store>{{3, PresetNameBytes(u"Default Preset")}}));
    EXPECT_FALSE(store->isVisible());
}

// The recall list only shows the name: the edit is disabled and takes no typing.
TEST_F(PresetDialogTest, RecallShowsTheNameWithoutEditingIt)
{
    recall->SetPresetName(5, PresetNameBytes(u"Speech"));
    recall->show();
    recall->vledPresetNameSelectCell(5);
    EXPECT_EQ(Title(*recall), QStringLiteral("U05 : "));
    QLineEdit* edit = NameEdit(*recall);
    EXPECT_EQ(edit->text(), QStringLiteral("Speech"));
    EXPECT_FALSE(edit->isEnabled());
    // Typing into the disabled edit has no effect, so OK recalls 5 and the list's stored name
    // stays Speech.
    Type(edit, QStringLiteral("x"));
    recall->NameDialog().btnOKClick();
    EXPECT_EQ(host.recalls, std::vector<int>{5});
    EXPECT_EQ(recall->PresetName(5), PresetNameBytes(u"Speech"));
    EXPECT_FALSE(recall->isVisible());
}

TEST_F(PresetDialogTest, AClickOnARowChoosesIt)
{
    auto* table = store->findChild<QTableWidget*>(QStringLiteral("vledPresetName"));
    store->show();
    // A real mouse click at the centre of row 6's name cell opens the same dialog that
    // vledPresetNameSelectCell opens, titled U07.
    const QRect cell = table->visualItemRect(table->item(6, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(store->NameDialog().isVisible());
    EXPECT_EQ(Title(*store), QStringLiteral("U07 : "));
}

}  // namespace
