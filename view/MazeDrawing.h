// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "toolkit/PixelSpread.h"

class Canvas;

// Draws cell (x, y): a black 29 x 29 outline filled with the current brush, a
// white 19-pixel opening in each side whose flag in `cell` is clear, and a red
// disc when the grid's own cell (x, y) holds the monster mark. Relies on the
// caller for a white brush and a pen width of 1.
void VykresliBunku(Canvas& canvas, const TBludisko& grid, int x, int y, TBunka cell);

// Clears columns 0 .. clearWidth-1 and rows 0 .. clearHeight-1 of the surface
// and draws every cell of the N x N area, column by column, with a black pen,
// a white brush and a pen width of 1.
void vykresliBludisko(Canvas& canvas, const TBludisko& grid, int n, int clearWidth, int clearHeight);

// The cells' columns (and rows) as a pattern for the image control: 20
// periods of 30 pixels from pixel 30, whose outline lines (offsets 0 and 28)
// and separator (29) keep one device width at a fractional scale.
PixelGrid mriezkaBuniek();
