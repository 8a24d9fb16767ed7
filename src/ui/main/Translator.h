#pragma once

#include "ui/main/LanguageTable.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kt58 {

// The two string tables of the user interface and the language currently shown. Every caption
// and message is fetched through Translate, so a window re-captioned after Select follows the
// switch. GUI thread only.
class Translator {
public:
    enum class Language { English, ChineseGB };

    // The tables compiled into the program; English is selected.
    Translator();
    Translator(LanguageTable english, LanguageTable simplifiedChinese);

    // The text of a "SID_" key in the current language.
    QString Translate(QStringView key) const;

    Language Current() const { return current; }
    // False when that language was already selected: nothing needs re-captioning.
    bool Select(Language language);

    const LanguageTable& Table(Language language) const;

    // The names the main window keeps for the current language: "English", "ChineseGB".
    static QString Name(Language language);
    // The language menu's items by Tag: 0 Simplified Chinese, 2 English. Tag 1 is the hidden
    // Traditional Chinese item, which selects nothing, as does any other tag.
    static std::optional<Language> ForMenuTag(int tag);
    // The compiled-in table of a language; empty if its resource cannot be read.
    static LanguageTable BuiltIn(Language language);

private:
    LanguageTable english;
    LanguageTable simplifiedChinese;
    Language current = Language::English;
};

}  // namespace kt58
