// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/AsciiMaze.h"

#include <stdexcept>

namespace {

char at(const std::vector<std::string>& rows, std::size_t r, std::size_t c)
{
    return r < rows.size() && c < rows[r].size() ? rows[r][c] : ' ';
}

} // namespace

void zObrazka(TBludisko& grid, const std::vector<std::string>& rows)
{
    if (rows.size() < 3 || rows.size() % 2 == 0)
        throw std::invalid_argument("picture needs 2N+1 lines");
    const int n = static_cast<int>(rows.size() / 2);
    if (n > TBludisko::Velkost)
        throw std::invalid_argument("picture larger than the grid");
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const std::size_t top = static_cast<std::size_t>(2 * (y - 1));
            const std::size_t mid = top + 1;
            const std::size_t left = static_cast<std::size_t>(3 * (x - 1));
            TBunka& c = grid(x, y);
            c.steny[Hore] = at(rows, top, left + 1) == '-';
            c.steny[Dole] = at(rows, top + 2, left + 1) == '-';
            c.steny[Vlavo] = at(rows, mid, left) == '|';
            c.steny[Vpravo] = at(rows, mid, left + 3) == '|';
            const std::string inside{at(rows, mid, left + 1), at(rows, mid, left + 2)};
            if (inside.find('M') != std::string::npos)
                c.cislo = Netvor;
            else if (inside.find_first_of("0123456789") != std::string::npos)
                c.cislo = std::stoi(inside);
            else
                c.cislo = Volna;
        }
    }
}

std::string obrazok(const TBludisko& grid, int n)
{
    n = platnyRozmer(n);
    std::string out;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x)
            out += grid(x, y).steny[Hore] ? "+--" : "+  ";
        out += "+\n";
        for (int x = 1; x <= n; ++x) {
            out += grid(x, y).steny[Vlavo] ? '|' : ' ';
            const int m = grid(x, y).cislo;
            std::string mark = m == Netvor ? " M" : m == 0 ? "  " : std::to_string(m);
            if (mark.size() < 2)
                mark = " " + mark;
            out += mark.substr(0, 2);
        }
        out += grid(n, y).steny[Vpravo] ? "|\n" : " \n";
    }
    for (int x = 1; x <= n; ++x)
        out += grid(x, n).steny[Dole] ? "+--" : "+  ";
    out += "+\n";
    return out;
}

std::string spoj(const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& row : rows)
        out += row + "\n";
    return out;
}
