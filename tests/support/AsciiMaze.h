// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"

#include <string>
#include <vector>

// Builds a grid from a picture, so a test shows the maze it runs on:
//
//   "+--+--+"      '+' corners, "--" a wall between rows (or on the border),
//   "|. |M |"      '|' a wall between columns; in a cell: 'M' the monster,
//   "+  +--+"      '.' or ' ' free, a digit sequence a mark.
//
// Each cell is three characters wide, two lines high; the picture covers the
// top-left W x H of the grid (W and H from the picture) and sets both copies
// of every wall. Cells outside it are left as they are.
void zObrazka(TBludisko& grid, const std::vector<std::string>& rows);

// The picture's width and height in cells.
int sirkaObrazka(const std::vector<std::string>& rows);
int vyskaObrazka(const std::vector<std::string>& rows);

// The N x N area drawn the same way, marks shown as numbers: what a failing test prints.
std::string obrazok(const TBludisko& grid, int n);

// The lines of a picture joined with newlines, as obrazok() and znacky() write them.
std::string spoj(const std::vector<std::string>& rows);

// The picture of an open N x N maze inside its closed border, with no marks.
std::vector<std::string> otvorene(int n);

// The picture of an N x N maze with every inner position walled.
std::vector<std::string> uzavrete(int n);

// A copy of the picture with the monster drawn into cell (x, y).
std::vector<std::string> sNetvorom(std::vector<std::string> picture, int x, int y);

// The marks of the N x N area alone, a line per row, three characters a cell:
// "  ." free, "  M" the monster, else the step number; what a test of the walk
// compares, the walls being those it started with.
std::string znacky(const TBludisko& grid, int width, int height);
inline std::string znacky(const TBludisko& grid, int n)
{
    return znacky(grid, n, n);
}

// A copy of the picture with a wall drawn on side `smer` of cell (x, y).
std::vector<std::string> sStenou(std::vector<std::string> picture, int x, int y, int smer);

// A copy of the picture with the walls between cells x1 .. x2 of row y taken
// out: a corridor along the row.
std::vector<std::string> sChodbou(std::vector<std::string> picture, int y, int x1, int x2);
