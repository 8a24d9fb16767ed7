/*
 * Turns a PixelFont into a QFont drawn from pinned font files. The face name maps through a fixed
 * table to a family, and the height becomes a pixel size. Anti-aliasing, hinting, kerning and font
 * merging are all switched off. ToQFont loads the files on first use, once per process, so the
 * family is in Qt's font database before it is asked for.
 */
#include "platform/PixelFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

// Debian packages fonts-wine (LGPL) and fonts-liberation2 (OFL), installed by scripts/setup.
struct StandIn {
    const char* face;
    const char* family;
    const char* file;
};

// Keys are trimmed, lower-case face names, and two faces may share one file.
constexpr StandIn StandIns[] = {
    {"tahoma", "Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    {"ms sans serif", "Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    {"times new roman", "Liberation Serif", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"},
    {"arial", "Liberation Sans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
    {"courier new", "Liberation Mono", "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"},
};

// Bold files are loaded together with the table's files, but they don't count toward LoadStandIns'
// result.
constexpr const char* ExtraFiles[] = {
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(number) * numerator / denominator));
}

}  // namespace

int PixelFont::Size() const
{
    // Example: height -11 gives -lround(-11*72/96) = -lround(-8.25) = 8 points.
    return -MulDiv(height, 72, PixelsPerInch);
}

void PixelFont::SetSize(int points)
{
    // Example: 8 points gives -lround(8*96/72) = -lround(10.67) = -11 pixels, the character-height
    // form.
    height = -MulDiv(points, PixelsPerInch, 72);
}

QFont PixelFont::ToQFont() const
{
    LoadStandIns();
    // A positive (cell) height is taken as the character height: close enough for the few
    // callers that use it, and it keeps the size independent of the face's leading.
    int pixels = height == 0 ? DefaultHeightPixels : std::abs(height);
    // Keeps the pixel size between 1 and MaxPixelSize whatever height the settings carry.
    pixels = std::clamp(pixels, 1, MaxPixelSize);
    QFont font(StandInFamily(name));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // NoFontMerging stops glyphs missing from the pinned family from being drawn in some other
    // installed face, which would change the metrics.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

QString PixelFont::StandInFamily(const QString& face)
{
    const QString key = face.trimmed().toLower();
    for (const StandIn& s : StandIns) {
        if (key == QLatin1String(s.face)) return QString::fromLatin1(s.family);
    }
    return QStringLiteral("Tahoma");
}

bool PixelFont::LoadStandIns()
{
    // A function-local static runs the loader once, on the first call. The language makes its
    // initialisation thread-safe.
    static const bool loaded = [] {
        bool all = true;
        QStringList done;
        for (const StandIn& s : StandIns) {
            const QString file = QString::fromLatin1(s.file);
            // Skips a file already added for an earlier face.
            if (done.contains(file)) continue;
            done.append(file);
            // The call comes before && all, so every file is still tried after one fails. The
            // result is false if any pinned file failed.
            all = QFontDatabase::addApplicationFont(file) >= 0 && all;
        }
        for (const char* file : ExtraFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return all;
    }();
    return loaded;
}

}  // namespace kt58
