// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "search/Walk.h"

#include <QString>

class ImageControl;

// The maze image's description, which a screen reader reads in place of the
// picture. Coordinates are a cell's column x and row y.

// How a screen reader reaches the image's cells, as the drawing's description ends.
inline constexpr const char* PolickaPoRiadkoch = "políčka po riadkoch v plošnom prezeraní";

// What a drawing of the N x N area shows: its size, every cell where the grid
// holds the monster and how to read the cells, e.g. "Bludisko 10 na 10,
// netvor v riadku 3, stĺpci 7, políčka po riadkoch v plošnom prezeraní".
QString popisKresby(const TBludisko& grid, int n);

// What a screen reader is told after a drawing: "Bludisko nakreslené" and where
// the monsters of the drawn area are.
QString oznamKresby(const TBludisko& grid, int n);

// Adds to the description of the drawing shown that a search runs from (x, y).
void popisBehu(ImageControl& image, int x, int y);

// Adds the search's outcome instead, as the search reports it: stopped, the
// monster unreachable, or found with a path of `kroky` steps.
void popisVysledku(ImageControl& image, int x, int y, Vysledok vysledok, int kroky);
