#include "BandVariants.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSaveFile>
#include <QTextStream>

namespace {

using kt58::BandTablePanel;
using kt58::test::Variant;

// The text after a key in one of the editor's language tables: a line with the key, then a
// line with its text.
QString LanguageText(const QString& language, const QString& key)
{
    QFile file(QStringLiteral(KT58_SOURCE_DIR "/src/ui/main/lang/%1.txt").arg(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    while (!in.atEnd())
        if (in.readLine().trimmed() == key) return in.readLine().trimmed();
    return {};
}

void ApplyLanguage(kt58::TMyPEQType8& table, const QString& language)
{
    for (int i = 0; i < kt58::TMyPEQType8::TypeCount; ++i)
        table.SetEqTypeString(LanguageText(language, QStringLiteral("SID_EQ_TYPE%1").arg(i)), i);
    table.SetBypassString(LanguageText(language, QStringLiteral("SID_EQ_BYPASS")));
    table.ChangeLanguage();
}

// Kept in the build folder (or KT58_SNAPSHOT_DIR) to be looked at; written whole or not at
// all, as the suite runs this binary twice at once.
QImage Snapshot(QWidget& widget, const QString& name)
{
    const QImage image = widget.grab().toImage();
    QString dir = qEnvironmentVariable("KT58_SNAPSHOT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(KT58_BUILD_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    QSaveFile file(QDir(dir).filePath(name + ".png"));
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG")) file.commit();
    return image;
}

// Each table as a user would meet it: a few bands of different types, row 1 bypassed.
void FillBands(kt58::BandTableCore& table, int types)
{
    const double hz[]{63, 250, 1000, 4000, 12500};
    for (int row = 0; row < 5; ++row) {
        table.SetFreqValue(row, hz[row]);
        table.SetGainValue(row, 3.0 - 1.5 * row);
        table.SetQValue(row, 16 + 4 * row);
        table.SetTypeValue(row, row % types);
    }
    table.SetBypassValue(1, true);
}

QPoint Inside(const QWidget* w) { return w->pos() + QPoint(4, 4); }

TEST(BandTableRender, EachTableInBothLanguages)
{
    kt58::test::WidgetApp();
    struct Setup {
        Variant v;
        int rows;
        QSize size;
    };
    const Setup setups[]{{Variant::Type8, 8, {536, 270}},
                         {Variant::Gain, 10, {536, 330}},
                         {Variant::HpLp, 15, {490, 434}},
                         {Variant::Peq, 15, {490, 420}}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(Name(s.v));
        QWidget window;
        window.resize(s.size);
        kt58::BandTableCore* table = kt58::test::MakeTable(s.v, &window);
        table->SetChannelNumber(s.rows);
        auto* panel = qobject_cast<BandTablePanel*>(table);
        if (panel) {
            panel->SetEditBackColor(Qt::white);
            panel->SetBypassBackColor(QColor(192, 192, 192));
            panel->SetTitleVisable(true);
            panel->SetUpdownVisable(s.v == Variant::Gain);
        }
        table->resize(s.size);
        table->RePaint();
        window.show();
        FillBands(*table, s.v == Variant::Peq ? 3 : 5);
        if (panel) panel->SetNowIndex(2);

        // Every shown row fits inside the table.
        const auto* last = table->findChild<QLabel*>("NumberLabel" + QString::number(s.rows - 1));
        EXPECT_LE(last->geometry().bottom(), table->height());
        const char* bypassStem = s.v == Variant::Peq ? "BypassCheck" : "BypassButton";
        const auto* bypass = table->findChild<QWidget*>(bypassStem + QString::number(s.rows - 1));
        EXPECT_LE(bypass->geometry().right(), table->width());

        const QString stem = QStringLiteral("band_table_") + QString::fromLatin1(Name(s.v));
        if (auto* type8 = qobject_cast<kt58::TMyPEQType8*>(table)) {
            ApplyLanguage(*type8, QStringLiteral("english"));
            const QImage english = Snapshot(*table, stem + "_english");
            ApplyLanguage(*type8, QStringLiteral("chinese_simplified"));
            EXPECT_EQ(type8->findChild<kt58::DropDownList*>("TypeList0")->currentText(), QString::fromUtf8("峰值"));
            const QImage chinese = Snapshot(*table, stem + "_chinese");
            EXPECT_NE(english, chinese) << "the language shows";
        } else {
            // These tables show their own names in every language: a language pass changes
            // not a pixel.
            const QImage english = Snapshot(*table, stem + "_english");
            if (panel) panel->ChangeLanguage();
            const QImage chinese = Snapshot(*table, stem + "_chinese");
            EXPECT_EQ(english, chinese);
        }

        const QImage image = table->grab().toImage();
        if (panel) {
            const auto* button = table->findChild<QWidget*>("BypassButton1");
            EXPECT_EQ(image.pixelColor(Inside(button)), BandTablePanel::BypassedColor) << "bypassed band";
            EXPECT_EQ(image.pixelColor(Inside(table->findChild<QWidget*>("BypassButton0"))), QColor(192, 192, 192));
        } else {
            // The longest frequency text stays clear of the spin button inside its field.
            const auto* field = table->findChild<kt58::ValueEdit*>("FreqEdit4");
            const QMargins margins = field->textMargins();
            const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
            EXPECT_LE(field->fontMetrics().horizontalAdvance("20.16KHz"), room);
            EXPECT_LE(field->x() + field->width() - margins.right(),
                      table->findChild<QWidget*>("FreqSpin4")->x() + 2);
            // Rows 10 and 12 take the first and third of the ten number backgrounds again.
            EXPECT_EQ(image.pixelColor(Inside(table->findChild<QLabel*>("NumberLabel10"))), QColor(255, 0, 0));
            EXPECT_EQ(image.pixelColor(Inside(table->findChild<QLabel*>("NumberLabel12"))), QColor(255, 0, 255));
        }
    }
}

}  // namespace
