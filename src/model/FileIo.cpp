/*
 * Implements the save-name rule, the all-or-nothing write and the bounded regular-file read; the
 * three functions share no state.
 */
#include "model/FileIo.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt58 {

QString SavePathWithExtension(const QString& chosen, const QString& lowerExtension)
{
    // With no slash, lastIndexOf gives -1, so the folder is empty and the whole path is the name.
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    const QString folder = chosen.left(slash + 1);
    QString name = chosen.mid(slash + 1);
    const QString lower = QLatin1Char('.') + lowerExtension.toLower();
    const QString upper = QLatin1Char('.') + lowerExtension.toUpper();
    const qsizetype atLower = name.indexOf(lower, 0, Qt::CaseSensitive);
    const qsizetype atUpper = name.indexOf(upper, 0, Qt::CaseSensitive);
    qsizetype at = -1;
    // When both spellings are present the earlier one wins; otherwise max keeps whichever was
    // found, or -1. Example: "a.PRS.prs" is cut after ".PRS" at index 1, giving "a.PRS".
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
        // Discards the temporary file, so the file at path is left exactly as it was.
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
    // Opened without blocking and checked on the open descriptor: a FIFO or a device named like
    // a preset file would otherwise hang the open or the read, and a check by name before the
    // open could be raced.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    fileSize = info.st_size;
    // A negative size counts as 0; a cap of 1100 on a 1500-byte file reads 1100 bytes.
    const std::size_t want = std::min<std::size_t>(maxBytes, std::size_t(std::max<std::int64_t>(fileSize, 0)));
    bytes.resize(want);
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, bytes.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended early; any other error also stops the loop, and the short
        // count makes the result false.
        if (n <= 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    return got == want;
}

}  // namespace kt58
