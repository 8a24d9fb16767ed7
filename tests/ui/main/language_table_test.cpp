#include "ui/main/LanguageTable.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace kt58;

namespace {

// CR LF line ends and a byte-order mark, as many text editors save a table.
// The longer key comes before the key that is its prefix.
const char* const Fixture =
    "\xEF\xBB\xBF//------ Menu ------\r\n"
    "SID_INPUT_ID\r\n"
    " Input ID Number\r\n"
    "SID_IN\r\n"
    "Input\r\n"
    "//------ Exit dialog ------\r\n"
    "SID_EXIT\r\n"
    "Exit\r\n"
    "SID_EXIT\r\n"
    "Information\r\n"
    "SID_EMPTY\r\n"
    "\r\n"
    "SID_DANGLING";

const char* const Fallback = "//------ Menu ------";

LanguageTable FixtureTable()
{
    auto table = LanguageTable::FromUtf8(QByteArray(Fixture));
    EXPECT_TRUE(table.has_value());
    return table.value_or(LanguageTable());
}

struct LookupCase {
    const char* key;
    const char* expected;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << '"' << c.key << '"';
}

}  // namespace

class LanguageTableLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LanguageTableLookup, FindsTheTextOfTheFirstWholeLineMatch)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(FixtureTable().Text(QString::fromUtf8(c.key)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, LanguageTableLookup, ::testing::Values(
    LookupCase{"SID_IN", "Input"},                          // not the longer key above it
    LookupCase{"SID_INPUT_ID", " Input ID Number"},         // leading blank kept, CR dropped
    LookupCase{"sid_in", "Input"},
    LookupCase{"Sid_Input_Id", " Input ID Number"},
    LookupCase{"SID_EXIT", "Exit"},                         // first of two occurrences
    LookupCase{"SID_EMPTY", ""},                            // an empty text is a text
    LookupCase{"SID_I", Fallback},                          // a prefix of a key
    LookupCase{"SID_INPUT", Fallback},
    LookupCase{"SID_IN ", Fallback},                        // whole line only
    LookupCase{" SID_IN", Fallback},
    LookupCase{"SID_MISSING", Fallback},
    LookupCase{"SID_DANGLING", Fallback},                   // key with no text line after it
    LookupCase{"Input", Fallback},                          // a text line is not a key
    LookupCase{"//------ Exit dialog ------", Fallback},    // nor is a comment line
    LookupCase{"", Fallback}));

TEST(LanguageTable, FallbackIsTheFirstLineWithoutByteOrderMark)
{
    const LanguageTable table = FixtureTable();
    ASSERT_FALSE(table.Lines().isEmpty());
    EXPECT_EQ(table.Lines().first().toStdString(), Fallback);
}

TEST(LanguageTable, KeysListsKeyLinesInOrderWithRepeats)
{
    EXPECT_EQ(FixtureTable().Keys(),
              QStringList({"SID_INPUT_ID", "SID_IN", "SID_EXIT", "SID_EXIT", "SID_EMPTY"}));
}

TEST(LanguageTable, EmptyTableGivesEmptyText)
{
    EXPECT_EQ(LanguageTable().Text(u"SID_FILE"), QString());
    EXPECT_FALSE(LanguageTable().Contains(u"SID_FILE"));
}

TEST(LanguageTable, InvalidUtf8IsRefused)
{
    EXPECT_FALSE(LanguageTable::FromUtf8(QByteArray("SID_FILE\n\xC3\x28\n")).has_value());
    EXPECT_FALSE(LanguageTable::FromUtf8(QByteArray("SID_FILE\n\xE6\x96\n")).has_value());  // cut short
}

TEST(LanguageTable, MissingFileIsRefused)
{
    EXPECT_FALSE(LanguageTable::Load(QStringLiteral("/nonexistent/english.txt")).has_value());
}
