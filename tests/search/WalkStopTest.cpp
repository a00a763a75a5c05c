// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Stops, and lines typed into the log during a run.

#include "WalkRecorder.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

TEST(Walk, StopDuringADelayUnwindsTheWholePathLastFirst)
{
    // Left alone, this walk finds the monster at entry 94, so 93 is the last delay in which a stop
    // still precedes the find.
    for (int k : {1, 2, 6, 13, 40, 93}) {
        SCOPED_TRACE("stop at entry " + std::to_string(k));
        Search s(sNetvorom(otvorene(5), 5, 2));
        const std::string before = znacky(s.grid, 5);
        std::vector<Bod> pathAtStop;
        std::size_t backedOutBefore = 0;
        s.inDelay(k, [&] {
            s.zastaveny = true;
            pathAtStop = s.rec.cesta();
            // The start logs no word: at k = 6 the path has six cells and the log five lines.
            EXPECT_EQ(s.log.size(), pathAtStop.size() - 1);
            // Backtracks up to here belong to dead ends left before the stop; only the later ones
            // must match the reversed path.
            backedOutBefore = s.rec.backtracks.size();
        });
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
        EXPECT_EQ(znacky(s.grid, 5), before);
    }
}

TEST(Walk, StopAfterTheFindKeepsThePath)
{
    Search s(sNetvorom(otvorene(5), 5, 5));
    s.rec.onDelay = [&] {
        // The found text precedes the delay of the same call, so the stop falls in the delay of
        // the monster's own cell, entry 25.
        if (s.rec.founds == 1)
            s.zastaveny = true;
    };
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_TRUE(s.zastaveny);
    EXPECT_TRUE(s.rec.backtracks.empty());
    EXPECT_EQ(s.log, snakeLog);
    EXPECT_EQ(znacky(s.grid, 5), spoj(snakeMarks));
}

// A line typed into the log during a delay is what the next backtrack deletes.
TEST(Walk, TypedLogLinesTakePartInTheDeletes)
{
    Search s(deadEndRight);
    // Entry 2 is the dead end (2, 1), so the log holds "vpravo", "typed"; backing out removes
    // "typed", and "dole" then follows the leftover "vpravo".
    s.inDelay(2, [&] { s.log.emplace_back("typed"); });
    s.run(1, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_EQ(s.log, (Log{"vpravo", "dole"}));
}

}  // namespace
