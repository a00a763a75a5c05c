// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

// A cell as the window's boxes give it: row, then column, both from 1.
struct RiadokStlpec {
    int riadok = 1;
    int stlpec = 1;
};

// The window's values at start and the limits of its boxes, in one place: the
// window is built with them, and the command line, its help and the export take
// them for whatever the user leaves out.
namespace defaults {

inline constexpr int Size = 10;
inline constexpr int MinSize = 5;
inline constexpr int MaxSize = 20;
inline constexpr RiadokStlpec Monster{8, 8};
inline constexpr RiadokStlpec Start{1, 1};
inline constexpr std::string_view Walls = "50";
inline constexpr int Speed = 200;  // ms
inline constexpr int MaxSpeed = 2000;
inline constexpr int Scale = 1;
inline constexpr int MaxScale = 8;
inline constexpr std::int64_t MaxEntries = 10'000'000;

}  // namespace defaults
