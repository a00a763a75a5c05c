// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/Bludisko.h"

#include <algorithm>
#include <cstdlib>

// Keeps work on an N x N area inside the fixed grid: the functions taking n clamp it, directly or
// through vOblasti, so 3 acts as 5 and 99 as 20.
void TBludisko::mimoMriezky()
{
    // Unlike an assert, this also stops builds with NDEBUG.
    std::abort();
}

int platnyRozmer(int n)
{
    return std::clamp(n, TBludisko::MinRozmer, TBludisko::Velkost);
}

bool vOblasti(int n, int x, int y)
{
    n = platnyRozmer(n);
    return x >= 1 && x <= n && y >= 1 && y <= n;
}

void nuluj(TBludisko& grid, int n)
{
    n = platnyRozmer(n);
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            grid(x, y).cislo = Volna;
}

void umiestniNetvora(TBludisko& grid, int n, int x, int y)
{
    if (vOblasti(n, x, y))
        grid(x, y).cislo = Netvor;
}
