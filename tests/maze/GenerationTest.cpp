// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/Generator.h"
#include "support/AsciiMaze.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds mazes with vytvorBludisko and checks the resulting grid, the draws consumed and the
// moment the count is read. Small cases feed a ScriptedRandom fixed draws and compare the obrazok
// picture with an expected one; large cases use MtRandom and check invariants, since no picture is
// known beforehand. Most grids are first filled with a pattern, so that a cell left unreset inside
// the area, or touched outside it, shows up. Cells are addressed as (column, row), both counted
// from 1.
constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();

// A cell value no build would leave: every cell gets its own walls and mark.
TBunka vzor(int x, int y)
{
    // The number tells the cells apart while y stays below 100: (3, 7) gets 307. Being nonzero, it
    // also shows up as a stray mark if a build fails to reset the cell.
    return TBunka{{(x + y) % 2 == 0, x % 3 == 0, y % 2 == 1, true}, 100 * x + y};
}

void vyplnVzorom(TBludisko& grid)
{
    for (int x = 1; x <= TBludisko::Velkost; ++x)
        for (int y = 1; y <= TBludisko::Velkost; ++y)
            grid(x, y) = vzor(x, y);
}

// Recomputes vzor instead of keeping a copy of the grid, so it holds only for a grid that went
// through vyplnVzorom before its one build. A cell counts as outside when either coordinate
// exceeds n; walls and mark must both be untouched.
testing::AssertionResult mimoOblastiNetknute(const TBludisko& grid, int n)
{
    for (int x = 1; x <= TBludisko::Velkost; ++x)
        for (int y = 1; y <= TBludisko::Velkost; ++y)
            if ((x > n || y > n) && !(grid(x, y) == vzor(x, y)))
                return testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") outside the " << n << " x " << n << " area was changed";
    return testing::AssertionSuccess();
}

// The ranges expected of the generator, in call order: n = 5 with 2 draws gives 4, 5, 5, 4, 5, 5.
std::vector<int> rozsahy(int n, int draws)
{
    std::vector<int> out;
    for (int i = 0; i < draws; ++i)
        out.insert(out.end(), {4, n, n});
    return out;
}

// ---------------------------------------------------------------------------
// Scripted draws: the draw values are (side, column - 1, row - 1).

struct ScriptCase {
    const char* name;
    int n, mx, my;
    std::int32_t count;
    std::vector<int> draws;
    std::vector<std::string> maze;
};

// Side codes are 0 left, 1 right, 2 up and 3 down, so {1, 1, 2} walls the right side of column 2,
// row 3. In the border case {0, 0, 2} is the left side of (1, 3), which is closed already.
TEST(Generation, ScriptedDrawsWallBothCopies)
{
    const ScriptCase cases[] = {
        {"one draw, right side of (2, 3)", 5, 3, 3, 1, {1, 1, 2}, sStenou(sNetvorom(otvorene(5), 3, 3), 2, 3, Vpravo)},
        {"border draws change nothing", 5, 1, 1, 4, {0, 0, 2, 1, 4, 0, 2, 3, 0, 3, 1, 4}, sNetvorom(otvorene(5), 1, 1)},
        // left of (2,1), the same wall from (1,1), up of (4,6), down of (6,2)
        {"every side code, a wall drawn twice",
         6,
         6,
         6,
         4,
         {0, 1, 0, 1, 0, 0, 2, 3, 5, 3, 5, 1},
         sStenou(sStenou(sStenou(sNetvorom(otvorene(6), 6, 6), 2, 1, Vlavo), 4, 6, Hore), 6, 2, Dole)},
        {"count smaller than the script",
         5,
         5,
         1,
         1,
         {3, 0, 0, 3, 1, 1},
         sStenou(sNetvorom(otvorene(5), 5, 1), 1, 1, Dole)},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBludisko grid;
        vyplnVzorom(grid);
        ScriptedRandom random(c.draws);
        vytvorBludisko(
            grid, c.n, c.mx, c.my, [&] { return c.count; }, random);
        EXPECT_EQ(obrazok(grid, c.n), spoj(c.maze));
        // The length matters as much as the values: a border draw or a repeated wall still uses up
        // one of the count, and in the last case the script's second triple must stay unread.
        EXPECT_EQ(random.ranges, rozsahy(c.n, c.count)) << "draws are side r(4), column r(N), row r(N)";
        EXPECT_TRUE(mimoOblastiNetknute(grid, c.n));
    }
}

// Counts of 0 or less, and a count text that fails to convert, leave the open
// maze inside its closed border; the count is read only once that is built.
TEST(Generation, NoDrawsWithoutAPositiveCount)
{
    const std::vector<std::string> open = sNetvorom(otvorene(6), 1, 5);
    struct Case {
        const char* name;
        std::int32_t count;
        bool fails;
    };
    const Case cases[] = {
        {"0", 0, false},
        {"-1", -1, false},
        {"most negative", std::numeric_limits<std::int32_t>::min(), false},
        {"count text not an integer", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBludisko grid;
        vyplnVzorom(grid);
        ScriptedRandom random({});
        // Stays empty if the count is never read, and then the comparison with the open maze
        // fails.
        std::string atRead;
        // Takes the picture before it throws, so the failing case also proves that the border was
        // closed by then.
        const auto readCount = [&]() -> std::int32_t {
            atRead = obrazok(grid, 6);
            if (c.fails)
                throw std::runtime_error("'x' is not a valid integer value");
            return c.count;
        };
        if (c.fails)
            EXPECT_THROW(vytvorBludisko(grid, 6, 1, 5, readCount, random), std::runtime_error);
        else
            vytvorBludisko(grid, 6, 1, 5, readCount, random);
        EXPECT_EQ(atRead, spoj(open)) << "the count was read before the border was closed";
        // After a throw too, the grid must be the finished open maze with its monster, not a
        // half-built one.
        EXPECT_EQ(obrazok(grid, 6), spoj(open));
        EXPECT_TRUE(random.ranges.empty());
        EXPECT_TRUE(mimoOblastiNetknute(grid, 6));
    }
}

// ---------------------------------------------------------------------------
// Once every inner position is walled, drawing stops.

TEST(Generation, StopsDrawingOnceEveryInnerPositionIsWalled)
{
    // Every inner position of the 5 x 5 area once, with a border draw and a
    // repeated wall mixed in; any draw past the last one fails the script.
    std::vector<int> draws{0, 0, 3, 1, 0, 0, 0, 1, 0};
    for (int y = 1; y <= 5; ++y)
        for (int x = 2; x <= 5; ++x)
            if (!(x == 2 && y == 1))
                draws.insert(draws.end(), {0, x - 1, y - 1});
    // The undersides of rows 1 to 4 are the other 20 of the 40 inner positions; the left sides of
    // columns 2 to 5 were the first 20. The last triple walls below (5, 4).
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y)
            draws.insert(draws.end(), {3, x - 1, y - 1});

    TBludisko grid;
    ScriptedRandom random(draws);
    vytvorBludisko(
        grid, 5, 4, 2, [] { return MaxCount; }, random);
    // The script holds 42 triples for 40 positions. If the repeated wall counted as a new one,
    // drawing would stop a triple early and leave the underside of (5, 4) open.
    EXPECT_EQ(random.used(), draws.size());
    EXPECT_EQ(obrazok(grid, 5), spoj(sNetvorom(uzavrete(5), 4, 2)));
}

// Remembers every draw of the program's generator.
class RecordedRandom final : public RandomSource {
public:
    explicit RecordedRandom(std::uint32_t seed) : mt_(seed) {}
    // emplace_back returns a reference to the stored element, so the caller gets exactly the
    // number that was recorded.
    int r(int n) override { return draws.emplace_back(mt_.r(n)); }
    std::vector<int> draws;

private:
    MtRandom mt_;
};

TEST(Generation, HugeCountStopsAtTheDrawThatWallsTheLastPosition)
{
    TBludisko grid;
    RecordedRandom random(2024u);
    vytvorBludisko(
        grid, 20, 8, 8, [] { return MaxCount; }, random);
    // A 20 x 20 area has 20 * 19 inner positions in each direction, 760 in all.
    EXPECT_EQ(pocetVnutornychStien(grid, 20), 2 * 20 * 19);
    ASSERT_LT(random.draws.size(), 3'000'000u);
    ASSERT_EQ(random.draws.size() % 3, 0u);

    // The same draws but the last leave exactly one position open.
    TBludisko replay;
    ScriptedRandom scripted(random.draws);
    // Three values make one draw, so this count leaves the last recorded triple unread. One open
    // position in the replay then proves that this triple closed the maze and that no draw
    // followed it.
    const auto count = static_cast<std::int32_t>(random.draws.size() / 3 - 1);
    vytvorBludisko(
        replay, 20, 8, 8, [count] { return count; }, scripted);
    EXPECT_EQ(pocetVnutornychStien(replay, 20), 2 * 20 * 19 - 1);
}

// ---------------------------------------------------------------------------
// The invariants of a built maze, over many seeds, sizes and counts.

testing::AssertionResult invarianty(const TBludisko& grid, int n, std::int32_t count)
{
    const auto fail = [&] { return testing::AssertionFailure() << "\n" << obrazok(grid, n); };
    for (int i = 1; i <= n; ++i)
        if (!grid(1, i).steny[Vlavo] || !grid(n, i).steny[Vpravo] || !grid(i, 1).steny[Hore] || !grid(i, n).steny[Dole])
            return fail() << "border open at " << i;
    int walled = 0;
    int monsters = 0;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            // Each inner position is counted once, from the cell on its left or above it; the
            // neighbour's copy is only compared.
            const TBunka& c = grid(x, y);
            if (x < n) {
                if (c.steny[Vpravo] != grid(x + 1, y).steny[Vlavo])
                    return fail() << "copies disagree right of (" << x << ", " << y << ")";
                walled += c.steny[Vpravo];
            }
            if (y < n) {
                if (c.steny[Dole] != grid(x, y + 1).steny[Hore])
                    return fail() << "copies disagree below (" << x << ", " << y << ")";
                walled += c.steny[Dole];
            }
            if (c.cislo == Netvor)
                ++monsters;
            else if (c.cislo != 0)
                return fail() << "mark " << c.cislo << " at (" << x << ", " << y << ")";
        }
    if (monsters != 1)
        return fail() << monsters << " monster marks";
    // An upper bound only, because border draws and repeats add no wall. For n = 5, a count of 17
    // allows 17 walls, 5000 allows 40 and a negative count none.
    const std::int64_t most = std::min<std::int64_t>(count < 0 ? 0 : count, std::int64_t{2} * n * (n - 1));
    if (walled > most)
        return fail() << walled << " walled positions, at most " << most;
    if (count == MaxCount && walled != 2 * n * (n - 1))
        return fail() << "only " << walled << " positions walled after " << count << " draws";
    return mimoOblastiNetknute(grid, n);
}

TEST(Generation, InvariantsOverSeedsSizesAndCounts)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        // One generator runs through all sizes and counts of a seed, so a failing case depends on
        // the draws of the cases before it and can't be repeated from its seed and N alone.
        MtRandom random(seed);
        for (int n = 5; n <= 20; ++n)
            for (std::int32_t count : {0, 1, 2, 17, 50, 400, 5000, MaxCount}) {
                TBludisko grid;
                vyplnVzorom(grid);
                const int mx = 1 + random.r(n);
                const int my = 1 + random.r(n);
                vytvorBludisko(
                    grid, n, mx, my, [count] { return count; }, random);
                ASSERT_TRUE(invarianty(grid, n, count)) << "seed " << seed << ", N " << n << ", count " << count;
                // The invariants find exactly one monster mark but not where it stands.
                ASSERT_EQ(grid(mx, my).cislo, Netvor);
            }
    }
}

// ---------------------------------------------------------------------------
// A smaller build inside an earlier larger one, then the larger N again.

TEST(Generation, SmallerBuildKeepsTheOldMazeBeyondItsArea)
{
    TBludisko grid;
    MtRandom random(99u);
    vytvorBludisko(
        grid, 20, 15, 15, [] { return 300; }, random);
    // Must be copied before the second build, as the reference for the cells beyond column or row
    // 10.
    const TBludisko first = grid;
    vytvorBludisko(
        grid, 10, 10, 10, [] { return 50; }, random);

    SCOPED_TRACE("\n" + obrazok(grid, 20));
    for (int i = 1; i <= 10; ++i) {
        // Only the inner cell's copy is checked: column 11 keeps its old walls, so the two copies
        // along this edge may disagree.
        EXPECT_TRUE(grid(10, i).steny[Vpravo]) << "border of the 10 x 10 maze at row " << i;
        EXPECT_TRUE(grid(i, 10).steny[Dole]) << "border of the 10 x 10 maze at column " << i;
    }
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            if (x > 10 || y > 10) {
                EXPECT_EQ(grid(x, y), first(x, y)) << "(" << x << ", " << y << ")";
            }
    // The old monster lies outside the 10 x 10 area, so the grid now holds two marks; clearing the
    // full size removes the old one.
    EXPECT_EQ(grid(15, 15).cislo, Netvor);
    EXPECT_EQ(grid(10, 10).cislo, Netvor);

    nuluj(grid, 20);
    EXPECT_EQ(grid(15, 15).cislo, 0);
}

}  // namespace
