#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kt58 {

// One string table: a key line beginning "SID_" followed by the line of text shown for it,
// with "//" comment lines between groups. A key matches a key line as a whole line, ignoring
// letter case, and the first occurrence wins (both tables carry a few keys twice; the later
// ones are never shown). A key the table lacks yields the table's first line, so a missing
// entry is visible on screen rather than an empty caption.
//
// Only key lines can match: a text or comment line, or a key on the table's last line with no
// text after it, never turns into a lookup result.
class LanguageTable {
public:
    LanguageTable() = default;
    explicit LanguageTable(QStringList lines);

    // UTF-8 text. A leading byte-order mark is skipped and a CR before each LF dropped; leading
    // and trailing blanks of a line are kept, they are part of some captions. Invalid UTF-8
    // gives nothing.
    static std::optional<LanguageTable> FromUtf8(QByteArrayView bytes);
    static std::optional<LanguageTable> Load(const QString& path);

    QString Text(QStringView key) const;
    bool Contains(QStringView key) const;

    // The key lines in table order, repeats included.
    QStringList Keys() const;
    const QStringList& Lines() const { return lines; }

private:
    static bool IsKeyLine(const QString& line);

    QStringList lines;
    QHash<QString, qsizetype> textLineOfKey;  // case-folded key -> line of its first text
};

}  // namespace kt58
