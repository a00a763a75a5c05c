// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/Pixels.h"

#include "support/AsciiMaze.h"
#include "toolkit/Canvas.h"
#include "view/Geometry.h"
#include "view/MazeDrawing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using px::Black;
using px::Blue;
using px::Red;
using px::White;

// The size that Image1 has in the window; the largest maze, 20 x 20, just fits into it.
const QSize Surface(651, 641);
// The window's outer size, passed as the area to clear. It is larger than the surface, so the
// whole surface gets cleared.
const int WindowWidth = 883;
const int WindowHeight = 683;

// Walls everywhere but in a few corridors; the monster is set by each test.
const std::vector<std::string> Five({
    "+--+--+--+--+--+",
    "|  |     |     |",
    "+  +  +--+  +--+",
    "|     |        |",
    "+--+  +  +--+  +",
    "|  |     |     |",
    "+  +--+--+  +  +",
    "|              |",
    "+  +--+  +--+--+",
    "|     |        |",
    "+--+--+--+--+--+",
});

// The N x N area with a closed border and, inside, a wall wherever (x + 2y) % 3 == 0,
// both copies set as a build sets them.
TBludisko patterned(int n)
{
    TBludisko g;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            TBunka& c = g(x, y);
            // Neighbours must agree on the wall between them: the right wall of (x, y) uses the
            // left-wall formula with x + 1, and the bottom wall the top-wall formula with y + 1.
            // For example (1, 2) has a right wall and (2, 2) a left one, since 2 + 2 * 2 = 6 is
            // divisible by 3.
            c.steny[Vlavo] = x == 1 || (x + 2 * y) % 3 == 0;
            c.steny[Hore] = y == 1 || (2 * x + y) % 3 == 0;
            c.steny[Vpravo] = x == n || (x + 1 + 2 * y) % 3 == 0;
            c.steny[Dole] = y == n || (2 * x + y + 1) % 3 == 0;
        }
    return g;
}

// Tells whether an offset along a side lies in its opening. Of the 29 pixels, 5 to 23 are the
// opening's 19, which leaves 5 at each end, so the corners stay black even without walls.
bool inGap(int offset)
{
    return offset >= 5 && offset <= 23;
}

// Pixel (dx, dy) of a cell's 30 x 30 square, straight from the geometry: the
// 29 x 29 black outline less the 19-pixel opening of every side without a wall,
// white inside and on the separator column and row.
QColor cellPixel(const TBunka& c, int dx, int dy)
{
    // The separators come first: they are white whatever the walls are, even in line with a black
    // side.
    if (dx == 29 || dy == 29)
        return White;
    const bool left = dx == 0 && !(inGap(dy) && !c.steny[Vlavo]);
    const bool right = dx == 28 && !(inGap(dy) && !c.steny[Vpravo]);
    const bool top = dy == 0 && !(inGap(dx) && !c.steny[Hore]);
    const bool bottom = dy == 28 && !(inGap(dx) && !c.steny[Dole]);
    return left || right || top || bottom ? Black : White;
}

// The whole surface as the walls of the N x N area give it, with no discs.
QColor mazePixel(const TBludisko& g, int n, int x, int y)
{
    // Integer division finds the cell and the remainder the place in it: column 178 is cell 5,
    // offset 28, its right side.
    const int cx = x / 30, cy = y / 30;
    // Cells count from 1, so the first 30 rows and columns belong to none. Returning here also
    // keeps g() from being asked for a cell outside the area.
    if (cx < 1 || cy < 1 || cx > n || cy > n)
        return White;
    return cellPixel(g(cx, cy), x % 30, y % 30);
}

// Draws on a new canvas, so nothing from an earlier drawing can affect the picture. The image is
// returned by value and outlives the local canvas.
QImage drawn(const TBludisko& g, int n)
{
    Canvas canvas(Surface);
    vykresliBludisko(canvas, g, n, WindowWidth, WindowHeight);
    return canvas.image();
}

// The cell's full 30 x 30 square, including the white separator column and row that are not part
// of its outline.
QRect square(int x, int y)
{
    return QRect(30 * x, 30 * y, 30, 30);
}

// ---- the maze's extent and its cells ---------------------------------------

struct Extent {
    int n;
    // The last black column and row, 30 * n + 28: for n = 5 that is 178.
    int lastPixel;
};

// GoogleTest finds this by the type's namespace and prints the text instead of the raw bytes of
// the struct; the same holds for the other PrintTo functions here.
void PrintTo(const Extent& e, std::ostream* os)
{
    *os << "N = " << e.n;
}

class MazeExtent : public ::testing::TestWithParam<Extent> {};

// Checks the extent first, then each pixel against mazePixel(), and last the border by plain
// arithmetic, so that an error in the cell model cannot hide a wrong border.
TEST_P(MazeExtent, CellsSpanFrom30ToTheLastOutlineAndTheRestIsWhite)
{
    const int n = GetParam().n;
    const TBludisko g = patterned(n);
    const QImage img = drawn(g, n);
    const int last = GetParam().lastPixel;
    // A QRect made from two points includes both, so last is itself a drawn column and row.
    EXPECT_EQ(px::box(img, [](QColor p) { return p != White; }), QRect(QPoint(30, 30), QPoint(last, last)));
    EXPECT_EQ(px::differences(img, [&](int x, int y) { return mazePixel(g, n, x, y); }), "") << obrazok(g, n);
    // The border is the outline of the border cells, broken only by the separators.
    for (int p = 30; p <= last; ++p) {
        // patterned() closes the border, so it has no openings and only the separators, at
        // remainder 29, interrupt it.
        const QColor want = p % 30 == 29 ? White : Black;
        ASSERT_EQ(img.pixelColor(30, p), want) << "left border at row " << p;
        ASSERT_EQ(img.pixelColor(last, p), want) << "right border at row " << p;
        ASSERT_EQ(img.pixelColor(p, 30), want) << "top border at column " << p;
        ASSERT_EQ(img.pixelColor(p, last), want) << "bottom border at column " << p;
    }
}

// The suffix becomes part of the test's name, which may hold only letters, digits and underscores,
// hence "N5" and not "N = 5".
INSTANTIATE_TEST_SUITE_P(Sizes, MazeExtent, ::testing::Values(Extent{5, 178}, Extent{12, 388}, Extent{20, 628}),
                         [](const auto& info) { return "N" + std::to_string(info.param.n); });

TEST(MazeDrawing, TheLargestMazeLeaves22WhiteColumnsAnd12WhiteRows)
{
    // The outline ends at 628, which leaves columns 629 to 650 and rows 629 to 640 of the surface.
    const QImage img = drawn(patterned(20), 20);
    EXPECT_EQ(px::count(img, QRect(629, 0, 22, 641), White), 22 * 641);
    EXPECT_EQ(px::count(img, QRect(0, 629, 651, 12), White), 651 * 12);
    EXPECT_EQ(img.pixelColor(628, 628), Black);
}

TEST(MazeDrawing, EveryCellOfAPictureMazeIsItsOutlineWithItsOpenings)
{
    TBludisko g;
    zObrazka(g, Five);
    EXPECT_EQ(px::differences(drawn(g, 5), [&](int x, int y) { return mazePixel(g, 5, x, y); }), "") << obrazok(g, 5);
}

TEST(MazeDrawing, AClosedCellIsAWhole29By29Outline)
{
    TBludisko g;
    g(2, 2).steny = {true, true, true, true};
    const QImage img = drawn(g, 5);
    const QRect outline(60, 60, 29, 29);
    // Four sides of 29 pixels share their corners: 4 * 29 - 4 = 4 * 28 = 112.
    EXPECT_EQ(px::count(img, outline, Black), 4 * 28) << px::picture(img, square(2, 2));
    EXPECT_EQ(px::count(img, outline.adjusted(1, 1, -1, -1), White), 27 * 27);
    EXPECT_EQ(px::count(img, QRect(89, 60, 1, 30), White), 30) << "separator column";
    EXPECT_EQ(px::count(img, QRect(60, 89, 30, 1), White), 30) << "separator row";
}

TEST(MazeDrawing, AnOpenCellKeepsOnlyItsFourCornerLs)
{
    TBludisko g;  // no walls anywhere
    const QImage img = drawn(g, 5);
    const std::string pic = px::picture(img, square(3, 3));
    // Each corner keeps 5 pixels along both sides and shares one: 5 + 5 - 1 = 9. Equally, the
    // closed outline's 112 less four openings of 19 gives 36.
    EXPECT_EQ(px::count(img, square(3, 3), Black), 4 * 9) << pic;
    for (int o = 0; o <= 28; ++o) {
        const QColor want = inGap(o) ? White : Black;
        ASSERT_EQ(img.pixelColor(90 + o, 90), want) << "top side at offset " << o << "\n" << pic;
        ASSERT_EQ(img.pixelColor(90 + o, 118), want) << "bottom side at offset " << o << "\n" << pic;
        ASSERT_EQ(img.pixelColor(90, 90 + o), want) << "left side at offset " << o << "\n" << pic;
        ASSERT_EQ(img.pixelColor(118, 90 + o), want) << "right side at offset " << o << "\n" << pic;
    }
}

TEST(MazeDrawing, AnOpeningOnOneSideOnlyLeavesTheNeighboursLineWhole)
{
    TBludisko g;
    zObrazka(g, Five);
    // Breaks the usual agreement of the two copies on purpose. Each cell draws its sides from its
    // own walls, so the opening may show on one side of the separator only.
    g(1, 1).steny[Vpravo] = false;  // (2, 1) still has its left wall
    g(2, 3).steny[Dole] = false;    // (2, 4) still has its top wall
    const QImage img = drawn(g, 5);
    for (int o = 0; o <= 28; ++o) {
        const QColor gap = inGap(o) ? White : Black;
        ASSERT_EQ(img.pixelColor(58, 30 + o), gap) << "right side of (1, 1) at " << o;
        ASSERT_EQ(img.pixelColor(60, 30 + o), Black) << "left side of (2, 1) at " << o;
        ASSERT_EQ(img.pixelColor(60 + o, 118), gap) << "bottom side of (2, 3) at " << o;
        ASSERT_EQ(img.pixelColor(60 + o, 120), Black) << "top side of (2, 4) at " << o;
    }
}

// ---- the monster ---------------------------------------------------------

TEST(MazeDrawing, TheMonsterIsA24PixelRedDiscInsideItsOutline)
{
    TBludisko g;
    zObrazka(g, Five);
    g(3, 2).cislo = Netvor;
    // Closes the monster's cell and its left neighbour, so that the outline count below does not
    // depend on the picture's openings.
    g(2, 2).steny = {true, true, true, true};
    g(3, 2).steny = {true, true, true, true};
    const QImage img = drawn(g, 5);
    const std::string pic = px::picture(img, square(3, 2));
    // The cell starts at (90, 60) and the disc 2 pixels further in; 92 to 115 and 62 to 85 are 24
    // pixels each.
    EXPECT_EQ(px::box(img, Red), QRect(QPoint(92, 62), QPoint(115, 85))) << pic;
    EXPECT_EQ(img.pixelColor(104, 74), Red) << pic;
    // With only these three colours present, the disc's edge cannot have been smoothed into mixed
    // shades.
    EXPECT_TRUE(px::only(img, img.rect(), {Black, White, Red}));
    // Not touching the outline: the ring just inside it stays white, the outline black.
    EXPECT_EQ(px::count(img, QRect(90, 60, 29, 29), Black), 4 * 28) << pic;
    // Offsets 1 and 27 are the pixels next to the outline; the disc covers 2 to 25 at most.
    for (int o = 1; o <= 27; ++o) {
        for (const QPoint p : {QPoint(91, 60 + o), QPoint(117, 60 + o), QPoint(90 + o, 61), QPoint(90 + o, 87)})
            ASSERT_EQ(img.pixelColor(p), White) << p.x() << "," << p.y() << "\n" << pic;
    }
    // Outside the disc's square, the maze as the walls give it.
    EXPECT_EQ(px::differences(img,
                              [&](int x, int y) {
                                  // Inside the disc's square a pixel is compared with itself and
                                  // so always matches. The disc's exact shape is not tested here.
                                  return QRect(92, 62, 24, 24).contains(x, y) ? img.pixelColor(x, y)
                                                                              : mazePixel(g, 5, x, y);
                              }),
              "");
}

// Marks are cleared only within the area of a build, so a mark from a larger
// earlier build shows as a second disc once N grows again.
TEST(MazeDrawing, EveryMonsterMarkOfTheAreaGetsADisc)
{
    TBludisko g;
    g(2, 2).cislo = Netvor;
    g(7, 7).cislo = Netvor;  // left by a build of a larger area
    g(4, 4).cislo = 3;       // a path mark draws nothing
    struct Case {
        int n;
        bool second;
    };
    // With n = 5 the mark at (7, 7) lies outside the area and must not be drawn; with n = 8 it
    // lies inside and is.
    for (const Case c : {Case{5, false}, Case{8, true}}) {
        SCOPED_TRACE(c.n);
        const QImage img = drawn(g, c.n);
        // copy() moves the origin to the cell's corner, so the disc's place is given relative to
        // the cell.
        EXPECT_EQ(px::box(img.copy(square(2, 2)), Red), QRect(2, 2, 24, 24));
        EXPECT_EQ(px::count(img, square(7, 7), Red) > 0, c.second);
        // The two squares account for all the red there is, which also proves that the path mark
        // at (4, 4) drew no disc.
        EXPECT_EQ(px::count(img, Red), px::count(img, square(2, 2), Red) + px::count(img, square(7, 7), Red));
    }
}

// The walls come from the cell passed in, the monster from the grid itself.
TEST(VykresliBunku, TakesTheWallsFromTheCellAndTheMonsterFromTheGrid)
{
    // The monster's mark is put either in the grid or in the passed cell, never in both, to show
    // which of them the drawing reads.
    struct Case {
        const char* name;
        std::int32_t inGrid, passed;
        bool disc;
    };
    for (const Case c :
         {Case{"monsterInTheGrid", Netvor, Volna, true}, Case{"monsterOnlyInTheCopy", Volna, Netvor, false}}) {
        SCOPED_TRACE(c.name);
        TBludisko g;
        g(2, 3).steny = {true, true, true, true};
        g(2, 3).cislo = c.inGrid;
        TBunka cell;
        // Differs from the closed cell in the grid, so drawing the grid's walls would show as
        // missing openings.
        cell.steny = {false, true, true, false};  // left and bottom open
        cell.cislo = c.passed;
        Canvas canvas(Surface);
        VykresliBunku(canvas, g, 2, 3, cell);
        const QImage& img = canvas.image();
        EXPECT_EQ(px::differences(img.copy(square(2, 3)),
                                  [&](int x, int y) {
                                      // Coordinates here are relative to the copied square, so
                                      // reading from the full image adds the cell's corner, (60,
                                      // 90).
                                      if (c.disc && QRect(2, 2, 24, 24).contains(x, y))
                                          return img.pixelColor(60 + x, 90 + y);
                                      return cellPixel(cell, x, y);
                                  }),
                  "");
        EXPECT_EQ(px::count(img, Red) > 0, c.disc);
    }
}

// ---- repeated drawing and the canvas state --------------------------------

TEST(MazeDrawing, TheSameGridGivesTheSamePictureWhateverWasDrawnBefore)
{
    TBludisko g;
    zObrazka(g, Five);
    g(5, 5).cislo = Netvor;
    const QImage fresh = drawn(g, 5);

    // Something drawn earlier on the same canvas. The lambdas capture nothing, which is what lets
    // them convert to a plain function pointer.
    struct Before {
        const char* name;
        void (*run)(Canvas&, const TBludisko&);
    };
    const Before cases[] = {
        {"theSameDrawing",
         [](Canvas& c, const TBludisko& grid) { vykresliBludisko(c, grid, 5, WindowWidth, WindowHeight); }},
        {"aPathSearchAtWidth5",
         [](Canvas& c, const TBludisko& grid) {
             vykresliBludisko(c, grid, 5, WindowWidth, WindowHeight);
             c.setPenColor(Blue);
             c.setPenWidth(5);
             // Cell centres: (45, 45) is the middle of cell (1, 1), and the line runs through (2,
             // 1) to (2, 2).
             c.moveTo(45, 45);
             c.lineTo(75, 45);
             c.lineTo(75, 75);
         }},
        {"aNumberedSearch",
         [](Canvas& c, const TBludisko& grid) {
             vykresliBludisko(c, grid, 5, WindowWidth, WindowHeight);
             c.setPenColor(Blue);
             c.setBrushColor(Blue);
             c.fillRect(35, 35, 52, 52);
             c.setFontColor(White);
             c.textOut(37, 37, QStringLiteral("100"));
         }},
        {"aLargerMaze",
         [](Canvas& c, const TBludisko&) { vykresliBludisko(c, patterned(20), 20, WindowWidth, WindowHeight); }},
    };
    for (const Before& b : cases) {
        SCOPED_TRACE(b.name);
        Canvas canvas(Surface);
        b.run(canvas, g);
        vykresliBludisko(canvas, g, 5, WindowWidth, WindowHeight);
        // The path case leaves the width at 5; without a reset the outlines would come out too
        // thick.
        EXPECT_EQ(canvas.penWidth(), 1);
        EXPECT_EQ(px::differences(canvas.image(), [&](int x, int y) { return fresh.pixelColor(x, y); }), "");
    }
}

// A maze and a monster's cell, with the pen colour and position that the canvas must have after
// the drawing.
struct StateCase {
    const char* name;
    std::vector<std::string> picture;
    std::pair<int, int> monster;
    QColor pen;
    QPoint position;
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class StateAfterDrawing : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateAfterDrawing, IsWidth1WhiteBrushAndThePenAndPositionOfTheLastCell)
{
    const StateCase& c = GetParam();
    TBludisko g;
    zObrazka(g, c.picture);
    g(c.monster.first, c.monster.second).cislo = Netvor;
    Canvas canvas(Surface);
    // Starting values that differ from the expected ones, so that a setting the drawing fails to
    // touch is noticed. Only the font colour is meant to keep its value.
    canvas.setPenWidth(5);
    canvas.setBrushColor(Blue);
    canvas.setFontColor(Blue);
    canvas.moveTo(1, 1);
    vykresliBludisko(canvas, g, 5, WindowWidth, WindowHeight);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), White);
    EXPECT_EQ(canvas.penColor(), c.pen);
    EXPECT_EQ(canvas.position(), c.position);
    EXPECT_EQ(canvas.fontColor(), Blue) << "the drawing never sets the font colour";
}

// Open, the bottom border too.
const std::vector<std::string> Open({
    "+--+--+--+--+--+",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
});

// Open inside its border but for (5, 5), closed: the last opening drawn is
// the top one of (5, 4).
const std::vector<std::string> LastClosed = sStenou(sStenou(otvorene(5), 5, 5, Hore), 5, 5, Vlavo);

// The position is where the last opening's line ended, one past its last white pixel at offset 23.
// When (5, 5) is closed, that is the top opening of (5, 4), at row 30 * 4 = 120. A closed last
// cell still leaves the pen white. A monster there turns it red without moving the position.
INSTANTIATE_TEST_SUITE_P(Cases, StateAfterDrawing,
                         ::testing::Values(
                             // (5, 5) open at the bottom: its bottom opening ends at (30*5 + 24, 30*5 + 28).
                             StateCase{"monsterElsewhere", Open, {2, 3}, White, {174, 178}},
                             StateCase{"monsterOnTheLastCell", Open, {5, 5}, Red, {174, 178}},
                             StateCase{"lastCellClosed", LastClosed, {1, 1}, White, {174, 120}},
                             StateCase{"lastCellClosedWithTheMonster", LastClosed, {5, 5}, Red, {174, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the clear ------------------------------------------------------------

struct ClearCase {
    const char* name;
    // The area passed to be cleared, in pixels from the surface's top-left corner.
    int width, height;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClearArea : public ::testing::TestWithParam<ClearCase> {};

// Draws a small maze over a large one and expects the new picture inside the cleared area and the
// untouched old one outside it.
TEST_P(ClearArea, CoversTheGivenWidthAndHeightAndLeavesOldDrawingBeyond)
{
    const ClearCase& c = GetParam();
    TBludisko small;
    zObrazka(small, Five);
    const TBludisko large = patterned(20);
    const QImage old = drawn(large, 20);
    const QImage fresh = drawn(small, 5);

    Canvas canvas(Surface);
    vykresliBludisko(canvas, large, 20, WindowWidth, WindowHeight);
    vykresliBludisko(canvas, small, 5, c.width, c.height);
    EXPECT_EQ(px::differences(canvas.image(),
                              [&](int x, int y) {
                                  // This holds only while the small maze lies wholly inside the
                                  // cleared area: it ends at 178, and the smallest area is 300 x
                                  // 200.
                                  return x < c.width && y < c.height ? fresh.pixelColor(x, y) : old.pixelColor(x, y);
                              }),
              "");
}

// The first two cases cover the whole surface and leave nothing old. The others stop at column
// 300, row 200 or both, so parts of the large maze remain to the right, below or on both sides.
INSTANTIATE_TEST_SUITE_P(Sizes, ClearArea,
                         ::testing::Values(ClearCase{"window", WindowWidth, WindowHeight},
                                           ClearCase{"surface", 651, 641}, ClearCase{"narrowWindow", 300, 683},
                                           ClearCase{"lowWindow", 883, 200}, ClearCase{"smallWindow", 300, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
