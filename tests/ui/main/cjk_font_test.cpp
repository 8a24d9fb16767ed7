/*
 * Checks that at least one installed Simplified Chinese font family draws every non-ASCII
 * character in the built-in ChineseGB table.
 */
#include "ui/main/Translator.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

using namespace kt58;

// The Chinese captions need a font that draws every character of the Chinese table;
// without one the user sees empty boxes.
TEST(ChineseFont, CoversEveryCharacterOfTheChineseTable)
{
    // QGuiApplication keeps references to argc and argv, so both must live in this frame for as
    // long as app does.
    int argc = 1;
    char name[] = "kt58_language_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const LanguageTable chinese = Translator::BuiltIn(Translator::Language::ChineseGB);
    QSet<char32_t> needed;
    for (const QString& line : chinese.Lines()) {
        for (const char32_t c : line.toUcs4()) {
            // Only code points above 0x7F are collected; ASCII characters are not checked.
            if (c > 0x7F) needed.insert(c);
        }
    }
    // Without this guard an empty set would make every font count as covering.
    ASSERT_FALSE(needed.isEmpty());

    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    ASSERT_FALSE(families.isEmpty()) << "no Simplified Chinese font installed";
    bool covered = false;
    // A single family has to cover the whole set; coverage split across several families does not
    // pass.
    for (const QString& family : families) {
        const QFontMetrics metrics{QFont(family)};
        bool all = true;
        for (const char32_t c : needed) all = all && metrics.inFontUcs4(c);
        if (all) {
            covered = true;
            break;
        }
    }
    EXPECT_TRUE(covered) << "no single font covers the Chinese table";
}
