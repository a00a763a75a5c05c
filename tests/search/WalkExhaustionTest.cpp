// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Exhaustion: one entry for every simple path from the start.

#include "WalkRecorder.h"

#include <cstdint>

namespace {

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

// The only inner walls close the monster on its left and upper sides.
TEST(Walk, CutOffMonsterTriesEverySimplePath)
{
    Search s(sStenou(sStenou(sNetvorom(otvorene(5), 5, 5), 5, 5, Vlavo), 5, 5, Hore));
    const std::string before = znacky(s.grid, 5);
    const std::int64_t paths = pocetJednoduchychCiest(s.grid, 5, 1, 1);
    s.run(1, 1);
    EXPECT_EQ(static_cast<std::int64_t>(s.rec.entries.size()), paths);
    EXPECT_EQ(paths, 81'599);
    EXPECT_EQ(s.rec.backtracks.size(), s.rec.entries.size());
    EXPECT_EQ(s.rec.founds, 0);
    EXPECT_FALSE(s.najdeny);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(znacky(s.grid, 5), before) << "every mark but the monster's is free again";
}

}  // namespace
