/*
 * Switches the main window between English and Simplified Chinese and checks what is recaptioned:
 * menu checks and titles, button captions, the band table's type list, the Matrix page labels, and
 * Qt's own file dialog texts. Chinese texts are compared with window->Translate of a string id or
 * matched against the Han script, apart from two fixed titles. Each switch back to English must
 * restore the exact English texts. Choosing the language already shown must recaption nothing.
 */
#include "MainWindowFixture.h"

#include "controls/TMyPEQType8.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QRegularExpression>

#include <vector>

using kt58::test::MainWindowTest;

namespace {

QString TypeShown(const kt58::TMyPEQType8& table, int row)
{
    // The band table's own type list, which it names.
    auto* list = table.findChild<QComboBox*>(QStringLiteral("TypeList%1").arg(row));
    // A missing list gives an empty string, so a failed lookup fails the comparison instead of
    // crashing.
    return list ? list->currentText() : QString();
}

}  // namespace

TEST_F(MainWindowTest, SwitchingToChineseAndBackRecaptionsTheWindowAndTheBandTables)
{
    kt58::TMyPEQType8& table = *P().channels[5].peqPeq;  // Out3
    table.SetEqParamValue(2, 1000.0, 16, 0.0, 2, false);  // row 2 a high shelf
    EXPECT_EQ(TypeShown(table, 2), QStringLiteral("High Shelf"));

    window->ChineseSimplifiedClick();
    EXPECT_TRUE(F().menu.chineseSimplified->isChecked());
    EXPECT_FALSE(F().menu.english->isChecked());
    EXPECT_EQ(F().menu.file->title(), QStringLiteral("文件"));
    EXPECT_EQ(F().presetBar.bStore->caption(), window->Translate(QStringLiteral("SID_BT_STORE")));
    // Without this check, a translation equal to the English caption would let the caption check
    // pass even if no switch happened.
    EXPECT_NE(window->Translate(QStringLiteral("SID_BT_STORE")), QStringLiteral("Store"));
    EXPECT_EQ(TypeShown(table, 2), window->Translate(QStringLiteral("SID_EQ_TYPE2")));
    // The gate label starts with the channel name, so only its ending is the translated block
    // name.
    EXPECT_TRUE(P().gate.lbName->text().endsWith(window->Translate(QStringLiteral("SID_GATE"))));

    window->EnglishClick();
    EXPECT_EQ(F().menu.file->title(), QStringLiteral("File"));
    EXPECT_EQ(F().presetBar.bStore->caption(), QStringLiteral("Store"));
    EXPECT_EQ(TypeShown(table, 2), QStringLiteral("High Shelf"));
    // The English label puts two spaces between the channel name and the block name.
    EXPECT_EQ(P().gate.lbName->text(), QStringLiteral("In A  Gate"));
    EXPECT_EQ(P().comp.lbName->text(), QStringLiteral("Out 1  RMS Compressor"));
}

TEST_F(MainWindowTest, ChoosingTheLanguageAlreadyShownRecaptionsNothing)
{
    kt58::BitmapButton* store = F().presetBar.bStore;
    // No translation produces this marker caption, so any recaptioning would replace it.
    store->setCaption(QStringLiteral("marker"));
    window->EnglishClick();
    EXPECT_EQ(store->caption(), QStringLiteral("marker"));
    EXPECT_TRUE(F().menu.english->isChecked());
}

// Every text of the Matrix page is in the language chosen: in Chinese each label names a
// channel or shows Chinese; in English the headings and blocks read as they did.
TEST_F(MainWindowTest, TheMatrixPageFollowsTheLanguage)
{
    // The Matrix page has both a curve box and a parameter box, and both hold labels.
    const std::vector<QWidget*> boxes{P().fftBoxes[kt58::pages::PageMatrix], P().paramBoxes[kt58::pages::PageMatrix]};
    auto texts = [&] {
        QStringList shown;
        for (QWidget* box : boxes)
            for (const QLabel* label : box->findChildren<QLabel*>()) shown << label->text();
        return shown;
    };
    const QStringList english = texts();
    for (const char* word : {"Input", "Output", "Route", "Level", "GAIN", "GATE", "GEQ", "PEQ", "HP/LP", "DELAY",
                             "XOVER", "COMP", "LIMIT", "MUTE"})
        EXPECT_TRUE(english.contains(QString::fromLatin1(word))) << word;

    window->ChineseSimplifiedClick();
    // Channel names stay as InA to Out6 in Chinese. Every other non-empty label must contain at
    // least one Han character.
    const QRegularExpression channel(QStringLiteral("^(In[A-C]|Out[1-6])$"));
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const QString& text : texts())
        EXPECT_TRUE(text.isEmpty() || channel.match(text).hasMatch() || han.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(P().matrix.outputs[5].routeTitle->text(), QStringLiteral("路由"));
    EXPECT_EQ(P().matrix.rows[0].gate.label->text(), window->Translate(QStringLiteral("SID_GATE")));

    window->EnglishClick();
    // The English list must come back in full and in the same order, so no label is left in
    // Chinese.
    EXPECT_EQ(texts(), english);
}

// Qt's own texts follow the language: a file dialog open at the switch and one opened afterwards
// label their fields and buttons in Chinese, and in English again after the switch back.
TEST_F(MainWindowTest, TheFileDialogsFollowTheLanguage)
{
    QFileDialog open(window, QStringLiteral("Open"));
    // With a non-native dialog, the widgets are Qt's own, so they can be found by object name.
    open.setOption(QFileDialog::DontUseNativeDialog);
    const auto texts = [](QFileDialog& dialog) {
        QStringList shown;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            shown << dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
        shown << dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        return shown.join(QLatin1Char('|'));
    };
    const QString english = texts(open);
    EXPECT_EQ(english, QStringLiteral("Look in:|File &name:|Files of type:|Cancel"));

    window->ChineseSimplifiedClick();
    // Processing events lets the language change reach the dialog that was already open.
    QCoreApplication::processEvents();  // the open dialog hears of the switch
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const QString& shown : texts(open).split(QLatin1Char('|'))) EXPECT_TRUE(shown.contains(han)) << shown.toStdString();
    QFileDialog later(window, QStringLiteral("Save"));
    later.setOption(QFileDialog::DontUseNativeDialog);
    // A dialog created after the switch must read the same as the one that received the change.
    EXPECT_EQ(texts(later).toStdString(), texts(open).toStdString());

    window->EnglishClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(open).toStdString(), english.toStdString());
}
