// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The export's picture drawn once at the end against drawing every step, as
// the window does, pixel for pixel; among the cases those whose picture
// depends on the order of the drawings, not only on where the search stands.

#include "cli/HeadlessSearch.h"
#include "cli/Export.h"
#include "maze/RandomSource.h"
#include "search/Trace.h"
#include "support/AsciiMaze.h"
#include "support/Pixels.h"
#include "toolkit/Canvas.h"
#include "view/Geometry.h"
#include "view/MazeDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>
#include <vector>

namespace {

using namespace geometria;

// Pixels of the band of a blue segment between two neighbouring centres that
// are white: only a later white back-out can have taken them.
int whiteInBlueSegments(const QImage& image)
{
    int white = 0;
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
                const QPoint a(stredX(x), stredY(y));
                const QPoint b(stredX(x + dx), stredY(y + dy));
                if (!image.rect().contains(b) || px::at(image, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2) != px::Blue)
                    continue;
                for (int py = a.y() - 3; py <= b.y() + 3; ++py)
                    for (int pxl = a.x() - 3; pxl <= b.x() + 3; ++pxl) {
                        // Distance to the segment, which runs along one axis.
                        const double along = dx ? std::clamp(pxl, a.x(), b.x()) : a.x();
                        const double across = dy ? std::clamp(py, a.y(), b.y()) : a.y();
                        const double d2 = (pxl - along) * (pxl - along) + (py - across) * (py - across);
                        white += d2 <= 6.25 && px::at(image, pxl, py) == px::White;
                    }
            }
    return white;
}

// Blue pixels right of or below a white square: a number that outlived it.
int outlivedNumberPixels(const QImage& image)
{
    int blue = 0;
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            const Obdlznik s = stvorec(x, y);
            if (px::at(image, s.l, s.t) != px::White)
                continue;
            const QRect cell(lavy(x) + 1, horny(y) + 1, 27, 27);
            blue += px::count(image, cell, px::Blue);
        }
    return blue;
}

struct FastCase {
    const char* name;
    ExportSearch search;
    std::vector<std::string> picture;  // the maze; empty: built from the seed
    std::uint32_t seed = 0;
    int size = 0;
    const char* walls = "";
    RiadokStlpec start{1, 1};
    std::int64_t steps = 0;
    std::int64_t maxEntries = 10'000'000;
    HeadlessEnd::How how = HeadlessEnd::How::Found;
    bool orderShows = false;  // some pixel depends on the order of the drawings
};

void PrintTo(const FastCase& c, std::ostream* os)
{
    *os << c.name;
}

// The open N x N maze with the monster at (N, N) walled in on its left and
// top: from (1, 1) the search tries every simple path.
std::vector<std::string> cutOff(int n)
{
    return sStenou(sStenou(sNetvorom(otvorene(n), n, n), n, n, Vlavo), n, n, Hore);
}

struct Result {
    QImage surface;
    HeadlessEnd end;
    std::string trace;
};

class Rows final : public TraceOutput {
public:
    void write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

Result run(const FastCase& c, Drawing drawing)
{
    Result r;
    Rows rows;
    Trace trace(rows);
    if (c.picture.empty()) {
        Options o;
        o.seed = c.seed;
        o.size = c.size;
        o.walls = QString::fromUtf8(c.walls);
        o.search = c.search;
        o.start = c.start;
        o.steps = c.steps;
        o.maxEntries = c.maxEntries;
        MtRandom random(c.seed);
        const ExportRun e = runExport(o, random, &trace, drawing);
        r.surface = e.surface;
        r.end = e.end;
    } else {
        TBludisko grid;
        zObrazka(grid, c.picture);
        Canvas canvas(QSize(SirkaPlochy, VyskaPlochy));
        vykresliBludisko(canvas, grid, sirkaObrazka(c.picture), SirkaPlochy, VyskaPlochy);
        HeadlessSearch s;
        s.kind = c.search;
        s.start = c.start;
        s.steps = c.steps;
        s.maxEntries = c.maxEntries;
        s.trace = &trace;
        s.drawing = drawing;
        r.end = searchHeadless(canvas, grid, s);
        r.surface = canvas.image();
    }
    trace.flush();
    r.trace = rows.text;
    return r;
}

class FastExport : public ::testing::TestWithParam<FastCase> {};

TEST_P(FastExport, DrawnOnceAtTheEndIsWhatDrawingEveryStepLeaves)
{
    const FastCase& c = GetParam();
    const Result slow = run(c, Drawing::EveryStep);
    const Result fast = run(c, Drawing::AtTheEnd);
    ASSERT_EQ(slow.end.how, c.how);
    EXPECT_EQ(fast.end.how, slow.end.how);
    EXPECT_EQ(fast.end.entries, slow.end.entries);
    EXPECT_EQ(fast.trace, slow.trace);
    if (c.steps != 0 && c.how == HeadlessEnd::How::AtStep) {
        EXPECT_EQ(fast.end.entries, c.steps);
        // The trace ends with the step's entry: nothing of the unwinding.
        const std::string last = fast.trace.substr(fast.trace.rfind('\n', fast.trace.size() - 2) + 1);
        EXPECT_NE(last.find(",enter,"), std::string::npos) << last;
    }
    if (!slow.end.pictured())
        return;
    EXPECT_EQ(px::differingPart(fast.surface, slow.surface), QRect());
    if (c.orderShows) {
        const int shows =
            c.search == ExportSearch::Path ? whiteInBlueSegments(slow.surface) : outlivedNumberPixels(slow.surface);
        EXPECT_GT(shows, 0) << "the case does not show the order of the drawings";
    }
}

using How = HeadlessEnd::How;

INSTANTIATE_TEST_SUITE_P(
    Cases, FastExport,
    ::testing::Values(
        FastCase{"PathFound", ExportSearch::Path, {}, 42, 12, "90"},
        FastCase{"NumberedFound", ExportSearch::Numbered, {}, 42, 12, "90", {3, 5}},
        FastCase{"PathExhausted", ExportSearch::Path, {}, 1, 5, "30", {1, 1}, 0, 10'000'000, How::Unreachable},
        FastCase{"NumberedExhausted", ExportSearch::Numbered, {}, 1, 5, "30", {1, 1}, 0, 10'000'000, How::Unreachable},
        FastCase{"PathStartOnTheMonster", ExportSearch::Path, sNetvorom(otvorene(5), 3, 2), 0, 0, "", {2, 3}},
        FastCase{"NumberedStartOnTheMonster", ExportSearch::Numbered, sNetvorom(otvorene(5), 3, 2), 0, 0, "", {2, 3}},
        FastCase{
            "NumberedFoundAtTheStepAsked", ExportSearch::Numbered, sNetvorom(otvorene(5), 5, 5), 0, 0, "", {1, 1}, 25},
        FastCase{
            "PathCutOffAtStep", ExportSearch::Path, cutOff(5), 0, 0, "", {1, 1}, 1000, 10'000'000, How::AtStep, true},
        FastCase{
            "PathOpen20AtStep", ExportSearch::Path, cutOff(20), 0, 0, "", {1, 1}, 3000, 10'000'000, How::AtStep, true},
        // The snake reaches step 399 and backs out of three-digit numbers wider than their squares.
        FastCase{"NumberedOpen20AtStep",
                 ExportSearch::Numbered,
                 cutOff(20),
                 0,
                 0,
                 "",
                 {1, 1},
                 3000,
                 10'000'000,
                 How::AtStep,
                 true},
        FastCase{"NumberedOpen20FromTheMiddle",
                 ExportSearch::Numbered,
                 cutOff(20),
                 0,
                 0,
                 "",
                 {10, 10},
                 20'000,
                 10'000'000,
                 How::AtStep,
                 true},
        FastCase{
            "PathSeeded20AtStep", ExportSearch::Path, {}, 1, 20, "150", {1, 1}, 20'000, 10'000'000, How::AtStep, true},
        FastCase{"NumberedSeeded20AtStep",
                 ExportSearch::Numbered,
                 {},
                 1,
                 20,
                 "150",
                 {1, 1},
                 20'000,
                 10'000'000,
                 How::AtStep},
        FastCase{"LimitBeforeTheStep", ExportSearch::Numbered, cutOff(5), 0, 0, "", {1, 1}, 500, 400, How::EntryLimit},
        FastCase{"StepBeforeTheLimit", ExportSearch::Path, cutOff(5), 0, 0, "", {1, 1}, 400, 500, How::AtStep}),
    [](const auto& info) { return std::string(info.param.name); });

// A signal asked for now and then stops the run as the stop button would:
// it unwinds, and its trace says so.
TEST(HeadlessSignal, StopsTheRunWhichUnwinds)
{
    TBludisko grid;
    zObrazka(grid, cutOff(5));
    Canvas canvas(QSize(SirkaPlochy, VyskaPlochy));
    Rows rows;
    Trace trace(rows);
    HeadlessSearch s;
    s.kind = ExportSearch::Path;
    s.trace = &trace;
    int asked = 0;
    s.stopSignal = [&] { return ++asked == 3 ? SIGTERM : 0; };
    const HeadlessEnd end = searchHeadless(canvas, grid, s);
    trace.flush();
    EXPECT_EQ(end.how, HeadlessEnd::How::Signal);
    EXPECT_EQ(end.signal, SIGTERM);
    EXPECT_EQ(end.entries, 3 * 4096);
    EXPECT_FALSE(end.pictured());
    EXPECT_NE(rows.text.find(",stop,"), std::string::npos);
    EXPECT_TRUE(rows.text.ends_with(",back,1,1,1,\n")) << rows.text.substr(rows.text.size() - 200);
    EXPECT_EQ(znacky(grid, 5), znacky(
                                   [] {
                                       TBludisko g;
                                       zObrazka(g, cutOff(5));
                                       return g;
                                   }(),
                                   5))
        << "every mark freed";
}

}  // namespace
