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

}  // namespace geometria
