// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Runs started inside a running walk's delay, as a numbered search allows.

#include "WalkRecorder.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

struct InnerRun {
    int n;
    Bod monster, start;
    int stopAtEntry = 0;  // 0: not stopped
};

// What a search command does: clear the marks of its area, place the monster,
// clear the flags and the log, then walk.
void runInner(Search& outer, const InnerRun& inner)
{
    nuluj(outer.grid, inner.n);
    umiestniNetvora(outer.grid, inner.n, inner.monster.x, inner.monster.y);
    outer.najdeny = false;
    outer.zastaveny = false;
    outer.log.clear();
    Recorder rec(outer.grid, outer.najdeny, outer.log);
    rec.onDelay = [&] {
        if (rec.delays == inner.stopAtEntry)
            outer.zastaveny = true;
    };
    hladaj(outer.grid, {outer.najdeny, outer.zastaveny}, rec, inner.start.x, inner.start.y, 1, Zaciatok);
}

struct NestedCase {
    const char* name;
    std::vector<std::string> maze;
    Bod start;
    int innerAtEntry;  // the outer entry in whose delay the inner run starts
    InnerRun inner;
    bool najdeny, zastaveny;
    std::size_t outerBacktracks;  // after the inner run
    Log log;
    std::vector<std::string> marks;  // after the outer run
};

void PrintTo(const NestedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunsNestedInTheDelay : public ::testing::TestWithParam<NestedCase> {};

TEST_P(RunsNestedInTheDelay, OuterRunGoesOnAsTheInnerRunLeftIt)
{
    const NestedCase& c = GetParam();
    Search s(c.maze);
    std::size_t backtracksBefore = 0;
    s.inDelay(c.innerAtEntry, [&] {
        runInner(s, c.inner);
        backtracksBefore = s.rec.backtracks.size();
    });
    s.run(c.start.x, c.start.y);
    EXPECT_EQ(s.najdeny, c.najdeny);
    EXPECT_EQ(s.zastaveny, c.zastaveny);
    EXPECT_EQ(s.rec.backtracks.size() - backtracksBefore, c.outerBacktracks);
    EXPECT_EQ(s.log, c.log);
    EXPECT_EQ(znacky(s.grid, sirkaObrazka(c.maze), vyskaObrazka(c.maze)), spoj(c.marks));
}

const NestedCase nestedCases[] = {
    {"InnerRunFindsAndTheOuterReturnsWithoutBackingOut",
     sNetvorom(otvorene(5), 5, 5),
     {1, 1},
     3,
     InnerRun{5, {5, 5}, {1, 1}},
     true,
     false,
     0,
     snakeLog,
     snakeMarks},
    {"InnerRunStoppedAndTheOuterUnwinds",
     sNetvorom(otvorene(5), 5, 5),
     {1, 1},
     3,
     InnerRun{5, {5, 5}, {1, 1}, 2},
     false,
     true,
     3,
     {},
     {
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  M",
     }},
    // The outer run re-enters its own cells, which the inner run cleared.
    {"InnerRunExhaustedAndTheOuterReentersItsCells",
     {
         "+--+--+--+--+--+",
         "|              |",
         "+--+--+--+--+  +",
         "|  |  |  |  |  |",
         "+--+--+--+--+  +",
         "|  |  |  |  |  |",
         "+--+--+--+--+  +",
         "|  |  |  |  |  |",
         "+--+--+--+--+  +",
         "|  |  |  |  | M|",
         "+--+--+--+--+--+",
     },
     {1, 1},
     5,
     InnerRun{5, {5, 5}, {1, 5}},
     true,
     false,
     0,
     repeat({{"vlavo", 1}, {"vpravo", 1}, {"dole", 4}}),
     {
         "  .  .  .  6  7",
         "  .  .  .  .  8",
         "  .  .  .  .  9",
         "  .  .  .  . 10",
         "  .  .  .  .  M",
     }},
    {"InnerRunExhaustedWhileTheOuterStandsOnTheWalledInMonster",
     {
         "+--+--+--+--+--+",
         "|  |           |",
         "+--+  +  +  +  +",
         "|              |",
         "+  +  +--+  +  +",
         "|     | M|     |",
         "+  +  +--+  +  +",
         "|              |",
         "+  +  +  +  +  +",
         "|              |",
         "+--+--+--+--+--+",
     },
     {3, 3},
     1,
     InnerRun{5, {3, 3}, {1, 1}},
     false,
     false,
     1,
     {},
     {
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  M  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
     }},
    // The monster at (5, 1) opens only to (6, 1), on a ring with (7, 1),
    // (7, 2) and (6, 2), which is all the walk can reach. The dimension
    // lowered to 5 inside the delay: the inner run's clearing leaves (6, 1)
    // marked, so the outer backs out of the monster's cell and reaches it
    // again by way of the ring.
    {"MonsterBackedOutOfKeepsItsMarkAndIsFoundAgain",
     {
         "+--+--+--+--+--+--+--+",
         "|  |  |  |  | M      |",
         "+--+--+--+--+--+  +  +",
         "|  |  |  |  |  |     |",
         "+--+--+--+--+--+--+--+",
     },
     {7, 1},
     3,
     InnerRun{5, {5, 1}, {1, 1}},
     true,
     false,
     4,
     repeat({{"dole", 1}, {"vlavo", 1}, {"hore", 1}, {"vlavo", 1}}),
     {
         "  .  .  .  .  M  4  1",
         "  .  .  .  .  .  3  2",
     }},
};

INSTANTIATE_TEST_SUITE_P(Walk, RunsNestedInTheDelay, ::testing::ValuesIn(nestedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A build inside the delay of the snake's 399th cell clears the path's marks:
// the walk goes on over the cleared grid and its path grows past 400 cells.
TEST(Walk, PathGrowsPastTheGridsCellCount)
{
    Search s;
    postavOtvorene(s.grid, 20, {1, 20});
    s.rec.onDelay = [&] {
        if (s.rec.delays == 399)
            postavOtvorene(s.grid, 20, {1, 20});
        // The walk takes 438 entries; one that tries its moves in another
        // order wanders the open grid far longer, its records filling
        // gigabytes: it is stopped long after.
        if (s.rec.delays == 10 * 438)
            s.zastaveny = true;
    };
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    ASSERT_FALSE(s.rec.entries.empty());
    EXPECT_EQ(s.rec.entries.back(), (Krok{1, 20, 438, Dole}));
    EXPECT_EQ(s.log.size(), 437u);
}

// Each of 100 runs starts the next from the delay of its 399th cell, in the
// open 20 x 20 maze whose snake ends on the monster at (1, 20).
TEST(Walk, HundredNestedRunsFourHundredCellsDeep)
{
    constexpr int Levels = 100;
    Search s;
    postavOtvorene(s.grid, 20, {1, 20});
    std::vector<int> entriesPerLevel;
    int deepest = 0;

    std::function<void(int)> level = [&](int depth) {
        deepest = std::max(deepest, depth);
        Recorder rec(s.grid, s.najdeny, s.log);
        rec.onDelay = [&] {
            if (rec.delays == 399 && depth < Levels) {
                nuluj(s.grid, 20);
                umiestniNetvora(s.grid, 20, 1, 20);
                s.najdeny = s.zastaveny = false;
                s.log.clear();
                level(depth + 1);
            }
        };
        hladaj(s.grid, {s.najdeny, s.zastaveny}, rec, 1, 1, 1, Zaciatok);
        entriesPerLevel.push_back(static_cast<int>(rec.entries.size()));
        EXPECT_TRUE(rec.backtracks.empty()) << "level " << depth;
    };
    level(1);

    EXPECT_EQ(deepest, Levels);
    EXPECT_TRUE(s.najdeny);
    std::vector<int> expected(Levels, 399);
    expected.front() = 400;  // the innermost, which found the monster, returns first
    EXPECT_EQ(entriesPerLevel, expected);
    EXPECT_EQ(s.log.size(), 399u);
}

}  // namespace
