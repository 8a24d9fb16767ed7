/*
 * Tests how the Translator picks texts. It starts in English, and Select switches the language and
 * reports whether the language changed. Translate looks a key up in the current table, ignores
 * letter case, takes the first occurrence of a repeated key, matches whole keys only, and returns
 * the table's first line when no key matches. Further tests cover menu tags, language names and a
 * Translator built from tables passed to its constructor.
 */
#include "ui/main/Translator.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace kt58;
using Language = Translator::Language;

namespace {

// One lookup case: the language to select, the key, and the UTF-8 text expected.
struct TranslateCase {
    Language language;
    const char* key;
    const char* expected;
};

// This overload is declared in the same anonymous namespace as TranslateCase, so googletest finds
// it by argument-dependent lookup and names failing cases by their language and key.
void PrintTo(const TranslateCase& c, std::ostream* os)
{
    *os << Translator::Name(c.language).toStdString() << " \"" << c.key << '"';
}

// Each call builds a fresh Translator, so no selection from an earlier case carries over.
std::string Translated(Language language, const char* key)
{
    Translator translator;
    translator.Select(language);
    return translator.Translate(QString::fromUtf8(key)).toStdString();
}

}  // namespace

class BuiltInTranslate : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(BuiltInTranslate, GivesTheTextOfTheCurrentLanguage)
{
    const TranslateCase& c = GetParam();
    EXPECT_EQ(Translated(c.language, c.key), c.expected);
}

// "SID_FIL" is a prefix of SID_FILE but must not match it, and the empty key also falls back to
// the first line.
INSTANTIATE_TEST_SUITE_P(Cases, BuiltInTranslate, ::testing::Values(
    // Repeated keys: the first occurrence wins.
    TranslateCase{Language::English, "SID_EXIT", "Exit"},
    TranslateCase{Language::ChineseGB, "SID_EXIT", "取消"},
    TranslateCase{Language::English, "SID_NUMBER", "Number :"},
    TranslateCase{Language::ChineseGB, "SID_NUMBER", "编号 :"},
    // Letter case is ignored.
    TranslateCase{Language::English, "sid_file", "File"},
    TranslateCase{Language::ChineseGB, "Sid_File", "文件"},
    // Keys that begin other keys.
    TranslateCase{Language::English, "SID_IN", "Input"},
    TranslateCase{Language::English, "SID_INPUT_ID", " Input ID Number"},
    TranslateCase{Language::English, "SID_SET", "Set"},
    TranslateCase{Language::English, "SID_SCAN", "Scaning"},
    TranslateCase{Language::English, "SID_LINK", "Link"},
    TranslateCase{Language::English, "SID_LOCK", "Lock"},
    TranslateCase{Language::English, "SID_COMP", "RMS Compressor"},
    TranslateCase{Language::English, "SID_CONNECT", "Connect"},
    TranslateCase{Language::ChineseGB, "SID_IN", "输入"},
    TranslateCase{Language::ChineseGB, "SID_SCAN", "正在搜索"},
    // Each table names the language menu in the other language.
    TranslateCase{Language::English, "SID_LANGUAGE", "语言"},
    TranslateCase{Language::ChineseGB, "SID_LANGUAGE", "Language"},
    // Missing keys show the first line of the table.
    TranslateCase{Language::English, "SID_NOT_A_KEY", "//---------------------- Menu ------------------------"},
    TranslateCase{Language::ChineseGB, "SID_NOT_A_KEY", "//---------------------- Menu ------------------------"},
    TranslateCase{Language::English, "SID_FIL", "//---------------------- Menu ------------------------"},
    TranslateCase{Language::English, "", "//---------------------- Menu ------------------------"}));

// A new Translator uses English without any Select call; each Select that changes the language
// returns true.
TEST(Translator, StartsInEnglishAndSwitchesBothWays)
{
    Translator translator;
    EXPECT_EQ(translator.Current(), Language::English);
    EXPECT_EQ(translator.Translate(u"SID_ONLINE"), "OnLine");

    EXPECT_TRUE(translator.Select(Language::ChineseGB));
    EXPECT_EQ(translator.Translate(u"SID_ONLINE"), QString::fromUtf8("已连机"));

    EXPECT_TRUE(translator.Select(Language::English));
    EXPECT_EQ(translator.Translate(u"SID_ONLINE"), "OnLine");
}

// Select returns false when the language asked for is already current, and the language stays as
// it was.
TEST(Translator, SelectingTheCurrentLanguageAsksForNoRecaption)
{
    Translator translator;
    EXPECT_FALSE(translator.Select(Language::English));
    ASSERT_TRUE(translator.Select(Language::ChineseGB));
    EXPECT_FALSE(translator.Select(Language::ChineseGB));
    EXPECT_EQ(translator.Current(), Language::ChineseGB);
}

// Only tag 0 selects ChineseGB and only tag 2 selects English; tags 1 and 3 and negative tags give
// no language.
TEST(Translator, MenuTagsChooseTheLanguage)
{
    const struct {
        int tag;
        std::optional<Language> language;
    } cases[] = {
        {0, Language::ChineseGB}, {1, std::nullopt}, {2, Language::English}, {3, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Translator::ForMenuTag(c.tag), c.language) << "tag " << c.tag;
}

TEST(Translator, LanguageNames)
{
    EXPECT_EQ(Translator::Name(Language::English), "English");
    EXPECT_EQ(Translator::Name(Language::ChineseGB), "ChineseGB");
}

// FromUtf8 returns a value tested as a bool and then dereferenced. The Translator uses the given
// tables in place of the built-in ones, with the first table for English and the second for
// Chinese.
TEST(Translator, UsesTheTablesItIsGiven)
{
    auto english = LanguageTable::FromUtf8("//x\nSID_OK\nOK\n");
    auto chinese = LanguageTable::FromUtf8("//x\nSID_OK\n确定\n");
    ASSERT_TRUE(english && chinese);
    Translator translator(*english, *chinese);
    EXPECT_EQ(translator.Translate(u"SID_OK"), "OK");
    translator.Select(Language::ChineseGB);
    EXPECT_EQ(translator.Translate(u"SID_OK"), QString::fromUtf8("确定"));
}
