#pragma once

#include "WidgetTestApp.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <optional>

namespace kt58::test {

// What a picture tool does first: its application, and the folder named by its one argument,
// made if need be; none, after saying why on stderr, when there is no usable folder.
inline std::optional<QString> PictureFolder(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argc > 0 ? argv[0] : "picture-tool");
        return std::nullopt;
    }
    WidgetApp();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return std::nullopt;
    }
    return folder;
}

}  // namespace kt58::test
