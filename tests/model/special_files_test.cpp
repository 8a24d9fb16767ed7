// Files named like presets or units that are not regular files are refused at once: an open or
// read of a FIFO would otherwise wait for a writer that never comes.
#include "model/PresetFile.h"
#include "model/UnitFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace kt58;

namespace {

struct Reader {
    const char* name;
    const char* fileName;
    std::function<bool(const QString&, FileError*)> read;  // true: a file was accepted
};

const Reader Readers[] = {
    {"preset file", "x.prs", [](const QString& p, FileError* e) { return PresetFile::Read(p, e).has_value(); }},
    {"unit file", "x.unt", [](const QString& p, FileError* e) { return UnitFile::Read(p, e).has_value(); }},
};

}  // namespace

TEST(SpecialFiles, AFifoOrAFolderIsRefusedAtOnce)
{
    for (const Reader& reader : Readers) {
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(reader.name) + (fifo ? " as a FIFO" : " as a folder"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(reader.fileName));
            const QByteArray native = QFile::encodeName(path);
            ASSERT_EQ(fifo ? ::mkfifo(native.constData(), 0600) : ::mkdir(native.constData(), 0700), 0);

            FileError error = FileError::None;
            auto result = std::async(std::launch::async, [&] { return reader.read(path, &error); });
            if (result.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
                // Give the blocked reader a writer so the test can end, then fail.
                const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
                result.wait();
                ADD_FAILURE() << "the reader waited on the file";
                continue;
            }
            EXPECT_FALSE(result.get());
            EXPECT_EQ(error, FileError::CannotOpen);
        }
    }
}
