// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "search/Walk.h"
#include "maze/Generator.h"
#include "support/AsciiMaze.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

struct Krok {
    int x, y, krok, smer;
    friend bool operator==(const Krok&, const Krok&) = default;
};

void PrintTo(const Krok& k, std::ostream* os)
{
    *os << "(" << k.x << ", " << k.y << ") #" << k.krok << " by " << k.smer;
}

struct Bod {
    int x, y;
    friend bool operator==(const Bod&, const Bod&) = default;
};

void PrintTo(const Bod& b, std::ostream* os)
{
    *os << "(" << b.x << ", " << b.y << ")";
}

// Renders like the real searches do, into a plain log and a record of steps:
// entry appends the move's word and marks the cell, backtrack deletes the last
// log line if there is one.
class Recorder final : public Rendering {
public:
    Recorder(TBludisko& grid, bool& najdeny, Log& log) : grid_(grid), najdeny_(najdeny), log_(log) {}

    void entry(int x, int y, int krok, int smer) override
    {
        if (smer != Zaciatok)
            log_.emplace_back(smerSlovo(smer));
        oznac(grid_(x, y), krok);
        entries.push_back({x, y, krok, smer});
        trace.push_back("enter " + std::to_string(x) + "," + std::to_string(y) + " #" + std::to_string(krok));
    }
    void found() override
    {
        EXPECT_FALSE(najdeny_) << "the found text must be shown before najdeny is set";
        ++founds;
        trace.emplace_back("found");
    }
    void delay() override
    {
        ++delays;
        trace.emplace_back("delay");
        if (onDelay)
            onDelay();
    }
    void backtrack(int x, int y, int) override
    {
        const int mark = grid_(x, y).cislo;
        EXPECT_TRUE(mark == Volna || mark == Netvor)
            << "mark " << mark << " not freed before backing out of (" << x << ", " << y << ")";
        if (!log_.empty())
            log_.pop_back();
        backtracks.push_back({x, y});
        trace.push_back("back " + std::to_string(x) + "," + std::to_string(y));
    }

    // The cells of the current path, first first, read from the marks.
    std::vector<Bod> cesta() const
    {
        std::map<int, Bod> byStep;
        for (int x = 1; x <= TBludisko::Velkost; ++x)
            for (int y = 1; y <= TBludisko::Velkost; ++y)
                if (grid_(x, y).cislo > 0)
                    byStep[grid_(x, y).cislo] = {x, y};
        std::vector<Bod> out;
        for (const auto& [step, cell] : byStep)
            out.push_back(cell);
        return out;
    }

    std::vector<Krok> entries;
    std::vector<Bod> backtracks;
    std::vector<std::string> trace;
    int founds = 0;
    int delays = 0;
    std::function<void()> onDelay;

private:
    TBludisko& grid_;
    bool& najdeny_;
    Log& log_;
};

// One search over a grid, as a search command sets it up.
struct Search {
    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    Log log;
    Recorder rec{grid, najdeny, log};

    explicit Search(const std::vector<std::string>& maze = {})
    {
        if (!maze.empty())
            zObrazka(grid, maze);
    }
    void run(int x, int y) { hladaj(grid, {najdeny, zastaveny}, rec, x, y, 1, Zaciatok); }
};

Log repeat(std::initializer_list<std::pair<const char*, int>> parts)
{
    Log out;
    for (const auto& [word, times] : parts)
        out.insert(out.end(), static_cast<std::size_t>(times), word);
    return out;
}

const std::vector<std::string> open5x5Monster55{
    "+--+--+--+--+--+", "|              |", "+  +  +  +  +  +", "|              |",
    "+  +  +  +  +  +", "|              |", "+  +  +  +  +  +", "|              |",
    "+  +  +  +  +  +", "|             M|", "+--+--+--+--+--+",
};

const std::vector<std::string> snakeToMonster55{
    "+--+--+--+--+--+", "| 1  2  3  4  5|", "+  +  +  +  +  +", "|10  9  8  7  6|",
    "+  +  +  +  +  +", "|11 12 13 14 15|", "+  +  +  +  +  +", "|20 19 18 17 16|",
    "+  +  +  +  +  +", "|21 22 23 24  M|", "+--+--+--+--+--+",
};

const Log snakeLog = repeat({{"vpravo", 4},
                             {"dole", 1},
                             {"vlavo", 4},
                             {"dole", 1},
                             {"vpravo", 4},
                             {"dole", 1},
                             {"vlavo", 4},
                             {"dole", 1},
                             {"vpravo", 4}});

const std::vector<std::string> open5x5Monster52{
    "+--+--+--+--+--+", "|              |", "+  +  +  +  +  +", "|             M|",
    "+  +  +  +  +  +", "|              |", "+  +  +  +  +  +", "|              |",
    "+  +  +  +  +  +", "|              |", "+--+--+--+--+--+",
};

// The only inner walls close the monster on its left and upper sides.
const std::vector<std::string> cutOff{
    "+--+--+--+--+--+", "|              |", "+  +  +  +  +  +", "|              |",
    "+  +  +  +  +  +", "|              |", "+  +  +  +  +  +", "|              |",
    "+  +  +  +  +--+", "|           | M|", "+--+--+--+--+--+",
};

// ---------------------------------------------------------------------------

TEST(Walk, WorkedCases)
{
    struct Case {
        const char* name;
        std::vector<std::string> maze;
        Bod start;
        int entries;
        int backtracks;
        bool najdeny;
        Log log;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"open 5 x 5, (1, 1) to (5, 5): the snake", open5x5Monster55, {1, 1}, 25, 0, true, snakeLog, snakeToMonster55},
        {"open 5 x 5, (1, 3) to (5, 2): rows 4 and 5 first",
         open5x5Monster52,
         {1, 3},
         94,
         94 - 6,
         true,
         repeat({{"vpravo", 4}, {"hore", 1}}),
         {
             "+--+--+--+--+--+",
             "|              |",
             "+  +  +  +  +  +",
             "|             M|",
             "+  +  +  +  +  +",
             "| 1  2  3  4  5|",
             "+  +  +  +  +  +",
             "|              |",
             "+  +  +  +  +  +",
             "|              |",
             "+--+--+--+--+--+",
         }},
        {"start on the monster", open5x5Monster55, {5, 5}, 1, 0, true, {}, open5x5Monster55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Search s(c.maze);
        s.run(c.start.x, c.start.y);
        EXPECT_EQ(s.rec.entries.size(), static_cast<std::size_t>(c.entries));
        EXPECT_EQ(s.rec.delays, c.entries);
        EXPECT_EQ(s.rec.backtracks.size(), static_cast<std::size_t>(c.backtracks));
        EXPECT_EQ(s.rec.founds, c.najdeny ? 1 : 0);
        EXPECT_EQ(s.najdeny, c.najdeny);
        EXPECT_FALSE(s.zastaveny);
        EXPECT_EQ(s.log, c.log);
        EXPECT_EQ(obrazok(s.grid, 5), spoj(c.after));
    }
}

TEST(Walk, CellEnteredAgainWithAnotherStepNumber)
{
    Search s(open5x5Monster52);
    s.run(1, 3);
    std::vector<int> steps;
    for (const Krok& k : s.rec.entries)
        if (k.x == 2 && k.y == 5)
            steps.push_back(k.krok);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 12);
    EXPECT_NE(std::find(steps.begin() + 1, steps.end(), 10), steps.end()) << testing::PrintToString(steps);
}

// The order of one call's steps: guard, entry, found text, delay, moves,
// backtrack. Right from (1, 1) is a dead end; down is the monster.
TEST(Walk, StepOrderOfEachCall)
{
    Search s({
        "+--+--+--+--+--+",
        "|     |        |",
        "+  +--+  +  +  +",
        "| M|           |",
        "+--+  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+--+--+--+--+--+",
    });
    s.run(1, 1);
    EXPECT_EQ(s.rec.trace, (std::vector<std::string>{"enter 1,1 #1", "delay", "enter 2,1 #2", "delay", "back 2,1",
                                                     "enter 1,2 #2", "found", "delay"}));
    EXPECT_EQ(s.log, (Log{"dole"}));
}

// A move tests only the flag of the cell it leaves, so a wall whose copies
// disagree lets the walk through one way only.
TEST(Walk, OnlyTheCurrentCellsOwnWallFlagCounts)
{
    struct Case {
        const char* name;
        Bod start, monster;
        bool najdeny;
    };
    const Case cases[] = {
        {"open on the leaving side", {1, 1}, {2, 1}, true},
        {"walled on the leaving side", {2, 1}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Search s;
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y)
                s.grid(x, y).steny = {true, true, true, true};
        s.grid(1, 1).steny[Vpravo] = false;
        s.grid(c.monster.x, c.monster.y).cislo = Netvor;
        s.run(c.start.x, c.start.y);
        EXPECT_EQ(s.najdeny, c.najdeny);
        EXPECT_EQ(s.rec.entries.size(), c.najdeny ? 2u : 1u);
    }
}

// ---------------------------------------------------------------------------
// Exhaustion: one entry for every simple path from the start.

// Counts the simple paths from (x, y) inside the N x N area, each cell's own
// flags deciding its moves; a path ends on entering the monster.
std::int64_t pocetJednoduchychCiest(const TBludisko& grid, int n, int x, int y, std::uint32_t naCeste = 0)
{
    if (grid(x, y).cislo == Netvor)
        return 1;
    const auto bit = [n](int cx, int cy) { return std::uint32_t{1} << ((cx - 1) * n + (cy - 1)); };
    naCeste |= bit(x, y);
    std::int64_t paths = 1;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + smerDx(d);
        const int ny = y + smerDy(d);
        if (!grid(x, y).steny[static_cast<std::size_t>(d)] && nx >= 1 && nx <= n && ny >= 1 && ny <= n &&
            !(naCeste & bit(nx, ny)))
            paths += pocetJednoduchychCiest(grid, n, nx, ny, naCeste);
    }
    return paths;
}

TEST(Walk, CutOffMonsterTriesEverySimplePath)
{
    Search s(cutOff);
    const std::int64_t paths = pocetJednoduchychCiest(s.grid, 5, 1, 1);
    s.run(1, 1);
    EXPECT_EQ(static_cast<std::int64_t>(s.rec.entries.size()), paths);
    EXPECT_EQ(paths, 81'599);
    EXPECT_EQ(s.rec.backtracks.size(), s.rec.entries.size());
    EXPECT_EQ(s.rec.founds, 0);
    EXPECT_FALSE(s.najdeny);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(obrazok(s.grid, 5), spoj(cutOff));
}

// ---------------------------------------------------------------------------
// Stops.

TEST(Walk, StopDuringADelayUnwindsTheWholePathLastFirst)
{
    for (int k : {1, 2, 6, 13, 40, 93}) {
        SCOPED_TRACE("stop at entry " + std::to_string(k));
        Search s(open5x5Monster52);
        std::vector<Bod> pathAtStop;
        std::size_t backedOutBefore = 0;
        s.rec.onDelay = [&] {
            if (s.rec.delays != k)
                return;
            s.zastaveny = true;
            pathAtStop = s.rec.cesta();
            EXPECT_EQ(s.log.size(), pathAtStop.size() - 1);
            backedOutBefore = s.rec.backtracks.size();
        };
        s.run(1, 3);
        EXPECT_EQ(s.rec.entries.size(), static_cast<std::size_t>(k)) << "a cell was entered after the stop";
        EXPECT_EQ(s.rec.delays, k) << "a delay while unwinding";
        std::reverse(pathAtStop.begin(), pathAtStop.end());
        EXPECT_EQ(std::vector<Bod>(s.rec.backtracks.begin() + static_cast<std::ptrdiff_t>(backedOutBefore),
                                   s.rec.backtracks.end()),
                  pathAtStop);
        EXPECT_TRUE(s.log.empty());
        EXPECT_TRUE(s.zastaveny);
        EXPECT_FALSE(s.najdeny);
        EXPECT_EQ(obrazok(s.grid, 5), spoj(open5x5Monster52));
    }
}

TEST(Walk, StopAfterTheFindKeepsThePath)
{
    Search s(open5x5Monster55);
    s.rec.onDelay = [&] {
        if (s.rec.founds == 1)
            s.zastaveny = true;
    };
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_TRUE(s.zastaveny);
    EXPECT_TRUE(s.rec.backtracks.empty());
    EXPECT_EQ(s.log, snakeLog);
    EXPECT_EQ(obrazok(s.grid, 5), spoj(snakeToMonster55));
}

// A line typed into the log during a delay is what the next backtrack deletes.
TEST(Walk, TypedLogLinesTakePartInTheDeletes)
{
    Search s({
        "+--+--+--+--+--+",
        "|     |        |",
        "+  +--+  +  +  +",
        "| M|           |",
        "+--+  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+--+--+--+--+--+",
    });
    s.rec.onDelay = [&] {
        if (s.rec.delays == 2)
            s.log.emplace_back("typed");
    };
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_EQ(s.log, (Log{"vpravo", "dole"}));
}

// ---------------------------------------------------------------------------
// Walls and marks the last build left.

// Each corner of the grid open on all four sides, every other cell walled in:
// the two moves off the grid count as blocked.
TEST(Walk, MovesOffTheGridAreBlocked)
{
    for (Bod corner : {Bod{1, 1}, Bod{20, 1}, Bod{1, 20}, Bod{20, 20}}) {
        SCOPED_TRACE(testing::PrintToString(corner));
        Search s;
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y)
                s.grid(x, y).steny = {true, true, true, true};
        s.grid(corner.x, corner.y).steny = {};
        s.grid(10, 10).cislo = Netvor;
        s.run(corner.x, corner.y);
        EXPECT_EQ(s.rec.entries.size(), 3u);
        EXPECT_EQ(s.rec.backtracks.size(), 3u);
        EXPECT_FALSE(s.najdeny);
        EXPECT_TRUE(s.log.empty());
    }
}

// The dimension raised to 20 after a 5 x 5 build: the cells beyond it have no
// border, and a walk from (20, 20) meets the grid's edge at its first try.
TEST(Walk, WalkInARaisedAreaStaysInsideTheGrid)
{
    Search s;
    ScriptedRandom random({});
    vytvorBludisko(
        s.grid, 5, 5, 5, [] { return 0; }, random);
    s.rec.onDelay = [&] {
        if (s.rec.delays == 200)
            s.zastaveny = true;
    };
    s.run(20, 20);
    EXPECT_EQ(s.rec.entries.size(), 200u);
    for (const Krok& k : s.rec.entries)
        ASSERT_TRUE(TBludisko::vMriezke(k.x, k.y));
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.rec.cesta(), std::vector<Bod>{});
}

// N lowered from 7 to 5 without a build: the clearing before the run reaches
// only the 5 x 5 area, the walk follows the 7 x 7 walls beyond it. The stale
// step number 9 refuses its cell; the stale monster mark at (6, 2) is found.
TEST(Walk, AfterNWasLoweredTheWalkMeetsStaleMarks)
{
    Search s({
        "+--+--+--+--+--+--+--+",
        "|                9  M|",
        "+  +--+--+--+--+--+--+",
        "|                M|  |",
        "+--+--+--+--+--+--+--+",
        "|  |  |  |  |  |  |  |",
        "+--+--+--+--+--+--+--+",
        "|  |  |  |  |  |  |  |",
        "+--+--+--+--+--+--+--+",
        "|  |  |  |  |  |  |  |",
        "+--+--+--+--+--+--+--+",
        "|  |  |  |  |  |  |  |",
        "+--+--+--+--+--+--+--+",
        "|  |  |  |  |  |  |  |",
        "+--+--+--+--+--+--+--+",
    });
    nuluj(s.grid, 5);
    umiestniNetvora(s.grid, 5, 5, 5);
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_EQ(s.rec.entries.size(), 11u);
    EXPECT_EQ(s.log, repeat({{"dole", 1}, {"vpravo", 5}}));
    EXPECT_EQ(obrazok(s.grid, 7), spoj({
                                      "+--+--+--+--+--+--+--+",
                                      "| 1              9  M|",
                                      "+  +--+--+--+--+--+--+",
                                      "| 2  3  4  5  6  M|  |",
                                      "+--+--+--+--+--+--+--+",
                                      "|  |  |  |  |  |  |  |",
                                      "+--+--+--+--+--+--+--+",
                                      "|  |  |  |  |  |  |  |",
                                      "+--+--+--+--+--+--+--+",
                                      "|  |  |  |  | M|  |  |",
                                      "+--+--+--+--+--+--+--+",
                                      "|  |  |  |  |  |  |  |",
                                      "+--+--+--+--+--+--+--+",
                                      "|  |  |  |  |  |  |  |",
                                      "+--+--+--+--+--+--+--+",
                                  }));
}

// A build during the delay of (2, 1) walls (2, 1) in on the right and below,
// and (1, 1) below, and clears every mark. The walk reads each wall at its
// try, so (1, 1) can no longer go down to the open rest of the maze.
TEST(Walk, WallsBuiltDuringADelayAreReadAtEachTry)
{
    Search s(open5x5Monster55);
    ScriptedRandom random({1, 1, 0, 3, 1, 0, 3, 0, 0});
    s.rec.onDelay = [&] {
        if (s.rec.delays == 2)
            vytvorBludisko(
                s.grid, 5, 5, 5, [] { return 3; }, random);
    };
    s.run(1, 1);
    EXPECT_EQ(s.rec.entries,
              (std::vector<Krok>{{1, 1, 1, Zaciatok}, {2, 1, 2, Vpravo}, {1, 1, 3, Vlavo}, {2, 1, 4, Vpravo}}));
    EXPECT_FALSE(s.najdeny);
    EXPECT_TRUE(s.log.empty());
}

// ---------------------------------------------------------------------------
// Runs started inside a running walk's delay, as a numbered search allows.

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

const std::vector<std::string> corridor{
    "+--+--+--+--+--+", "|              |", "+--+--+--+--+  +", "|  |  |  |  |  |",
    "+--+--+--+--+  +", "|  |  |  |  |  |", "+--+--+--+--+  +", "|  |  |  |  |  |",
    "+--+--+--+--+  +", "|  |  |  |  | M|", "+--+--+--+--+--+",
};

const std::vector<std::string> corridorReentered{
    "+--+--+--+--+--+", "|          6  7|", "+--+--+--+--+  +", "|  |  |  |  | 8|",
    "+--+--+--+--+  +", "|  |  |  |  | 9|", "+--+--+--+--+  +", "|  |  |  |  |10|",
    "+--+--+--+--+  +", "|  |  |  |  | M|", "+--+--+--+--+--+",
};

const std::vector<std::string> walledInMonster{
    "+--+--+--+--+--+", "|  |           |", "+--+  +  +  +  +", "|              |",
    "+  +  +--+  +  +", "|     | M|     |", "+  +  +--+  +  +", "|              |",
    "+  +  +  +  +  +", "|              |", "+--+--+--+--+--+",
};

// The monster at (5, 1) opens only to (6, 1), which lies on a ring with
// (7, 1), (7, 2) and (6, 2); everything else is walled in.
const std::vector<std::string> ring{
    "+--+--+--+--+--+--+--+", "|  |  |  |  | M      |", "+--+--+--+--+--+  +  +", "|  |  |  |  |  |     |",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+",
};

const std::vector<std::string> ringFoundTheOtherWay{
    "+--+--+--+--+--+--+--+", "|  |  |  |  | M  4  1|", "+--+--+--+--+--+  +  +", "|  |  |  |  |  | 3  2|",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+", "|  |  |  |  |  |  |  |", "+--+--+--+--+--+--+--+",
};

TEST(Walk, RunsNestedInTheDelay)
{
    struct Case {
        const char* name;
        std::vector<std::string> maze;
        Bod start;
        int innerAtEntry;  // the outer entry in whose delay the inner run starts
        InnerRun inner;
        bool najdeny, zastaveny;
        std::size_t outerBacktracks;  // after the inner run
        Log log;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"inner run finds: the outer returns without backing out",
         open5x5Monster55,
         {1, 1},
         3,
         {5, {5, 5}, {1, 1}},
         true,
         false,
         0,
         snakeLog,
         snakeToMonster55},
        {"inner run stopped: the outer unwinds",
         open5x5Monster55,
         {1, 1},
         3,
         {5, {5, 5}, {1, 1}, 2},
         false,
         true,
         3,
         {},
         open5x5Monster55},
        {"inner run exhausted: the outer re-enters its own cleared cells",
         corridor,
         {1, 1},
         5,
         {5, {5, 5}, {1, 5}},
         true,
         false,
         0,
         repeat({{"vlavo", 1}, {"vpravo", 1}, {"dole", 4}}),
         corridorReentered},
        {"inner run exhausted while the outer stands on the walled-in monster",
         walledInMonster,
         {3, 3},
         1,
         {5, {3, 3}, {1, 1}},
         false,
         false,
         1,
         {},
         walledInMonster},
        // The dimension lowered to 5 inside the delay: the inner run's clearing
        // leaves (6, 1) marked, so the outer backs out of the monster's cell
        // and reaches it again later by way of (7, 2), (6, 2) and (6, 1).
        {"monster backed out of keeps its mark and is found again",
         ring,
         {7, 1},
         3,
         {5, {5, 1}, {1, 1}},
         true,
         false,
         4,
         repeat({{"dole", 1}, {"vlavo", 1}, {"hore", 1}, {"vlavo", 1}}),
         ringFoundTheOtherWay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Search s(c.maze);
        const int n = static_cast<int>(c.maze.size() / 2);
        std::size_t backtracksBefore = 0;
        s.rec.onDelay = [&] {
            if (s.rec.delays != c.innerAtEntry)
                return;
            runInner(s, c.inner);
            backtracksBefore = s.rec.backtracks.size();
        };
        s.run(c.start.x, c.start.y);
        EXPECT_EQ(s.najdeny, c.najdeny);
        EXPECT_EQ(s.zastaveny, c.zastaveny);
        EXPECT_EQ(s.rec.backtracks.size() - backtracksBefore, c.outerBacktracks);
        EXPECT_EQ(s.log, c.log);
        EXPECT_EQ(obrazok(s.grid, n), spoj(c.after));
    }
}

// A build inside the delay of the snake's 399th cell clears the path's marks:
// the walk goes on over the cleared grid and its path grows past 400 cells.
TEST(Walk, PathGrowsPastTheGridsCellCount)
{
    Search s;
    ScriptedRandom none({});
    vytvorBludisko(
        s.grid, 20, 1, 20, [] { return 0; }, none);
    s.rec.onDelay = [&] {
        if (s.rec.delays == 399)
            vytvorBludisko(
                s.grid, 20, 1, 20, [] { return 0; }, none);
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
    ScriptedRandom none({});
    vytvorBludisko(
        s.grid, 20, 1, 20, [] { return 0; }, none);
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

// The outcome a command reports: a stop counts before a find.
TEST(Vysledok, StopComesBeforeAFind)
{
    struct Row {
        bool najdeny, zastaveny;
        Vysledok expected;
    };
    for (const Row& r : {Row{true, false, Vysledok::Najdeny}, Row{false, false, Vysledok::Nedosiahnutelny},
                         Row{false, true, Vysledok::Zastaveny}, Row{true, true, Vysledok::Zastaveny}}) {
        SCOPED_TRACE(testing::Message() << "najdeny " << r.najdeny << ", zastaveny " << r.zastaveny);
        EXPECT_EQ(vysledok(r.najdeny, r.zastaveny), r.expected);
    }
}
