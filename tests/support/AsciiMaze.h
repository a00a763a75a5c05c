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
// top-left N x N of the grid (N from the picture) and sets both copies of
// every wall. Cells outside it are left as they are.
void zObrazka(TBludisko& grid, const std::vector<std::string>& rows);

// The N x N area drawn the same way, marks shown as numbers: what a failing test prints.
std::string obrazok(const TBludisko& grid, int n);

// The lines of a picture joined with newlines, as obrazok() writes them.
std::string spoj(const std::vector<std::string>& rows);
