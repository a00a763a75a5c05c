// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Direction codes; the same number indexes a cell's wall flags.
enum Smer : int {
    Zaciatok = -1,  // no move: the first cell of a walk
    Vlavo = 0,      // left,  x - 1
    Vpravo = 1,     // right, x + 1
    Hore = 2,       // up,    y - 1
    Dole = 3,       // down,  y + 1
};

// The code of the side that faces back across side d.
constexpr int opacnySmer(int d)
{
    return d ^ 1;
}

// Column and row offsets of the neighbour across side d (0 for Zaciatok).
constexpr int smerDx(int d)
{
    return d == Vlavo ? -1 : d == Vpravo ? 1 : 0;
}
constexpr int smerDy(int d)
{
    return d == Hore ? -1 : d == Dole ? 1 : 0;
}

// The word a move in direction d adds to the direction log; empty for Zaciatok.
constexpr std::string_view smerSlovo(int d)
{
    switch (d) {
    case Vlavo:
        return "vlavo";
    case Vpravo:
        return "vpravo";
    case Hore:
        return "hore";
    case Dole:
        return "dole";
    default:
        return {};
    }
}

// Marks a cell can carry in `cislo`.
inline constexpr std::int32_t Volna = 0;
inline constexpr std::int32_t Netvor = -1;

struct TBunka {
    std::array<bool, 4> steny{};  // steny[d]: the side facing direction d is walled
    std::int32_t cislo = Volna;   // 0 free, -1 the monster, k >= 1 k-th cell of the path

    friend bool operator==(const TBunka&, const TBunka&) = default;
};
