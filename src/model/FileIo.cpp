#include "model/FileIo.h"

#include <QFile>
#include <QSaveFile>

namespace kt58 {

QString SavePathWithExtension(const QString& chosen, const QString& lowerExtension)
{
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    const QString folder = chosen.left(slash + 1);
    QString name = chosen.mid(slash + 1);
    const QString lower = QLatin1Char('.') + lowerExtension.toLower();
    const QString upper = QLatin1Char('.') + lowerExtension.toUpper();
    const qsizetype atLower = name.indexOf(lower, 0, Qt::CaseSensitive);
    const qsizetype atUpper = name.indexOf(upper, 0, Qt::CaseSensitive);
    qsizetype at = -1;
    if (atLower >= 0 && atUpper >= 0) at = std::min(atLower, atUpper);
    else at = std::max(atLower, atUpper);
    if (at >= 0) name.truncate(at + lower.size());
    else name += lower;
    return folder + name;
}

bool WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    const qint64 written = file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    if (written != qint64(bytes.size())) {
        if (errorText) *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    return true;
}

bool ReadFilePrefix(const QString& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                    std::int64_t& fileSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    fileSize = file.size();
    const std::size_t want = std::min<std::size_t>(maxBytes, std::size_t(std::max<std::int64_t>(fileSize, 0)));
    bytes.resize(want);
    std::size_t got = 0;
    while (got < want) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data() + got), qint64(want - got));
        if (n <= 0) return false;
        got += std::size_t(n);
    }
    return true;
}

}  // namespace kt58
