// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/Pixels.h"

#include "toolkit/Canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using px::Black;
using px::Blue;
using px::Red;
using px::White;

// ---- fill-rectangle -------------------------------------------------------

struct FillCase {
    const char* name;
    // Left and top are included, right and bottom are not: 3, 2, 9, 7 covers columns 3 to 8 and
    // rows 2 to 6. Values may lie off the surface or be in reverse order.
    int l, t, r, b;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the namespace of FillCase.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillRect : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRect, PaintsColumnsLToRMinus1AndRowsTToBMinus1InsideTheSurface)
{
    const FillCase& c = GetParam();
    Canvas canvas(QSize(20, 14));
    canvas.setPenColor(Red);  // the pen takes no part
    canvas.setBrushColor(Blue);
    canvas.fillRect(c.l, c.t, c.r, c.b);
    // The half-open test also covers the degenerate cases: for 9, 7, 3, 2 no x is both at least 9
    // and below 3, so the surface must stay white.
    EXPECT_EQ(px::differences(canvas.image(),
                              [&](int x, int y) { return x >= c.l && x < c.r && y >= c.t && y < c.b ? Blue : White; }),
              "");
}

// The lambda turns each case's name into part of the test's name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rects, FillRect,
                         ::testing::Values(FillCase{"inside", 3, 2, 9, 7}, FillCase{"onePixel", 4, 4, 5, 5},
                                           FillCase{"negativeCorner", -5, -3, 4, 2},
                                           FillCase{"pastRightAndBottom", 15, 10, 40, 30},
                                           FillCase{"largerThanSurface", -10, -10, 883, 683},
                                           FillCase{"wholyOutside", 25, 0, 30, 5}, FillCase{"wholyAbove", 0, -9, 5, -1},
                                           FillCase{"emptyWidth", 5, 2, 5, 9}, FillCase{"inverted", 9, 7, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- rectangle ------------------------------------------------------------

struct BoxCase {
    const char* name;
    // x2 and y2 are exclusive, so the last column of the box is x2 - 1 and the last row y2 - 1.
    // The ellipse tests use the same convention.
    int x1, y1, x2, y2;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class Rectangle : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Rectangle, OutlinesFirstAndLastColumnAndRowWithPenAndFillsInsideWithBrush)
{
    const BoxCase& c = GetParam();
    Canvas canvas(QSize(24, 18));
    canvas.setPenColor(Black);
    canvas.setBrushColor(Red);
    canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(px::differences(canvas.image(),
                              [&](int x, int y) {
                                  if (x < c.x1 || x >= c.x2 || y < c.y1 || y >= c.y2)
                                      return White;
                                  // The edge belongs to the box, not to the surface: with x1 = -4,
                                  // column 0 lies inside and takes the brush, so clipping must not
                                  // draw a new outline there. For 5, 5, 7, 7 all four pixels are
                                  // edge, while 5, 5, 8, 8 leaves one brush pixel at 6, 6.
                                  const bool edge = x == c.x1 || x == c.x2 - 1 || y == c.y1 || y == c.y2 - 1;
                                  return edge ? Black : Red;
                              }),
              "");
}

INSTANTIATE_TEST_SUITE_P(Boxes, Rectangle,
                         ::testing::Values(BoxCase{"cellOutline", 2, 3, 2 + 15, 3 + 11},
                                           BoxCase{"twoByTwo", 5, 5, 7, 7}, BoxCase{"threeByThree", 5, 5, 8, 8},
                                           BoxCase{"partlyOutside", -4, -2, 6, 5},
                                           BoxCase{"pastRightAndBottom", 18, 12, 30, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- ellipse --------------------------------------------------------------

class Ellipse : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Ellipse, IsInscribedInItsBoxSymmetricOutlinedWithPenAndFilledWithBrush)
{
    const BoxCase& c = GetParam();
    Canvas canvas(QSize(40, 36));
    canvas.setPenColor(Black);
    canvas.setBrushColor(Red);
    canvas.ellipse(c.x1, c.y1, c.x2, c.y2);
    const QImage& img = canvas.image();
    const std::string pic = px::picture(img);

    // QRect built from two points includes both of them, hence the - 1. The painted pixels must
    // touch all four sides of the box: 2, 2, 26, 26 gives a 24 x 24 extent.
    EXPECT_EQ(px::box(img, [](QColor p) { return p != White; }), QRect(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1)))
        << pic;
    // Antialiasing would leave blends of the three colours, which this rejects.
    EXPECT_TRUE(px::only(img, img.rect(), {Black, Red, White})) << pic;
    EXPECT_EQ(img.pixelColor((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2), Red) << pic;

    for (int y = c.y1; y < c.y2; ++y)
        for (int x = c.x1; x < c.x2; ++x) {
            const QColor p = img.pixelColor(x, y);
            // Column x mirrors to x1 + x2 - 1 - x, for even and odd widths alike: in the box from
            // 3 to 36, column 3 pairs with 35, the last one. The assertion stops at the first
            // mismatch, so the picture is printed once.
            ASSERT_EQ(p, img.pixelColor(c.x1 + c.x2 - 1 - x, y)) << "left-right mirror at " << x << "," << y << "\n"
                                                                 << pic;
            ASSERT_EQ(p, img.pixelColor(x, c.y1 + c.y2 - 1 - y)) << "top-bottom mirror at " << x << "," << y << "\n"
                                                                 << pic;
            // The brush stays inside the pen's outline: no fill pixel touches the outside.
            if (p == Red) {
                // Only the four side neighbours count; a fill pixel may meet the outside at a
                // corner. The boxes all leave at least one free pixel before the surface's edge,
                // which keeps these lookups inside the image, and a new box should do the same.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    ASSERT_NE(img.pixelColor(x + d.x(), y + d.y()), White) << x << "," << y << "\n" << pic;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Ellipse,
                         ::testing::Values(BoxCase{"monsterDisc", 2, 2, 26, 26}, BoxCase{"wide", 3, 4, 36, 20},
                                           BoxCase{"tall", 5, 1, 16, 34}, BoxCase{"odd", 7, 7, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- move-to and line-to --------------------------------------------------

TEST(MoveTo, SetsThePositionAndPaintsNothing)
{
    Canvas canvas(QSize(12, 10));
    canvas.setPenColor(Blue);
    canvas.setPenWidth(5);
    // A deep copy keeps the earlier pixels for the comparison at the end, whatever happens to the
    // canvas's own image.
    const QImage before = canvas.image().copy();
    canvas.moveTo(6, 4);
    EXPECT_EQ(canvas.position(), QPoint(6, 4));
    // The position is kept as given, not clamped to the 12 x 10 surface.
    canvas.moveTo(-3, 40);
    EXPECT_EQ(canvas.position(), QPoint(-3, 40));
    EXPECT_EQ(canvas.image(), before);
}

struct LineCase {
    const char* name;
    QPoint from, to;
    // Every pixel expected on the surface, listed in full; the end point is left out, and so are
    // pixels beyond the edge.
    std::vector<QPoint> painted;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineTo : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTo, PaintsFromThePositionUpToButNotIncludingTheEndPoint)
{
    const LineCase& c = GetParam();
    Canvas canvas(QSize(14, 12));
    canvas.setPenColor(Blue);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    // The position reaches the end point although that pixel is not painted. A following lineTo
    // then paints it as its own first pixel, so one-pixel lines drawn in a chain have no gap at
    // the joint.
    EXPECT_EQ(canvas.position(), c.to);
    const QRegion want = [&] {
        QRegion r;
        for (const QPoint p : c.painted)
            r += QRect(p, QSize(1, 1));
        return r;
    }();
    EXPECT_EQ(px::differences(canvas.image(), [&](int x, int y) { return want.contains(QPoint(x, y)) ? Blue : White; }),
              "");
}

// Lists n pixels, the first at from and each a step further. The count n is of painted pixels,
// without the end point: 2, 2 to 8, 8 needs 6. It must not be negative, as the cast would turn it
// into a huge size to reserve.
std::vector<QPoint> run(QPoint from, QPoint step, int n)
{
    std::vector<QPoint> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(from + i * step);
    return out;
}

// The clipped cases on the 14 pixel wide surface: from -3 to 5 the line runs over columns -3 to 4,
// of which 0 to 4 show, so 5 pixels; from 10 to 20 only columns 10 to 13 show, so 4.
INSTANTIATE_TEST_SUITE_P(Lines, LineTo,
                         ::testing::Values(LineCase{"right", {2, 5}, {9, 5}, run({2, 5}, {1, 0}, 7)},
                                           LineCase{"left", {9, 5}, {2, 5}, run({9, 5}, {-1, 0}, 7)},
                                           LineCase{"down", {4, 1}, {4, 10}, run({4, 1}, {0, 1}, 9)},
                                           LineCase{"up", {4, 10}, {4, 1}, run({4, 10}, {0, -1}, 9)},
                                           LineCase{"downRight", {2, 2}, {8, 8}, run({2, 2}, {1, 1}, 6)},
                                           LineCase{"upLeft", {8, 8}, {2, 2}, run({8, 8}, {-1, -1}, 6)},
                                           LineCase{"upRight", {2, 8}, {8, 2}, run({2, 8}, {1, -1}, 6)},
                                           LineCase{"downLeft", {8, 2}, {2, 8}, run({8, 2}, {-1, 1}, 6)},
                                           LineCase{"oneStep", {5, 5}, {6, 5}, {{5, 5}}},
                                           LineCase{"fromOutside", {-3, 4}, {5, 4}, run({0, 4}, {1, 0}, 5)},
                                           LineCase{"toOutside", {10, 3}, {20, 3}, run({10, 3}, {1, 0}, 4)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slanted line: one pixel per step along its longer axis, each within half
// a pixel of the ideal line, from the start up to the step before the end.
TEST(LineTo, SlantedLinesStepAlongTheLongerAxisAndStopBeforeTheEnd)
{
    const std::pair<QPoint, QPoint> lines[] = {
        {{1, 1}, {20, 7}}, {{20, 7}, {1, 1}}, {{3, 22}, {9, 2}}, {{9, 2}, {3, 22}}, {{0, 10}, {23, 0}}};
    for (const auto& [from, to] : lines) {
        SCOPED_TRACE(std::to_string(from.x()) + "," + std::to_string(from.y()) + " -> " + std::to_string(to.x()) + "," +
                     std::to_string(to.y()));
        Canvas canvas(QSize(24, 24));
        canvas.setPenColor(Blue);
        canvas.moveTo(from.x(), from.y());
        canvas.lineTo(to.x(), to.y());
        const QImage& img = canvas.image();
        const std::string pic = px::picture(img);
        // Chooses the axis to walk: 1, 1 to 20, 7 spans 19 columns and 6 rows, so it goes by
        // columns; 3, 22 to 9, 2 spans 6 columns and 20 rows, so it goes by rows.
        const bool wide = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
        const int major0 = wide ? from.x() : from.y();
        const int major1 = wide ? to.x() : to.y();
        const int step = major1 > major0 ? 1 : -1;
        int total = 0;
        // Stopping at major1 without visiting it matches the rule that the end is not painted; the
        // step's sign lets the same loop walk lines that run backwards.
        for (int m = major0; m != major1; m += step) {
            const double t = double(m - major0) / (major1 - major0);
            const double ideal = wide ? from.y() + t * (to.y() - from.y()) : from.x() + t * (to.x() - from.x());
            std::vector<int> hits;
            for (int k = 0; k < 24; ++k)
                if ((wide ? img.pixelColor(m, k) : img.pixelColor(k, m)) == Blue)
                    hits.push_back(k);
            // This has to be an assertion that ends the test, since the next check reads hits[0].
            ASSERT_EQ(hits.size(), 1u) << "at " << m << "\n" << pic;
            // Where the ideal lies halfway, either neighbour is accepted: 3, 22 to 9, 2 has x =
            // 4.5 at row 17, so 4 and 5 both pass. The tiny margin absorbs floating-point rounding
            // in that case.
            EXPECT_LE(std::abs(hits[0] - ideal), 0.5 + 1e-9) << "at " << m << "\n" << pic;
            ++total;
        }
        // The loop sees only the steps from start to end, so the count over the whole image is
        // what catches blue pixels before the start or past the end.
        EXPECT_EQ(px::count(img, Blue), total) << pic;
        EXPECT_EQ(img.pixelColor(from), Blue);
        EXPECT_EQ(img.pixelColor(to), White);
    }
}

TEST(LineTo, AZeroLengthLinePaintsNothingAtAnyWidth)
{
    // Wide pens are included because a round or square line cap could leave a dot even when the
    // line has no length.
    for (const int width : {1, 2, 5}) {
        SCOPED_TRACE(width);
        Canvas canvas(QSize(12, 12));
        canvas.setPenColor(Blue);
        canvas.setPenWidth(width);
        canvas.moveTo(6, 6);
        canvas.lineTo(6, 6);
        EXPECT_EQ(px::count(canvas.image(), Blue), 0) << px::picture(canvas.image());
        EXPECT_EQ(canvas.position(), QPoint(6, 6));
    }
}

// Distance of pixel (x, y) from the segment a-b.
double distance(QPoint a, QPoint b, int x, int y)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Projects the pixel onto the line through a and b, as a fraction of the way from a to b. The
    // points must differ, or this divides by zero.
    double t = ((x - a.x()) * dx + (y - a.y()) * dy) / (dx * dx + dy * dy);
    // Beyond an end the distance is taken to that end. For 45, 45 to 75, 45 and pixel 78, 49, t is
    // 1.1, clamped to 1, and the distance is that of 3 across and 4 down, which is 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x() + t * dx), y - (a.y() + t * dy));
}

// Two cell centres, 30 px apart, in each direction a trail can run.
const std::pair<QPoint, QPoint> Segments[] = {
    {{45, 45}, {75, 45}}, {{75, 45}, {45, 45}}, {{45, 45}, {45, 75}}, {{45, 75}, {45, 45}}};

std::string name(const std::pair<QPoint, QPoint>& s)
{
    return std::to_string(s.first.x()) + "," + std::to_string(s.first.y()) + " -> " + std::to_string(s.second.x()) +
           "," + std::to_string(s.second.y());
}

TEST(WideLineTo, CoversAFivePixelBandBetweenTheCentres)
{
    for (const auto& [a, b] : Segments) {
        SCOPED_TRACE(name({a, b}));
        Canvas canvas(QSize(120, 120));
        canvas.setPenColor(Blue);
        canvas.setPenWidth(5);
        canvas.moveTo(a.x(), a.y());
        canvas.lineTo(b.x(), b.y());
        EXPECT_EQ(canvas.position(), b);
        const QImage& img = canvas.image();
        EXPECT_TRUE(px::only(img, img.rect(), {Blue, White}));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const double d = distance(a, b, x, y);
                // Two pixels either side of the centre line plus the line itself make the five.
                // Distances above 2 and up to 3 are left open, so the exact shape of the ends is
                // not fixed: 77, 46 lies about 2.24 from the end 75, 45 and may be either colour.
                if (d <= 2.0) {
                    ASSERT_EQ(img.pixelColor(x, y), Blue) << "inside the band at " << x << "," << y;
                }
                if (d > 3.0) {
                    ASSERT_EQ(img.pixelColor(x, y), White) << "outside the band at " << x << "," << y;
                }
            }
        // Between the centres, the band is exactly five pixels across.
        for (int m = 46; m < 75; ++m) {
            // Counts across the whole surface, down column m for a horizontal segment and along
            // row m for a vertical one. This settles the lines exactly 3 pixels from the centre,
            // which the distance checks leave open.
            const int across =
                a.y() == b.y() ? px::count(img, QRect(m, 0, 1, 120), Blue) : px::count(img, QRect(0, m, 120, 1), Blue);
            ASSERT_EQ(across, 5) << "at " << m;
        }
    }
}

// A backtrack paints the white line from the far centre back to the near one;
// it must take every pixel the blue segment put down.
TEST(WideLineTo, AWhiteLineBackOverASegmentLeavesNoBluePixel)
{
    for (const auto& [a, b] : Segments) {
        SCOPED_TRACE(name({a, b}));
        Canvas canvas(QSize(120, 120));
        canvas.setPenWidth(5);
        canvas.moveTo(a.x(), a.y());
        canvas.setPenColor(Blue);
        canvas.lineTo(b.x(), b.y());
        canvas.setPenColor(White);
        // No moveTo is needed, as the blue line left the position at b. Running the other way, the
        // white line must also cover what the blue one painted around both centres.
        canvas.lineTo(a.x(), a.y());
        EXPECT_EQ(px::count(canvas.image(), Blue), 0) << px::picture(canvas.image(), QRect(38, 38, 45, 45));
    }
}

TEST(WideLineTo, BackingOutOfATurningPathLeavesNoBluePixel)
{
    // right, down, left, then back the same way: the white lines run in reverse order.
    const QPoint path[] = {{45, 45}, {75, 45}, {75, 75}, {45, 75}, {45, 105}};
    Canvas canvas(QSize(130, 130));
    canvas.setPenWidth(5);
    canvas.moveTo(path[0].x(), path[0].y());
    canvas.setPenColor(Blue);
    // The first lineTo goes to the point where the position already is; a line of no length paints
    // nothing, so the loop need not skip it.
    for (const QPoint p : path)
        canvas.lineTo(p.x(), p.y());
    // Four segments of 30 x 5 make 600 pixels. Without this check the final count of zero would
    // also pass if nothing blue had been painted at all.
    ASSERT_GT(px::count(canvas.image(), Blue), 4 * 30 * 5);
    canvas.setPenColor(White);
    // The position is at path[4] now, so the first white line goes back to path[3] and the last
    // one to path[0].
    for (int i = 3; i >= 0; --i) {
        canvas.lineTo(path[i].x(), path[i].y());
        // What is left of the path up to cell i is still there, apart from the
        // pixels around centre i that the line's end takes back.
        for (int k = 0; k < i; ++k) {
            // The middle is 15 pixels from either centre, out of reach of the white line's end:
            // for the first segment it is 60, 45.
            const QPoint mid = (path[k] + path[k + 1]) / 2;
            EXPECT_EQ(canvas.image().pixelColor(mid), Blue) << "segment " << k << " after backing out to " << i;
        }
    }
    EXPECT_EQ(px::count(canvas.image(), Blue), 0) << px::picture(canvas.image(), QRect(38, 38, 45, 75));
}

// ---- text-out -------------------------------------------------------------

TEST(TextOut, UsesTheDesignFaceAtElevenPixelsWithoutAntialiasing)
{
    Canvas canvas(QSize(10, 10));
    // QFontInfo describes the font actually in use rather than the one asked for, so the family
    // depends on what is installed and either of the two is accepted.
    const QFontInfo info(canvas.font());
    EXPECT_TRUE(info.family() == QStringLiteral("MS Sans Serif") || info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_TRUE(canvas.font().styleStrategy() & QFont::NoAntialias);
}

class TextOut : public ::testing::TestWithParam<const char*> {};

TEST_P(TextOut, WritesFontColourOnTheBrushOverTheAdvanceByHeightBoxAndMovesToItsEnd)
{
    const QString text = QString::fromUtf8(GetParam());
    Canvas canvas(QSize(60, 30));
    canvas.setBrushColor(Black);
    // A black ground sets the text's box apart from the rest; on the initial white surface, white
    // glyph pixels could not be told from untouched ones.
    canvas.fillRect(0, 0, 60, 30);
    canvas.setPenColor(Red);  // the pen takes no part
    canvas.setBrushColor(Blue);
    canvas.setFontColor(White);
    canvas.textOut(7, 7, text);

    const QFontMetrics metrics(canvas.font());
    // The box comes from the advance and the font's height, not from the ink, so it includes the
    // blank space around the digits, which must be painted with the brush.
    const QRect textBox(7, 7, metrics.horizontalAdvance(text), metrics.height());
    ASSERT_GT(textBox.width(), 0);
    EXPECT_EQ(canvas.position(), QPoint(7 + textBox.width(), 7));
    const QImage& img = canvas.image();
    const std::string pic = px::picture(img);
    EXPECT_EQ(px::box(img, [](QColor p) { return p != Black; }), textBox) << pic;
    EXPECT_TRUE(px::only(img, textBox, {Blue, White})) << "only white on blue, nothing between\n" << pic;
    // Both colours must occur, since a box filled with just one of them would pass the checks
    // above.
    EXPECT_GT(px::count(img, textBox, White), 0) << pic;
    EXPECT_GT(px::count(img, textBox, Blue), 0) << pic;
}

INSTANTIATE_TEST_SUITE_P(Numbers, TextOut, ::testing::Values("1", "24", "400", "1234"));

TEST(TextOut, NumbersOfThreeDigitsReachPastTheSquare)
{
    // The 17 x 17 square leaves 15 columns from a number's first column to its right edge.
    Canvas canvas(QSize(10, 10));
    const QFontMetrics metrics(canvas.font());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("99")), 15);
    EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("100")), 15);
}

// ---- the surface's edge --------------------------------------------------

// A shape reaching past the edge keeps, inside, exactly the pixels it has
// when it is drawn whole on a larger surface.
TEST(SurfaceEdge, ClipsShapesWithoutChangingThePixelsInside)
{
    struct Shape {
        const char* name;
        std::function<void(Canvas&, int)> draw;  // at an offset in both axes
    };
    const Shape shapes[] = {
        {"rectangle", [](Canvas& c, int o) { c.rectangle(o - 6, o - 4, o + 12, o + 40); }},
        {"rectangleFarCorner", [](Canvas& c, int o) { c.rectangle(o + 20, o + 22, o + 41, o + 36); }},
        {"ellipse", [](Canvas& c, int o) { c.ellipse(o - 6, o - 4, o + 18, o + 20); }},
        {"ellipseFarCorner", [](Canvas& c, int o) { c.ellipse(o + 20, o + 22, o + 40, o + 36); }},
        {"fillRect", [](Canvas& c, int o) { c.fillRect(o - 6, o + 3, o + 40, o + 9); }},
        {"lineTo",
         [](Canvas& c, int o) {
             // Both ends lie off the small surface. Shortening the line to the edge before
             // choosing its pixels could shift the rounding along the slope, and the comparison
             // would show it.
             c.moveTo(o + 35, o - 3);
             c.lineTo(o - 5, o + 27);
         }},
        {"wideLineTo",
         [](Canvas& c, int o) {
             c.setPenWidth(5);
             c.moveTo(o - 2, o + 1);
             c.lineTo(o + 33, o + 1);
         }},
        {"textOut", [](Canvas& c, int o) { c.textOut(o - 4, o - 3, QStringLiteral("380")); }},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        // Draws the shape relative to offset and cuts out the 30 x 30 window that begins there. At
        // size 30 the window is the entire surface; at size 80 and offset 20 there is room for the
        // parts outside it. A new shape must stay between o - 20 and o + 60 to be whole in the
        // second drawing. Each call has its own canvas, so a pen width set by one shape does not
        // reach the next.
        const auto drawn = [&](int size, int offset) {
            Canvas canvas(QSize(size, size));
            canvas.setPenColor(Black);
            canvas.setBrushColor(Red);
            canvas.setFontColor(White);
            s.draw(canvas, offset);
            return canvas.image().copy(offset, offset, 30, 30);
        };
        const QImage clipped = drawn(30, 0);
        const QImage whole = drawn(80, 20);
        EXPECT_EQ(clipped, whole) << "clipped:\n" << px::picture(clipped) << "whole:\n" << px::picture(whole);
    }
}

// ---- state and damage -----------------------------------------------------

struct Operation {
    const char* name;
    std::function<void(Canvas&)> run;
    // True where the operation may leave the position elsewhere, which includes textOut, as it
    // moves to the text's end.
    bool movesPosition;
};

const std::vector<Operation>& operations()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for both tests that loop over it.
    static const std::vector<Operation> ops = {
        {"fillRect", [](Canvas& c) { c.fillRect(3, 4, 20, 17); }, false},
        {"fillRectPartlyOutside", [](Canvas& c) { c.fillRect(-5, 30, 9, 60); }, false},
        {"rectangle", [](Canvas& c) { c.rectangle(2, 2, 31, 31); }, false},
        {"ellipse", [](Canvas& c) { c.ellipse(12, 12, 36, 36); }, false},
        {"moveTo", [](Canvas& c) { c.moveTo(40, 9); }, true},
        {"lineToRight",
         [](Canvas& c) {
             c.moveTo(5, 5);
             c.lineTo(30, 5);
         },
         true},
        {"lineToUpLeft",
         [](Canvas& c) {
             c.moveTo(30, 30);
             c.lineTo(10, 12);
         },
         true},
        {"lineToLeft",
         [](Canvas& c) {
             c.moveTo(30, 20);
             c.lineTo(4, 20);
         },
         true},
        {"lineToUp",
         [](Canvas& c) {
             c.moveTo(20, 40);
             c.lineTo(20, 10);
         },
         true},
        {"lineToDownLeft",
         [](Canvas& c) {
             c.moveTo(40, 2);
             c.lineTo(10, 48);
         },
         true},
        {"textOut", [](Canvas& c) { c.textOut(7, 7, QStringLiteral("123")); }, true},
    };
    return ops;
}

TEST(CanvasState, PersistsAcrossOperations)
{
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        Canvas canvas(QSize(50, 50));
        canvas.setPenColor(Red);
        canvas.setPenWidth(3);
        canvas.setBrushColor(Blue);
        canvas.setFontColor(px::Green);
        // No operation in the list names this point, so an unwanted move shows up as a difference.
        canvas.moveTo(1, 2);
        op.run(canvas);
        EXPECT_EQ(canvas.penColor(), Red);
        EXPECT_EQ(canvas.penWidth(), 3);
        EXPECT_EQ(canvas.brushColor(), Blue);
        EXPECT_EQ(canvas.fontColor(), px::Green);
        if (!op.movesPosition) {
            EXPECT_EQ(canvas.position(), QPoint(1, 2));
        }
    }
}

// The control showing the surface repaints only what the canvas reports, so
// every changed pixel must lie in a reported rectangle.
TEST(CanvasDamage, CoversEveryChangedPixel)
{
    for (const Operation& op : operations())
        for (const int width : {1, 5}) {
            // Width 5 matters because a wide line changes pixels beside its centre line, which a
            // report made from the end points alone would miss.
            SCOPED_TRACE(std::string(op.name) + " width " + std::to_string(width));
            Canvas canvas(QSize(50, 50));
            canvas.setPenColor(Red);
            canvas.setPenWidth(width);
            canvas.setBrushColor(Blue);
            canvas.setFontColor(px::Green);
            QRegion damaged;
            canvas.setOnDamage([&](const QRect& r) {
                // Reports must be clipped: fillRect(-5, 30, 9, 60) on this 50 x 50 surface may
                // report no more than columns 0 to 49 and rows 0 to 49.
                EXPECT_TRUE(canvas.image().rect().contains(r)) << "reported beyond the surface";
                damaged += r;
            });
            const QImage before = canvas.image().copy();
            op.run(canvas);
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x)
                    if (canvas.image().pixel(x, y) != before.pixel(x, y)) {
                        // The check goes one way: a changed pixel without a report fails, while a
                        // report larger than the change passes.
                        ASSERT_TRUE(damaged.contains(QPoint(x, y))) << "changed but not reported: " << x << "," << y;
                    }
        }
}

}  // namespace
