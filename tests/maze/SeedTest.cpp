// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// A seed gives the same maze everywhere: the numbers of std::mt19937 are fixed
// by the C++ standard, and the way they are brought into a range is ours. A
// change of either shows here as another picture.

#include "maze/Generator.h"
#include "maze/RandomSource.h"
#include "support/AsciiMaze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Seed, FortyTwoGivesThisTwelveByTwelveMazeWithNinetyDraws)
{
    TBludisko grid;
    MtRandom random(42u);
    vytvorBludisko(
        grid, 12, 8, 8, [] { return 90; }, random);
    EXPECT_EQ(obrazok(grid, 12), spoj({
                                     "+--+--+--+--+--+--+--+--+--+--+--+--+", "|     |     |                       |",
                                     "+--+  +--+  +  +  +  +  +  +  +  +  +", "|                                |  |",
                                     "+  +  +  +--+  +  +  +  +  +  +--+  +", "|                    |           |  |",
                                     "+  +--+--+  +--+  +--+  +  +  +  +  +", "|           |        |     |     |  |",
                                     "+--+  +  +--+--+  +  +  +--+  +  +--+", "|  |           |  |     |           |",
                                     "+  +  +  +  +  +  +--+  +--+  +  +  +", "|     |     |  |  |     |           |",
                                     "+  +--+--+  +--+  +  +  +  +  +  +--+", "|                 |                 |",
                                     "+  +  +--+  +--+--+  +--+  +  +  +  +", "|           |          M|     |  |  |",
                                     "+  +  +  +  +--+  +--+  +  +  +  +--+", "|           |                       |",
                                     "+  +  +--+--+  +  +  +--+  +--+--+  +", "|     |           |     |     |     |",
                                     "+--+  +  +  +  +  +  +  +  +  +--+--+", "|     |     |        |  |     |  |  |",
                                     "+  +--+  +  +--+  +--+  +  +  +  +--+", "|  |              |              |  |",
                                     "+--+--+--+--+--+--+--+--+--+--+--+--+",
                                 }));
}

TEST(Seed, TheEngineIsTheStandardOne)
{
    // The standard's own check value: the 10000th number of a default-seeded mt19937.
    std::mt19937 engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 4123659995u);
}

TEST(Seed, FirstDrawsOfSeedFortyTwo)
{
    MtRandom random(42u);
    std::vector<int> draws;
    for (int n : {4, 12, 12, 4, 12, 12, 20, 1, 7})
        draws.push_back(random.r(n));
    EXPECT_EQ(draws, (std::vector<int>{2, 11, 4, 2, 6, 11, 0, 0, 0}));
}

// A number at or above the largest multiple of n that fits in 32 bits is drawn
// again. Where that bites hardest, n a little above 2^32 / 3, about a quarter
// of the numbers are refused; a plain modulo would then give values below
// 2^32 - 2n twice the share of the others.
TEST(Seed, LargeRangesAreDrawnWithoutBias)
{
    MtRandom random(7u);
    constexpr int n = 1'500'000'000;
    constexpr std::int64_t doubledByModulo = (std::int64_t{1} << 32) - 2 * std::int64_t{n};
    constexpr int draws = 4000;
    int low = 0;
    for (int i = 0; i < draws; ++i) {
        const int v = random.r(n);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, n);
        low += v < doubledByModulo;
    }
    // Unbiased: 0.863 of the draws (3452, spread 22); plain modulo: 0.927 (3708).
    EXPECT_LT(low, 3580) << "values below " << doubledByModulo << " come too often";
    EXPECT_GT(low, 3330);
}

}  // namespace
