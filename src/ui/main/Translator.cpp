/*
 * Holds the English and simplified Chinese string tables and answers each lookup from the table of
 * the language currently selected. The default constructor loads both tables from the program's Qt
 * resources.
 */
#include "ui/main/Translator.h"

#include <QtGlobal>

#include <utility>

// Q_INIT_RESOURCE must be used outside any namespace. The tables live in this static library,
// so its resources are registered explicitly before first use.
static void RegisterLanguageResources()
{
    Q_INIT_RESOURCE(language);
}

namespace kt58 {

Translator::Translator() : Translator(BuiltIn(Language::English), BuiltIn(Language::ChineseGB)) {}

Translator::Translator(LanguageTable englishTable, LanguageTable simplifiedChineseTable)
    : english(std::move(englishTable)), simplifiedChinese(std::move(simplifiedChineseTable))
{
}

QString Translator::Translate(QStringView key) const
{
    return Table(current).Text(key);
}

bool Translator::Select(Language language)
{
    if (language == current) return false;
    current = language;
    return true;
}

const LanguageTable& Translator::Table(Language language) const
{
    // Only ChineseGB reads the Chinese table; every other value reads the English one.
    return language == Language::ChineseGB ? simplifiedChinese : english;
}

QString Translator::Name(Language language)
{
    return language == Language::ChineseGB ? QStringLiteral("ChineseGB") : QStringLiteral("English");
}

std::optional<Translator::Language> Translator::ForMenuTag(int tag)
{
    switch (tag) {
    case 0: return Language::ChineseGB;
    case 2: return Language::English;
    default: return std::nullopt;
    }
}

LanguageTable Translator::BuiltIn(Language language)
{
    // The function-local static registers the resources exactly once, on the first BuiltIn call,
    // before any resource path is opened. Later calls skip it.
    static const bool registered = (RegisterLanguageResources(), true);
    Q_UNUSED(registered);
    const QString path = language == Language::ChineseGB ? QStringLiteral(":/lang/chinese_simplified.txt")
                                                         : QStringLiteral(":/lang/english.txt");
    // A table that fails to load is replaced by a default-constructed one, so building a
    // Translator never fails on a missing resource.
    return LanguageTable::Load(path).value_or(LanguageTable());
}

}  // namespace kt58
