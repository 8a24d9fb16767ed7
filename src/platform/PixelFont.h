#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace kt58 {

// A canvas font: a face name, a height in pixels (negative: character height without
// internal leading, as the controls' settings give it; positive: cell height), a colour and
// a style. Sizes in points convert at 96 pixels per inch.
//
// Faces are drawn with free stand-ins loaded from pinned font files, so text metrics are the
// same on every machine: "Tahoma" (and "MS Sans Serif") with Wine's metric-compatible
// Tahoma, "Times New Roman" with Liberation Serif, "Arial" with Liberation Sans, "Courier New"
// with Liberation Mono; any other face falls back to the Tahoma stand-in. Text is never
// anti-aliased.
class PixelFont {
public:
    static constexpr int PixelsPerInch = 96;
    static constexpr int DefaultHeightPixels = 16;  // what a height of 0 selects
    static constexpr int MaxPixelSize = 1000;

    QString name = QStringLiteral("Tahoma");
    int height = -11;  // 8 points
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;

    int Size() const;
    void SetSize(int points);

    // The Qt font that draws this one: stand-in family, pixel size, no anti-aliasing, no hinting.
    QFont ToQFont() const;

    friend bool operator==(const PixelFont&, const PixelFont&) = default;

    // The family that stands in for face (after the pinned files are loaded).
    static QString StandInFamily(const QString& face);
    // Loads the pinned font files once; true when every stand-in is available.
    static bool LoadStandIns();
};

}  // namespace kt58
