/*
 * Checks the two built-in string tables that the Translator loads. ResourceBytes reads the raw
 * resource files so that their UTF-8 encoding can be tested before any parsing. The StringTable
 * fixture builds the parsed LanguageTable for each language, and the parameterized tests check the
 * line layout and key coverage on both tables. Separate tests compare each table with the literal
 * arrays ProgramKeys, FixedChinese and LatinInChinese, and compare the two tables with each other
 * for key order, repeated keys and leading blanks.
 */
#include "ui/main/LanguageTable.h"
#include "ui/main/Translator.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <ostream>

using namespace kt58;
using Language = Translator::Language;

namespace {

// One key and its expected text as UTF-8 C strings; every use converts them with
// QString::fromUtf8, so the Chinese literals keep their characters.
struct KeyText {
    const char* key;
    const char* text;
};

// Every key the program asks for, with its exact English text.
const KeyText ProgramKeys[] = {
    {"SID_FILE", "File"},
    {"SID_OPEN", "Open"},
    {"SID_SAVE", "Save"},
    {"SID_UPLOAD", "Upload"},
    {"SID_DOWNLOAD", "Download"},
    {"SID_RETRUN_FACTORY", "Factory Default"},
    {"SID_EXIT", "Exit"},
    {"SID_SET", "Set"},
    {"SID_BLOCK", "Diagram"},
    {"SID_DISCONNECT", "Disconnect"},
    {"SID_CONNECT", "Connect"},
    {"SID_CONNECT_HELP", "Connect Help"},
    {"SID_LOCK", "Lock"},
    {"SID_LOCK_SETUP", "Lock"},
    {"SID_INPUT_ID", " Input ID Number"},
    {"SID_SET_ID", "Setting ID"},
    {"SID_ID_NUMBER_ERROR", "ID Setting Error"},
    {"SID_SET_NETWORK", "Setting ID/IP"},
    {"SID_MANU_NETWORK", "Manual Setting"},
    {"SID_AUTO_NETWORK", "Auto Setting"},
    {"SID_IP_ADDRESS", " Input IP Address"},
    {"SID_NUMBER", "Number :"},
    {"SID_IP_ADDRESS_ERROR", "IP Address Error"},
    {"SID_CH_NAME_LIST", "Channel Name"},
    {"SID_TEST_TONE", "Test Tone"},
    {"SID_TEST_TITLE", "Input Signal Select"},
    {"SID_ANALOG_IN", "Analog Input"},
    {"SID_PINK_IN", "Pink Noise"},
    {"SID_WHITE_IN", "White Noise"},
    {"SID_SINE_IN", "Sine Wave"},
    {"SID_LINK", "Link"},
    {"SID_LINK_TITLE", "Link Selection"},
    {"SID_COPY", "Copy"},
    {"SID_COPY_TITLE", "Channel Copy"},
    {"SID_LANGUAGE", "语言"},
    {"SID_CHINESE_SIMPLIFIED", "中文"},
    {"SID_CHINESE_TRODITIONAL", "Troditional Chinese"},
    {"SID_ENGLISH", "English"},
    {"SID_HELP", "Help"},
    {"SID_RS232_CODE", "RS232 Code Table"},
    {"SID_ABOUT", "About"},
    {"SID_ONLINE", "OnLine"},
    {"SID_OFFLINE", "OffLine"},
    {"SID_ADDRESS", "Address"},
    {"SID_PRESET", "Preset"},
    {"SID_PST_NAME", "Name"},
    {"SID_PST_NUM", "Number"},
    {"SID_BT_STORE", "Store"},
    {"SID_BT_RECALL", "Recall"},
    {"SID_CH_NAME", "Channel Name"},
    {"SID_PARAM_KEY", "Frequency  ( ← / → )      Q(＋/－)     Gain (  ↑ / ↓  )"},
    {"SID_GAIN", "Gain"},
    {"SID_PHASE_ON", "Inverse"},
    {"SID_PHASE_OFF", "Normal"},
    {"SID_EQ_PARAM", "PEQ Parameter"},
    {"SID_EQ_FREQ", "Freq"},
    {"SID_EQ_BW", "Q"},
    {"SID_EQ_GAIN", "Gain"},
    {"SID_EQ_PARAM_TITLE", " PEQ       Frequency              Q                    Gain                 Type                Bypass"},
    {"SID_HPF", "HighPass"},
    {"SID_HLP_SLOP", "Slope"},
    {"SID_HLP_BYPASS", "Bypass"},
    {"SID_LPF", "LowPass"},
    {"SID_SHOW_ALL_EQ", "SHOW ALL EQ"},
    {"SID_MUTE", "Mute"},
    {"SID_RESET_EQ", "EQ Reset"},
    {"SID_BYPASS_EQ", "EQ Bypass"},
    {"SID_IN", "Input"},
    {"SID_OUT", "Output"},
    {"SID_DELAY_UNIT", "Unit"},
    {"SID_UNIT_MS", "ms"},
    {"SID_UNIT_M", "m"},
    {"SID_UNIT_FT", "ft"},
    {"SID_IN_DELAY", "Input Delay"},
    {"SID_OUT_DELAY", "Output Delay"},
    {"SID_LIMIT", "Peak Limit"},
    {"SID_GATE", "Gate"},
    {"SID_GATE_HOLD", "Hold"},
    {"SID_COMP", "RMS Compressor"},
    {"SID_COMP_THRESHOLD", "Threshold"},
    {"SID_COMP_ATTACK", "Attack"},
    {"SID_COMP_RELEASE", "Release"},
    {"SID_COMP_RATIO", "Ratio"},
    {"SID_COMP_KNEE", "Knee"},
    {"SID_EQ_TYPE0", "Peak"},
    {"SID_EQ_TYPE1", "Low Shelf"},
    {"SID_EQ_TYPE2", "High Shelf"},
    {"SID_EQ_TYPE3", "LP -6dB"},
    {"SID_EQ_TYPE4", "LP -12dB"},
    {"SID_EQ_TYPE5", "HP -6dB"},
    {"SID_EQ_TYPE6", "HP -12dB"},
    {"SID_EQ_TYPE7", "Allpass1"},
    {"SID_EQ_TYPE8", "Allpass2"},
    {"SID_EQ_BYPASS", "Bypass"},
    {"SID_PROCESS", "Process"},
    {"SID_UPLOAD_PRESET", "Upload preset now , please wait..."},
    {"SID_DOWNLOAD_PRESET", "Download preset now , please wait..."},
    {"SID_STORE_PRESET", "Store preset now , please wait..."},
    {"SID_LOAD_PRESET", "Load preset now , please wait..."},
    {"SID_UPLOAD_PARAMETER", "Upload parameters now , please wait..."},
    {"SID_START_SCAN", "Scaning"},
    {"SID_DEMO", "Demo"},
    {"SID_SCAN_NET", "Scan Ethernet"},
    {"SID_SCAN_USB", "Scan USB"},
    {"SID_SCAN", "Scaning"},
    {"SID_NO_DEVICE", "No Device found."},
    {"SID_LINK_BROKEN", "Link Broken"},
    {"SID_EXIT_QUIT", "Are you sure to quit ?"},
    {"SID_EXIT_OK", "OK"},
    {"SID_EXIT_CANCEL", "Cancel"},
    {"SID_PEQRST", "Information"},
    {"SID_PEQRST_RESET", "Are you sure to RESET EQ ?"},
    {"SID_PEQRST_OK", "OK"},
    {"SID_PEQRST_CANCEL", "Cancel"},
    {"SID_RECALL_PRESET", "Recall Preset"},
    {"SID_SAVE_PRESET", "Store Preset"},
    {"SID_CANCEL", "Cancel"},
    {"SID_LOCK_TITLE", "Lock Setting"},
    {"SID_LOCK_PASSWORD", "Lock Password"},
    {"SID_UNLOCK_TITLE", "UnLock Setting"},
    {"SID_UNLOCK_PASSWORD", "UnLock Password"},
    {"SID_INFO_TITLE", "Information"},
    {"SID_INFO_CON_FIRST", "You Must Connect First !!"},
    {"SID_INFO_NO_SAVE_EXIST", "No Saving Preset Exist !!"},
    {"SID_INFO_ERROR_FILE", "Open File Error !!"},
    {"SID_INFO_ERROR_UNIT", "Unit's Type Error !!"},
    {"SID_INFO_ERROR_VERSION", "Unit's Version Error !!"},
    {"SID_INFO_ERROR_DOWNLAOD", "Download File Error !!"},
    {"SID_FACTORY_DEFAULT", "Are you Sure to Return Factory Default?"},
    {"SID_DOWNLOAD_PARAMETER", "Downloading parameters, please wait..."},
    // Held by both tables though no caption shows them.
    {"SID_SET_ID_TITLE", "ID Number Select"},
    {"SID_INFRARED_CODE", "Infrared Code Table"},
    {"SID_PANEL_INA", "InA"},
    {"SID_PANEL_INB", "InB"},
    {"SID_PANEL_INC", "InC"},
    {"SID_PANEL_IND", "InD"},
    {"SID_NAME", "    Name"},
    {"SID_INFO_ERROR_CMD", "Error Command !!"},
    {"SID_INFO_PRESETS_NOT_RESTORED", "These presets of the file are damaged and will not be restored: %1"},
};

// Texts of the Chinese table that are fixed, not ours to translate.
const KeyText FixedChinese[] = {
    {"SID_FILE", "文件"},
    {"SID_EXIT", "取消"},
    {"SID_LANGUAGE", "Language"},
    {"SID_CHINESE_SIMPLIFIED", "中文"},
    {"SID_ENGLISH", "English"},
    {"SID_CHINESE_TRODITIONAL", "Troditional Chinese"},
    {"SID_ONLINE", "已连机"},
    {"SID_OFFLINE", "未连机"},
    {"SID_HPF", "低切"},
    {"SID_LPF", "高切"},
    {"SID_EQ_TYPE3", "高切-6dB"},
    {"SID_EQ_TYPE5", "低切-6dB"},
    {"SID_PARAM_KEY", "频率 ( ← / → )     频宽(＋/－)     增益 (  ↑ / ↓  )"},
    {"SID_START_SCAN", "重新搜索"},
    {"SID_NO_DEVICE", "未发现USB硬件，确认进入演示模式。"},
    {"SID_INFO_CON_FIRST", "请先连接机台 !!"},
    {"SID_COMP", "均值压缩器"},
    {"SID_GATE", "噪声门"},
    {"SID_LIMIT", "峰值限幅器"},
};

// Chinese texts that stay in Latin letters: language names shown in their own script, units,
// channel names.
const char* const LatinInChinese[] = {
    "SID_LANGUAGE", "SID_ENGLISH", "SID_CHINESE_TRODITIONAL", "SID_UNIT_MS", "SID_UNIT_M", "SID_UNIT_FT",
    "SID_PANEL_INA", "SID_PANEL_INB", "SID_PANEL_INC", "SID_PANEL_IND",
};

// Each table's required first line; the Translator shows this same line for any key the table
// lacks.
const QString MenuLine = QStringLiteral("//---------------------- Menu ------------------------");

// Translator::BuiltIn is called first only because it registers the resources that the QFile paths
// need. Any language other than English reads the simplified Chinese file. The open failure is
// reported with EXPECT rather than ASSERT, so the function still returns; readAll on an unopened
// file yields an empty array, which the caller's ASSERT_FALSE(isEmpty) then stops on.
QByteArray ResourceBytes(Language language)
{
    Translator::BuiltIn(language);  // registers the resources
    QFile file(language == Language::English ? QStringLiteral(":/lang/english.txt")
                                             : QStringLiteral(":/lang/chinese_simplified.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// Converting with toUcs4 gives whole code points, so a surrogate pair is never tested in halves.
// Only the CJK Unified Ideographs block U+4E00 to U+9FFF counts. Full-width signs such as U+FF0B
// and plain Latin text like "Language" both return false.
bool HasHanCharacter(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    }
    return false;
}

}  // namespace

namespace kt58 {
// This overload must sit in namespace kt58, the namespace of Language, so that googletest finds it
// by argument-dependent lookup. Failure messages then print "English" or "ChineseGB" instead of
// raw bytes.
void PrintTo(Translator::Language language, std::ostream* os)
{
    *os << Translator::Name(language).toStdString();
}
}  // namespace kt58

// The table is built anew for each case from that case's language parameter.
class StringTable : public ::testing::TestWithParam<Language> {
protected:
    LanguageTable table = Translator::BuiltIn(GetParam());
};

// The decoder's error flag catches malformed UTF-8 byte sequences. The separate U+FFFD check also
// rejects a replacement character that was stored in the file as valid UTF-8.
TEST_P(StringTable, IsValidUtf8)
{
    const QByteArray bytes = ResourceBytes(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
}

// Comment lines, then pairs of a key and a non-empty text; the first line is the fallback and
// the last line is empty.
TEST_P(StringTable, HasTheLineLayoutOfKeyTextPairs)
{
    // The layout follows from the tests below: the menu comment line first, then key and text
    // pairs, and a last line that is empty because the file ends with a newline.
    const QStringList& lines = table.Lines();
    // Three lines is the least that can hold the menu line, one more line and the empty last line.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), MenuLine);
    EXPECT_EQ(lines.last(), QString());

    // The loop stops before the last line, the empty one. Comment lines advance by one and pairs
    // advance by two. For lines "//x", "SID_OK", "OK", "": i=0 is skipped as a comment, i=1 is a
    // key with its text at 2, and i becomes 3, which ends the loop.
    for (qsizetype i = 0; i < lines.size() - 1;) {
        const QString& line = lines[i];
        // A carriage return would show that the file has CRLF line ends that the line splitting
        // kept.
        EXPECT_FALSE(line.contains(u'\r')) << "line " << i + 1;
        if (line.startsWith(u"//")) {
            ++i;
            continue;
        }
        // Any line that is not a comment must be a key. A stray text line here means the pairs
        // have shifted, so the loop stops rather than report every later line.
        ASSERT_TRUE(line.startsWith(u"SID_")) << "line " << i + 1 << ": " << line.toStdString();
        EXPECT_EQ(line, line.toUpper()) << "line " << i + 1;
        EXPECT_EQ(line, line.trimmed()) << "line " << i + 1;
        // A key's text must come before the final empty line; a key on the last content line has
        // no text.
        ASSERT_LT(i + 1, lines.size() - 1) << line.toStdString() << " has no text";
        const QString& text = lines[i + 1];
        EXPECT_FALSE(text.trimmed().isEmpty()) << line.toStdString();
        // A text starting with SID_ means the real text line is missing and the next key was taken
        // as the text.
        EXPECT_FALSE(text.startsWith(u"SID_", Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(text.startsWith(u"//")) << line.toStdString();
        i += 2;
    }
}

// Only the presence of each key is checked here; the exact English texts are checked in
// EnglishTable.
TEST_P(StringTable, HoldsEveryKeyTheProgramUses)
{
    for (const KeyText& k : ProgramKeys) EXPECT_TRUE(table.Contains(QString::fromUtf8(k.key))) << k.key;
}

// The name lambda turns the parameter into the test name suffixes English and ChineseGB.
INSTANTIATE_TEST_SUITE_P(BothLanguages, StringTable, ::testing::Values(Language::English, Language::ChineseGB),
                         [](const auto& info) { return Translator::Name(info.param).toStdString(); });

// The comparison is exact, so leading blanks, double spaces and full-width signs in ProgramKeys
// must match byte for byte.
TEST(EnglishTable, GivesTheExactTextOfEveryKey)
{
    const LanguageTable english = Translator::BuiltIn(Language::English);
    for (const KeyText& k : ProgramKeys)
        EXPECT_EQ(english.Text(QString::fromUtf8(k.key)).toStdString(), k.text) << k.key;
}

// Together with HoldsEveryKeyTheProgramUses, this makes the English key set equal the set of
// ProgramKeys.
TEST(EnglishTable, HoldsNoKeyBeyondThoseTheProgramKnows)
{
    QSet<QString> known;
    for (const KeyText& k : ProgramKeys) known.insert(QString::fromUtf8(k.key));
    for (const QString& key : Translator::BuiltIn(Language::English).Keys())
        EXPECT_TRUE(known.contains(key)) << key.toStdString();
}

// Repeated keys stay in the tables but are never shown: a lookup takes the first.
TEST(StringTables, HoldTheSameKeysInTheSameOrder)
{
    // Equal lists mean both tables have the same keys, repeats included, in the same order.
    const QStringList englishKeys = Translator::BuiltIn(Language::English).Keys();
    const QStringList chineseKeys = Translator::BuiltIn(Language::ChineseGB).Keys();
    EXPECT_EQ(englishKeys, chineseKeys);

    QStringList repeated;
    for (qsizetype i = 0; i < englishKeys.size(); ++i) {
        // indexOf returns the first position, so any later occurrence of a key is listed, once for
        // each extra copy. The list must be exactly these two keys, in table order.
        if (englishKeys.indexOf(englishKeys[i]) != i) repeated.append(englishKeys[i]);
    }
    EXPECT_EQ(repeated, QStringList({"SID_EXIT", "SID_NUMBER"}));
}

// FixedChinese holds the Chinese texts these tests require exactly as written.
TEST(ChineseTable, KeepsTheFixedTexts)
{
    const LanguageTable chinese = Translator::BuiltIn(Language::ChineseGB);
    for (const KeyText& k : FixedChinese)
        EXPECT_EQ(chinese.Text(QString::fromUtf8(k.key)).toStdString(), k.text) << k.key;
}

// Every key except those in LatinInChinese must map to a text with at least one Han character. A
// repeated key is looked up by its first occurrence, so only that text is checked.
TEST(ChineseTable, TranslatesEveryOtherCaption)
{
    QSet<QString> latin;
    for (const char* key : LatinInChinese) latin.insert(QString::fromUtf8(key));
    const LanguageTable chinese = Translator::BuiltIn(Language::ChineseGB);
    for (const QString& key : chinese.Keys()) {
        if (latin.contains(key)) continue;
        EXPECT_TRUE(HasHanCharacter(chinese.Text(key))) << key.toStdString() << ": "
                                                        << chinese.Text(key).toStdString();
    }
}

// Blanks that place a caption (the band table heading, dialog labels) carry over.
TEST(ChineseTable, KeepsLeadingBlanksOfTheEnglishText)
{
    const LanguageTable english = Translator::BuiltIn(Language::English);
    const LanguageTable chinese = Translator::BuiltIn(Language::ChineseGB);
    // Only U+0020 counts as a blank, not tabs or full-width spaces. For example, " Input ID
    // Number" gives 1 and "    Name" gives 4, and the Chinese text of the same key must start with
    // the same count.
    const auto leadingBlanks = [](const QString& s) {
        qsizetype n = 0;
        while (n < s.size() && s[n] == u' ') ++n;
        return n;
    };
    for (const QString& key : english.Keys()) {
        EXPECT_EQ(leadingBlanks(chinese.Text(key)), leadingBlanks(english.Text(key))) << key.toStdString();
    }
}
