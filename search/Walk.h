// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"

// The run flags of a search: the monster was reached / the user asked to stop.
struct RunFlags {
    bool& najdeny;
    bool& zastaveny;
};

// How a run ended, as its command reports it.
enum class Vysledok {
    Najdeny,          // the monster was reached
    Zastaveny,        // the user stopped the run, before or after a find
    Nedosiahnutelny,  // every simple path from the start was tried
};

// The outcome of a run from its flags: a stop counts before a find.
constexpr Vysledok vysledok(bool najdeny, bool zastaveny)
{
    if (zastaveny)
        return Vysledok::Zastaveny;
    return najdeny ? Vysledok::Najdeny : Vysledok::Nedosiahnutelny;
}

// What one search supplies to the walk. Each search decides the order of its
// own entry and backtrack steps (log line, mark, drawing, repaint).
class Rendering {
public:
    virtual ~Rendering() = default;
    // Entering (x, y) by move `smer` as the `krok`-th cell of the path. Must
    // call oznac(cell, krok) at the search's own place among its steps: when
    // it returns, the cell holds krok or the monster's -1, or the walk prints
    // the cell on standard error and aborts.
    virtual void entry(int x, int y, int krok, int smer) = 0;
    // The found text, shown modally.
    virtual void found() = 0;
    // The delay after each entry and the dispatch of pending events.
    virtual void delay() = 0;
    // Backing out of (x, y), entered by move `smer`, after its mark was freed.
    virtual void backtrack(int x, int y, int smer) = 0;
    // The call into (x, y) refused because the stop flag is set; only a trace
    // wants to know, so nothing happens unless a rendering overrides it.
    virtual void stopSeen(int /*x*/, int /*y*/, int /*krok*/, int /*smer*/) {}
};

// Marks an entered cell: a free cell takes krok, the monster keeps its mark.
inline void oznac(TBunka& cell, int krok)
{
    if (cell.cislo == Volna)
        cell.cislo = krok;
}

// The backtracking walk from (x, y): at every cell it tries right, left, down
// and up, entering each open neighbour that is not on the current path, until
// the monster's cell is entered, the stop flag is seen, or every simple path
// has been tried. Backing out frees a cell's mark, never the monster's -1.
// Iterative, so nested runs cost little machine stack; a move that would leave
// the 20 x 20 grid counts as blocked.
void hladaj(TBludisko& grid, RunFlags flags, Rendering& rendering, int x, int y, int krok, int smer);
