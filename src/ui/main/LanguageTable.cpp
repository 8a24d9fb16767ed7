/*
 * Turns a string table's text into its lines plus a hash from each case-folded key to the line
 * after it. Load reads a file, FromUtf8 decodes and splits it into lines, and the constructor
 * builds the hash. Text, Contains and Keys then answer from those two members.
 */
#include "ui/main/LanguageTable.h"

#include <QFile>
#include <QStringDecoder>

#include <utility>

namespace kt58 {

LanguageTable::LanguageTable(QStringList tableLines) : lines(std::move(tableLines))
{
    // Stopping at i + 1 < size means a key on the last line is never indexed. The contains check
    // keeps the first occurrence of a repeated key.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!IsKeyLine(lines[i])) continue;
        const QString key = lines[i].toCaseFolded();
        if (!textLineOfKey.contains(key)) textLineOfKey.insert(key, i + 1);
    }
}

std::optional<LanguageTable> LanguageTable::FromUtf8(QByteArrayView bytes)
{
    QStringDecoder decode(QStringConverter::Utf8);
    const QString text = decode(bytes);
    // Any decoding error rejects the whole table, not just the bad line.
    if (decode.hasError()) return std::nullopt;

    QStringList split = text.split(u'\n');
    for (QString& line : split) {
        // Only a CR at the end of a line is dropped; a CR elsewhere in a line stays.
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return LanguageTable(std::move(split));
}

std::optional<LanguageTable> LanguageTable::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return FromUtf8(file.readAll());
}

QString LanguageTable::Text(QStringView key) const
{
    const auto found = textLineOfKey.constFind(key.toString().toCaseFolded());
    if (found != textLineOfKey.cend()) return lines[*found];
    // On an empty table the fallback is an empty string.
    return lines.isEmpty() ? QString() : lines.first();
}

bool LanguageTable::Contains(QStringView key) const
{
    return textLineOfKey.contains(key.toString().toCaseFolded());
}

QStringList LanguageTable::Keys() const
{
    QStringList keys;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (IsKeyLine(lines[i])) keys.append(lines[i]);
    }
    return keys;
}

bool LanguageTable::IsKeyLine(const QString& line)
{
    // The prefix test ignores case, so "sid_x" is a key line too.
    return line.startsWith(u"SID_", Qt::CaseInsensitive);
}

}  // namespace kt58
