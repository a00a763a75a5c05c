// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where cell (x, y) lies on the drawing surface: a 30 x 30 square whose
// top-left corner is (30x, 30y). Column and row 0 never hold a cell.
namespace geometria {

inline constexpr int Bunka = 30;
// The drawing surface of the window's image control.
inline constexpr int SirkaPlochy = 651;
inline constexpr int VyskaPlochy = 641;

constexpr int lavy(int x)
{
    return Bunka * x;
}
constexpr int horny(int y)
{
    return Bunka * y;
}
constexpr int stredX(int x)
{
    return Bunka * x + 15;
}
constexpr int stredY(int y)
{
    return Bunka * y + 15;
}

// A rectangle as the canvas takes it: columns l .. r-1, rows t .. b-1.
struct Obdlznik {
    int l, t, r, b;
};

// The disc of the monster and of the path search's start, inscribed in
// columns 30x+2 .. 30x+25 and rows 30y+2 .. 30y+25 (24 x 24).
constexpr Obdlznik kruh(int x, int y)
{
    return {lavy(x) + 2, horny(y) + 2, lavy(x) + 26, horny(y) + 26};
}

// The numbered search's square, columns 30x+5 .. 30x+21 and rows 30y+5 ..
// 30y+21 (17 x 17), and where its number begins, (30x+7, 30y+7).
constexpr Obdlznik stvorec(int x, int y)
{
    return {lavy(x) + 5, horny(y) + 5, lavy(x) + 22, horny(y) + 22};
}
constexpr int cisloX(int x)
{
    return lavy(x) + 7;
}
constexpr int cisloY(int y)
{
    return horny(y) + 7;
}

}  // namespace geometria
