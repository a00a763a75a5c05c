// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bunka.h"

#include <array>
#include <cstddef>

// The fixed 20 x 20 grid, indexed [x][y] with both coordinates from 1 to 20.
// There are no guard cells: a position outside 1..20 does not exist.
class TBludisko {
public:
    static constexpr int Velkost = 20;
    static constexpr int MinRozmer = 5;

    static constexpr bool vMriezke(int x, int y) { return x >= 1 && x <= Velkost && y >= 1 && y <= Velkost; }

    // Precondition: vMriezke(x, y). Out-of-grid access terminates rather than
    // touching memory that is not a cell. Inline: the walk calls it at every try.
    TBunka& operator()(int x, int y)
    {
        if (!vMriezke(x, y))
            mimoMriezky();
        return bunky_[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
    }
    const TBunka& operator()(int x, int y) const
    {
        if (!vMriezke(x, y))
            mimoMriezky();
        return bunky_[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
    }

    friend bool operator==(const TBludisko&, const TBludisko&) = default;

private:
    [[noreturn]] static void mimoMriezky();

    std::array<std::array<TBunka, Velkost>, Velkost> bunky_{};
};

// A dimension handed in from outside, brought into 5..20 so no area reaches past the grid.
int platnyRozmer(int n);

// Whether (x, y) lies in the N x N area.
bool vOblasti(int n, int x, int y);

// Clears the mark of every cell of the N x N area, column by column.
void nuluj(TBludisko& grid, int n);

// Puts the monster mark on (x, y); a position outside the N x N area is ignored.
void umiestniNetvora(TBludisko& grid, int n, int x, int y);
