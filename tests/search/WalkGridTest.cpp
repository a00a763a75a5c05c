// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The walk over what the last build left: the grid's edge, a raised or
// lowered dimension, walls rewritten during a delay.

#include "WalkRecorder.h"

#include <vector>

namespace {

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
    postavOtvorene(s.grid, 5, {5, 5});
    s.inDelay(200, [&] { s.zastaveny = true; });
    s.run(20, 20);
    EXPECT_EQ(s.rec.entries.size(), 200u);
    for (const Krok& k : s.rec.entries)
        ASSERT_TRUE(TBludisko::vMriezke(k.x, k.y));
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.rec.cesta(), std::vector<Bod>{});
}

// N lowered from 7 to 5 without a build: the clearing before the run reaches
// only the 5 x 5 area, the walk follows the walls of the 7 x 7 build beyond it,
// whose two top rows are all it can reach. The stale step number 9 refuses its
// cell; the stale monster mark at (6, 2) is found.
TEST(Walk, AfterNWasLoweredTheWalkMeetsStaleMarks)
{
    Search s({
        "+--+--+--+--+--+--+--+",
        "|                9  M|",
        "+  +--+--+--+--+--+--+",
        "|                M|  |",
        "+--+--+--+--+--+--+--+",
    });
    nuluj(s.grid, 5);
    umiestniNetvora(s.grid, 5, 5, 5);
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_EQ(s.rec.entries.size(), 11u);
    EXPECT_EQ(s.log, repeat({{"dole", 1}, {"vpravo", 5}}));
    EXPECT_EQ(znacky(s.grid, 7, 2), spoj({
                                        "  1  .  .  .  .  9  M",
                                        "  2  3  4  5  6  M  .",
                                    }));
}

// A build during the delay of (2, 1) walls (2, 1) in on the right and below,
// and (1, 1) below, and clears every mark. The walk reads each wall at its
// try, so (1, 1) can no longer go down to the open rest of the maze.
TEST(Walk, WallsBuiltDuringADelayAreReadAtEachTry)
{
    Search s(sNetvorom(otvorene(5), 5, 5));
    ScriptedRandom random({1, 1, 0, 3, 1, 0, 3, 0, 0});
    s.inDelay(2, [&] {
        vytvorBludisko(
            s.grid, 5, 5, 5, [] { return 3; }, random);
    });
    s.run(1, 1);
    EXPECT_EQ(s.rec.entries,
              (std::vector<Krok>{{1, 1, 1, Zaciatok}, {2, 1, 2, Vpravo}, {1, 1, 3, Vlavo}, {2, 1, 4, Vpravo}}));
    EXPECT_FALSE(s.najdeny);
    EXPECT_TRUE(s.log.empty());
}

}  // namespace
