// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "search/Walk.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Pohyb {
    int smer;
    int dx;
    int dy;
};

constexpr Pohyb pohyb(int smer)
{
    return {smer, smerDx(smer), smerDy(smer)};
}

// The fixed order of the tries at every cell, with each move's offsets, so a
// try costs a table read rather than a chain of tests of the direction.
constexpr std::array<Pohyb, 4> poradie{pohyb(Vpravo), pohyb(Vlavo), pohyb(Dole), pohyb(Hore)};

struct Volanie {
    int x;
    int y;
    int krok;
    int smer;
    int dalsi = 0;  // index into poradie of the next try
};

// A rendering whose entry left the cell unmarked: the walk would enter the
// cell again from its neighbour, deeper and deeper, and never end.
[[noreturn]] void neoznacena(const Volanie& v, int mark)
{
    std::fprintf(stderr, "hladaj: cell (%d, %d) entered as step %d holds mark %d after its entry steps\n", v.x, v.y,
                 v.krok, mark);
    std::abort();
}

// Guard, entry, monster and delay of one call; false when the call is refused.
bool vstup(TBludisko& grid, RunFlags flags, Rendering& rendering, const Volanie& v)
{
    if (!TBludisko::vMriezke(v.x, v.y))
        return false;
    if (flags.zastaveny) {
        rendering.stopSeen(v.x, v.y, v.krok, v.smer);
        return false;
    }
    const TBunka& cell = grid(v.x, v.y);
    if (cell.cislo > 0)
        return false;
    rendering.entry(v.x, v.y, v.krok, v.smer);
    // Checked before the found text and the delay: a search nested in the
    // delay clears the marks, which is no fault of this rendering.
    const int mark = cell.cislo;
    if (mark == Netvor) [[unlikely]] {
        rendering.found();
        flags.najdeny = true;
    } else if (mark != v.krok) [[unlikely]] {
        neoznacena(v, mark);
    }
    rendering.delay();
    return true;
}

}  // namespace

void hladaj(TBludisko& grid, RunFlags flags, Rendering& rendering, int x, int y, int krok, int smer)
{
    std::vector<Volanie> cesta;
    const Volanie start{x, y, krok, smer};
    if (!vstup(grid, flags, rendering, start))
        return;
    cesta.push_back(start);

    while (!cesta.empty()) {
        Volanie& v = cesta.back();
        if (v.dalsi < static_cast<int>(poradie.size())) {
            const Pohyb& p = poradie[static_cast<std::size_t>(v.dalsi++)];
            // The wall is read at the try: a build run during the delay may have rewritten it.
            if (flags.najdeny || grid(v.x, v.y).steny[static_cast<std::size_t>(p.smer)])
                continue;
            const Volanie dalsi{v.x + p.dx, v.y + p.dy, v.krok + 1, p.smer};
            if (vstup(grid, flags, rendering, dalsi))
                cesta.push_back(dalsi);  // v may dangle from here on
            continue;
        }
        const Volanie hotovo = v;
        cesta.pop_back();
        if (flags.najdeny)
            continue;
        // The monster keeps its mark even when a run nested in the delay after
        // the find left najdeny false and this cell is backed out of.
        TBunka& cell = grid(hotovo.x, hotovo.y);
        if (cell.cislo != Netvor)
            cell.cislo = Volna;
        rendering.backtrack(hotovo.x, hotovo.y, hotovo.smer);
    }
}
