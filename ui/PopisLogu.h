// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"

#include <QString>
#include <QStringList>

// What a screen reader hears of line `index` (from 0) of the direction log
// besides its word: its place among the lines and the cell its move leads to,
// e.g. "3 z 9, do riadku 2, stĺpca 2". The cell is followed from the first
// cell of the path that the grid marks (step 1) by the words of the lines up
// to this one; where the grid marks no such cell, a line is not a direction
// word, or the moves would leave the grid, only the place is told.
QString popisRiadkuLogu(const TBludisko& grid, const QStringList& riadky, int index);
