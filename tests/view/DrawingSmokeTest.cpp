/*
 * Draws a 5 x 5 maze without walls and checks that a cell's corner stays black while its side is
 * open.
 */
#include "toolkit/Canvas.h"
#include "view/MazeDrawing.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingSmoke, OpenCellKeepsCornersOnly)
{
    TBludisko grid;
    Canvas canvas(QSize(651, 641));
    vykresliBludisko(canvas, grid, 5, 883, 683);
    const QImage& img = canvas.image();
    EXPECT_EQ(img.pixelColor(30, 30), QColor(Qt::black));
    // Row 40 is offset 10 of the cell's left side, within the opening at offsets 5 to 23.
    EXPECT_EQ(img.pixelColor(30, 40), QColor(Qt::white));
}

} // namespace
