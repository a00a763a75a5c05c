// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/Generator.h"

namespace {

// Walls the inner position across side s of (x, y) on both sides; false when
// that side is on the border or the position was walled already.
bool postavStenu(TBludisko& grid, int n, int s, int x, int y)
{
    const int nx = x + smerDx(s);
    const int ny = y + smerDy(s);
    if (!vOblasti(n, nx, ny))
        return false;
    TBunka& here = grid(x, y);
    TBunka& there = grid(nx, ny);
    const bool novy = !(here.steny[s] && there.steny[opacnySmer(s)]);
    here.steny[s] = true;
    there.steny[opacnySmer(s)] = true;
    return novy;
}

}  // namespace

void vytvorBludisko(TBludisko& grid, int n, int netvorX, int netvorY, const std::function<std::int32_t()>& readCount,
                    RandomSource& random)
{
    n = platnyRozmer(n);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            grid(x, y).steny = {};
    nuluj(grid, n);
    umiestniNetvora(grid, n, netvorX, netvorY);
    for (int i = 1; i <= n; ++i) {
        grid(1, i).steny[Vlavo] = true;
        grid(n, i).steny[Vpravo] = true;
        grid(i, 1).steny[Hore] = true;
        grid(i, n).steny[Dole] = true;
    }

    const std::int32_t count = readCount();

    // Once every inner position is walled no further draw can change the maze,
    // and which maze a seed yields is ours to choose, so the remaining draws
    // are skipped: a count of 2147483647 then costs a few thousand draws.
    const int innerPositions = 2 * n * (n - 1);
    int walled = 0;
    for (std::int32_t i = 0; i < count && walled < innerPositions; ++i) {
        const int s = random.r(4);
        const int x = random.r(n) + 1;
        const int y = random.r(n) + 1;
        if (postavStenu(grid, n, s, x, y))
            ++walled;
    }
}

int pocetVnutornychStien(const TBludisko& grid, int n)
{
    n = platnyRozmer(n);
    int count = 0;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (x < n && grid(x, y).steny[Vpravo] && grid(x + 1, y).steny[Vlavo])
                ++count;
            if (y < n && grid(x, y).steny[Dole] && grid(x, y + 1).steny[Hore])
                ++count;
        }
    return count;
}
