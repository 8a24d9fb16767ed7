/*
 * Checks that a ColourButton paints its face in the colour it was given, for a tinted, a grey and
 * a white colour, by grabbing the widget and reading pixels inside the bevel.
 */
#include "platform/ColourButton.h"

#include "WidgetTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

using kt58::ColourButton;

namespace {

TEST(ColourButton, FaceShowsItsColourInAnyStyle)
{
    kt58::test::WidgetApp();
    ColourButton button;
    button.setText("BYPASS");
    button.resize(79, 21);
    for (const QColor colour : {QColor(0xFF, 0x80, 0x80), QColor(Qt::lightGray), QColor(Qt::white)}) {
        button.setFaceColour(colour);
        EXPECT_EQ(button.faceColour(), colour);
        const QImage face = button.grab().toImage();
        // Inside the bevel, away from the caption.
        EXPECT_EQ(face.pixelColor(4, 4), colour) << colour.name().toStdString();
        // (74, 16) mirrors (4, 4) on the 79 by 21 face: 5 pixels in from the right and from the
        // bottom edges.
        EXPECT_EQ(face.pixelColor(74, 16), colour) << colour.name().toStdString();
    }
}

}  // namespace
