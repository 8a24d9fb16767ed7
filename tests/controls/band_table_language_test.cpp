#include "BandTableFixture.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>

namespace {

using kt58::TMyPEQType8;
using kt58::test::BandTableTest;

// The type names and bypass caption of each language, as the main window's string tables
// give them.
const QStringList English{"Peak", "Low Shelf", "High Shelf", "LP -6dB", "LP -12dB",
                          "HP -6dB", "HP -12dB", "Allpass1", "Allpass2"};
const QString EnglishBypass = "Bypass";
const QStringList Chinese{
    QString::fromUtf8("峰值"),     QString::fromUtf8("低架"),      QString::fromUtf8("高架"),
    QString::fromUtf8("高切-6dB"), QString::fromUtf8("高切-12dB"), QString::fromUtf8("低切-6dB"),
    QString::fromUtf8("低切-12dB"), QString::fromUtf8("全通1"),    QString::fromUtf8("全通2")};
const QString ChineseBypass = QString::fromUtf8("旁路");

void ApplyLanguage(TMyPEQType8& table, const QStringList& names, const QString& bypass)
{
    for (int i = 0; i < TMyPEQType8::TypeCount; ++i) table.SetEqTypeString(names[i], i);
    table.SetBypassString(bypass);
    table.ChangeLanguage();
}

QStringList Items(const kt58::DropDownList* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Renders the table; with KT58_SNAPSHOT_DIR set the picture is also kept there to be looked at.
QImage Snapshot(QWidget& widget, const QString& name)
{
    const QImage image = widget.grab().toImage();
    const QString dir = qEnvironmentVariable("KT58_SNAPSHOT_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(name + ".png"));
    return image;
}

TEST_F(BandTableTest, LanguageRefillKeepsEachRowsType)
{
    for (int row = 0; row < 8; ++row) table->SetTypeValue(row, 8 - row);
    changes->clear();

    table->SetEqTypeString(Chinese[3], 3);
    table->SetBypassString(ChineseBypass);
    EXPECT_EQ(TypeList(5)->itemText(3), " LPF -6dB   ") << "nothing shows before ChangeLanguage";
    EXPECT_EQ(BypassButton(0)->text(), "   BYPASS   ");

    ApplyLanguage(*table, Chinese, ChineseBypass);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Items(TypeList(row)), Chinese) << "row " << row;
        EXPECT_EQ(TypeList(row)->currentIndex(), 8 - row);
        EXPECT_EQ(table->GetTypeValue(row), 8 - row);
        EXPECT_EQ(BypassButton(row)->text(), ChineseBypass);
    }
    EXPECT_EQ(TypeList(5)->currentText(), QString::fromUtf8("高切-6dB"));
    EXPECT_EQ(TypeList(3)->currentText(), QString::fromUtf8("低切-6dB"));

    ApplyLanguage(*table, English, EnglishBypass);
    EXPECT_EQ(TypeList(4)->currentText(), "LP -12dB");
    EXPECT_EQ(BypassButton(7)->text(), "Bypass");
    EXPECT_EQ(changes->count(), 0) << "a language switch changes no band";

    // The names installed by the language pass survive a later layout.
    table->resize(540, 280);
    table->RePaint();
    EXPECT_EQ(Items(TypeList(2)), English);
    EXPECT_EQ(TypeList(2)->currentIndex(), 6);
}

TEST_F(BandTableTest, ChineseCaptionsRender)
{
    ApplyLanguage(*table, Chinese, ChineseBypass);
    table->SetEqParamValue(0, 1000, 35, 0, 3, false);
    table->SetEqParamValue(1, 2000, 35, 0, 5, true);

    // Every character of the captions has a glyph in the font Qt picks for Chinese text.
    const QRawFont raw = QRawFont::fromFont(TypeList(0)->font(), QFontDatabase::SimplifiedChinese);
    ASSERT_TRUE(raw.isValid());
    for (const QString& text : Chinese + QStringList{ChineseBypass})
        for (const QChar c : text)
            if (c.unicode() > 0x7F) {
                EXPECT_TRUE(raw.supportsCharacter(c)) << text.toStdString();
            }

    // Two captions that differ only in their Chinese characters render differently: missing
    // glyphs would both come out as the same boxes.
    const QRect area = TypeList(0)->rect().adjusted(3, 3, -24, -3);
    const QImage first = TypeList(0)->grab(area).toImage();
    const QImage second = TypeList(1)->grab(area).toImage();
    EXPECT_NE(first, second) << "高切-6dB and 低切-6dB look the same";
    int ink = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) ink += qGray(first.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20) << "the caption draws something";

    Snapshot(*table, "band_table_chinese");
    ApplyLanguage(*table, English, EnglishBypass);
    table->SetNowIndex(1);
    Snapshot(*table, "band_table_english");
}

}  // namespace
