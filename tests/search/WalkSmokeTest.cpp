/*
 * Walks a grid with a rendering that marks the entered cells and counts the calls, to check that a
 * start on the monster ends with the find in the first call.
 */
#include "search/Walk.h"

#include <gtest/gtest.h>

namespace {

struct CountingRendering : Rendering {
    TBludisko& grid;
    explicit CountingRendering(TBludisko& g) : grid(g) {}
    void entry(int x, int y, int krok, int) override
    {
        ++entries;
        oznac(grid(x, y), krok);
    }
    void found() override { ++founds; }
    void delay() override {}
    void backtrack(int, int, int) override { ++backtracks; }
    int entries = 0, founds = 0, backtracks = 0;
};

TEST(WalkSmoke, StartOnMonster)
{
    TBludisko grid;
    grid(2, 2).cislo = Netvor;
    bool najdeny = false, zastaveny = false;
    CountingRendering r(grid);
    hladaj(grid, {najdeny, zastaveny}, r, 2, 2, 1, Zaciatok);
    EXPECT_TRUE(najdeny);
    EXPECT_EQ(r.entries, 1);
    EXPECT_EQ(r.founds, 1);
    // The monster's cell stays on the path as its end, so nothing is backed out of.
    EXPECT_EQ(r.backtracks, 0);
}

} // namespace
