#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace kt58 {

// A canvas font: a face name, a height in pixels (negative: character height without
// internal leading, as the controls' settings give it; positive: cell height), a colour and
// a style. Sizes in points convert at 96 pixels per inch.
//
// The pages draw from font files the program pins, so text metrics, and with them every page
// layout, are the same on every machine: the controls' text in Wine's Tahoma (crisp at 8 points
// without anti-aliasing, and the metrics the layouts were measured in), the large "BYPASS"
// overlay in Liberation Serif, and the few other texts in Liberation Sans and Liberation Mono.
// A face setting picks among them ("Tahoma" or "MS Sans Serif", "Times New Roman", "Arial",
// "Courier New"); any other face draws in Tahoma. Text is never anti-aliased.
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

    // The Qt font that draws this one: pinned family, pixel size, no anti-aliasing, no hinting.
    QFont ToQFont() const;

    friend bool operator==(const PixelFont&, const PixelFont&) = default;

    // The pinned family that draws face (after the pinned files are loaded).
    static QString StandInFamily(const QString& face);
    // Loads the pinned font files once; true when every pinned family is available.
    static bool LoadStandIns();
};

}  // namespace kt58
