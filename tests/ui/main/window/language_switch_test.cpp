#include "MainWindowFixture.h"

#include "controls/TMyPEQType8.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"

#include <QComboBox>
#include <QMenu>

using kt58::test::MainWindowTest;

namespace {

QString TypeShown(kt58::TfmMain& window, const char* table, int row)
{
    auto* list = window.Find<kt58::TMyPEQType8>(QString::fromLatin1(table))
                     ->findChild<QComboBox*>(QStringLiteral("TypeList%1").arg(row));
    return list ? list->currentText() : QString();
}

}  // namespace

TEST_F(MainWindowTest, SwitchingToChineseAndBackRecaptionsTheWindowAndTheBandTables)
{
    auto* table = window->Find<kt58::TMyPEQType8>(QStringLiteral("peqPeqOut3"));
    ASSERT_NE(table, nullptr);
    table->SetEqParamValue(2, 1000.0, 16, 0.0, 2, false);  // row 2 a high shelf
    EXPECT_EQ(TypeShown(*window, "peqPeqOut3", 2), QStringLiteral("High Shelf"));

    window->ChineseSimplifiedClick();
    EXPECT_TRUE(window->Find<QAction>(QStringLiteral("ChineseSimplified"))->isChecked());
    EXPECT_FALSE(window->Find<QAction>(QStringLiteral("English"))->isChecked());
    EXPECT_EQ(window->Find<QMenu>(QStringLiteral("File"))->title(), QStringLiteral("文件"));
    EXPECT_EQ(window->Find<kt58::BitmapButton>(QStringLiteral("bStore"))->caption(), window->Translate(QStringLiteral("SID_BT_STORE")));
    EXPECT_NE(window->Translate(QStringLiteral("SID_BT_STORE")), QStringLiteral("Store"));
    EXPECT_EQ(TypeShown(*window, "peqPeqOut3", 2), window->Translate(QStringLiteral("SID_EQ_TYPE2")));
    EXPECT_TRUE(window->Find<kt58::Label>(QStringLiteral("lbGateName"))->text().endsWith(window->Translate(QStringLiteral("SID_GATE"))));

    window->EnglishClick();
    EXPECT_EQ(window->Find<QMenu>(QStringLiteral("File"))->title(), QStringLiteral("File"));
    EXPECT_EQ(window->Find<kt58::BitmapButton>(QStringLiteral("bStore"))->caption(), QStringLiteral("Store"));
    EXPECT_EQ(TypeShown(*window, "peqPeqOut3", 2), QStringLiteral("High Shelf"));
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbGateName"))->text(), QStringLiteral("In A  Gate"));
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbCompName"))->text(), QStringLiteral("Out 1  RMS Compressor"));
}

TEST_F(MainWindowTest, ChoosingTheLanguageAlreadyShownRecaptionsNothing)
{
    auto* store = window->Find<kt58::BitmapButton>(QStringLiteral("bStore"));
    store->setCaption(QStringLiteral("marker"));
    window->EnglishClick();
    EXPECT_EQ(store->caption(), QStringLiteral("marker"));
    EXPECT_TRUE(window->Find<QAction>(QStringLiteral("English"))->isChecked());
}
