// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "toolkit/AccessibleGrid.h"

#include <optional>
#include <utility>

// The name a screen reader hears for one cell of the maze, from what the
// drawing shows there: `kreslena` the cell as it was drawn (walls, monster),
// `znacka` its mark now (k > 0: on the current path, step k), `zaciatok`
// whether the path search's start disc covers it. For example "netvor, voľno
// vľavo", "začiatok, na ceste, krok 1, voľno vpravo a dole", "všade stena".
QString popisBunky(const TBunka& kreslena, int znacka, bool zaciatok);

// The maze image as a table for a screen reader: N rows and N columns, headed
// "riadok 1" ... and "stĺpec 1" ..., each cell named by popisBunky and placed
// where the drawing has it (column x, row y: the 30 x 30 square at (30x, 30y);
// the headers in the empty margin above and left of the maze). The walls and
// monsters are those of the last drawing, the path the grid's marks now.
class TabulkaBludiska final : public AccessibleGrid {
public:
    explicit TabulkaBludiska(const TBludisko& grid) : grid_(grid) {}

    // The drawing of the N x N area from the grid as it is now; it clears the start disc.
    void nakreslene(int n);
    // The path search's start disc on (x, y).
    void zaciatok(int x, int y) { zaciatok_ = std::make_pair(x, y); }

    int rowCount() const override { return n_; }
    int columnCount() const override { return n_; }
    QString rowHeader(int row) const override;
    QString columnHeader(int column) const override;
    QString cellName(int row, int column) const override;
    QRect cellRect(int row, int column) const override;
    QRect rowHeaderRect(int row) const override;
    QRect columnHeaderRect(int column) const override;

private:
    const TBludisko& grid_;
    int n_ = 0;         // nothing drawn yet
    TBludisko kresba_;  // the cells as last drawn
    std::optional<std::pair<int, int>> zaciatok_;
};
