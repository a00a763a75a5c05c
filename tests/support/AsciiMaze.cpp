// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/AsciiMaze.h"

#include <algorithm>
#include <stdexcept>

namespace {

char at(const std::vector<std::string>& rows, std::size_t r, std::size_t c)
{
    return r < rows.size() && c < rows[r].size() ? rows[r][c] : ' ';
}

}  // namespace

int sirkaObrazka(const std::vector<std::string>& rows)
{
    return rows.empty() ? 0 : static_cast<int>((rows.front().size() - 1) / 3);
}

int vyskaObrazka(const std::vector<std::string>& rows)
{
    // Integer division drops the closing border line: 5 lines give 2 rows.
    return static_cast<int>(rows.size() / 2);
}

void zObrazka(TBludisko& grid, const std::vector<std::string>& rows)
{
    // Only the first line's width is checked. Both size checks come before any write, so a
    // rejected picture leaves the grid unchanged.
    if (rows.size() < 3 || rows.size() % 2 == 0 || rows.front().size() < 4 || rows.front().size() % 3 != 1)
        throw std::invalid_argument("picture needs 2H+1 lines of 3W+1 characters");
    const int w = sirkaObrazka(rows);
    const int h = vyskaObrazka(rows);
    if (w > TBludisko::Velkost || h > TBludisko::Velkost)
        throw std::invalid_argument("picture larger than the grid");
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            const std::size_t top = 2 * static_cast<std::size_t>(y - 1);
            const std::size_t mid = top + 1;
            const std::size_t left = 3 * static_cast<std::size_t>(x - 1);
            TBunka& c = grid(x, y);
            // The first dash alone decides. Cell (2, 1) has left = 3 and takes its left wall from
            // column 3, where cell (1, 1) reads its right one, so the two copies agree.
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

// Inner walls are drawn from the top and left flags alone, so if the two copies of a wall differ,
// the lower or right cell's copy shows.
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
                mark.insert(0, 1, ' ');
            // Two characters keep the columns aligned: 7 becomes " 7", but 123 is cut to "12".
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

std::vector<std::string> otvorene(int n)
{
    std::string border;
    std::string inner;
    for (int x = 1; x <= n; ++x) {
        border += "+--";
        inner += "+  ";
    }
    // Needs n of at least 1, or the length goes negative before the cast. For n = 2, 5 spaces and
    // two bars make 7 characters.
    const std::string row = "|" + std::string(static_cast<std::size_t>(3 * n - 1), ' ') + "|";
    std::vector<std::string> out{border + "+"};
    for (int y = 1; y <= n; ++y) {
        out.push_back(row);
        out.push_back(y < n ? inner + "+" : border + "+");
    }
    return out;
}

std::vector<std::string> uzavrete(int n)
{
    std::string wall;
    std::string cells;
    for (int x = 1; x <= n; ++x) {
        wall += "+--";
        cells += "|  ";
    }
    std::vector<std::string> out{wall + "+"};
    for (int y = 1; y <= n; ++y) {
        out.push_back(cells + "|");
        out.push_back(wall + "+");
    }
    return out;
}

std::vector<std::string> sNetvorom(std::vector<std::string> picture, int x, int y)
{
    std::string& row = picture.at(static_cast<std::size_t>(2 * y - 1));
    // The second content column, as obrazok() places it. at() throws std::out_of_range for a cell
    // outside the picture.
    row.at(static_cast<std::size_t>(3 * x - 1)) = 'M';
    return picture;
}

std::vector<std::string> sStenou(std::vector<std::string> picture, int x, int y, int smer)
{
    const auto row = [&](int r) -> std::string& { return picture.at(static_cast<std::size_t>(r)); };
    const auto column = 3 * static_cast<std::size_t>(x - 1);
    switch (smer) {
    case Vlavo:
        row(2 * y - 1).at(column) = '|';
        break;
    case Vpravo:
        row(2 * y - 1).at(column + 3) = '|';
        break;
    case Hore:
        row(2 * y - 2).replace(column + 1, 2, "--");
        break;
    case Dole:
        row(2 * y).replace(column + 1, 2, "--");
        break;
    default:
        throw std::invalid_argument("no such side");
    }
    return picture;
}

std::vector<std::string> sChodbou(std::vector<std::string> picture, int y, int x1, int x2)
{
    std::string& row = picture.at(static_cast<std::size_t>(2 * y - 1));
    // Column 3x is the wall right of cell x: x1 = 1 and x2 = 3 clear columns 3 and 6, and cell 3
    // keeps its right wall.
    for (int x = x1; x < x2; ++x)
        row.at(3 * static_cast<std::size_t>(x)) = ' ';
    return picture;
}

std::string znacky(const TBludisko& grid, int width, int height)
{
    std::string out;
    for (int y = 1; y <= std::min(height, TBludisko::Velkost); ++y) {
        for (int x = 1; x <= std::min(width, TBludisko::Velkost); ++x) {
            const int m = grid(x, y).cislo;
            const std::string mark = m == Netvor ? "M" : m == Volna ? "." : std::to_string(m);
            // The size test keeps the unsigned subtraction from wrapping for marks over three
            // characters, which are written whole and widen their line.
            out += std::string(mark.size() < 3 ? 3 - mark.size() : 0, ' ') + mark;
        }
        out += "\n";
    }
    return out;
}
