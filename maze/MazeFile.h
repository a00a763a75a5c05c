// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// A maze as a plain-text file: the first line names the format and its
// version, then the N x N maze as a picture of 2N + 1 lines of 3N + 1
// characters, the cells three characters apart:
//
//   bludisko maze 1
//   +--+--+--+--+--+
//   |        |     |      '+' every corner; "--" a wall between two rows,
//   +  +--+  +  +  +      "  " none; '|' a wall between two columns, ' '
//   |  |  |     | M|      none; a cell's two characters are spaces, or one
//   +  +  +--+--+  +      'M' (the monster) and a space.
//   |     |        |
//   +--+  +  +  +--+      Every wall is one mark in the picture, so both
//   |        |     |      cells beside it agree; the border must be closed
//   +  +--+--+  +  +      and N from 5 to 20, the picture square, with
//   |              |      exactly one monster. A carriage return and spaces
//   +--+--+--+--+--+      at the end of a line are ignored, and empty lines
//                         after the maze.
struct SuborBludiska {
    int rozmer = 0;
    int netvorX = 0;  // the monster's column
    int netvorY = 0;  // the monster's row
    TBludisko steny;  // the walls of the rozmer x rozmer area; every mark free
};

// What is wrong with a text that is not a maze, at which line and column (both from 1).
enum class ChybaBludiska {
    Hlavicka,        // the first line does not name the format
    Verzia,          // a version this program does not read
    PrilisVelky,     // longer than NajvacsiSuborBludiska
    ZnakMimoAscii,   // a byte that is not a printable ASCII character
    Rozmer,          // the first line of the picture gives no N from 5 to 20
    KratkyRiadok,    // the line ends before its 3N + 1 characters
    DlhyRiadok,      // the line goes on after them
    Roh,             // not '+' where a corner stands
    VodorovnaStena,  // neither "--" nor "  " between two corners
    ZvislaStena,     // neither '|' nor ' ' between two cells
    Bunka,           // a cell that is neither empty nor the monster
    OtvorenyOkraj,   // an open side on the border
    ChybaRiadok,     // the text ends before the maze's last line
    NavyseRiadok,    // a line that is not empty after the maze
    ZiadnyNetvor,    // no 'M' in the maze
    DruhyNetvor,     // a second 'M'
};

struct ChybaSuboru {
    ChybaBludiska druh;
    int riadok;
    int stlpec;
    friend bool operator==(const ChybaSuboru&, const ChybaSuboru&) = default;
};

inline constexpr std::string_view HlavickaBludiska = "bludisko maze 1";
// A maze of 20 x 20 takes some 2.5 kB; anything much larger is not one.
inline constexpr std::size_t NajvacsiSuborBludiska = std::size_t{64} * 1024;

// Reads a whole file's text; a maze, or the first thing wrong with it.
std::variant<SuborBludiska, ChybaSuboru> citajBludisko(std::string_view text);

// The N x N area of the grid as a file, the monster at (netvorX, netvorY).
// A wall is drawn where either of its two copies is set; the border is
// always drawn closed.
std::string zapisBludisko(const TBludisko& grid, int n, int netvorX, int netvorY);

// Puts the file's walls into the grid as a build leaves its own: every cell of
// the area opened and walled as the file says, the marks cleared and the
// monster placed at (netvorX, netvorY). Cells outside the area are not touched.
void vlozBludisko(TBludisko& grid, const SuborBludiska& subor, int netvorX, int netvorY);
