// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "maze/RandomSource.h"

#include <cstdint>
#include <functional>

// Builds a random maze in the N x N area: opens every cell, clears the marks,
// places the monster, closes the border, then reads the wall count and makes
// that many (side, column, row) draws, walling each drawn inner position on
// both of its sides. Whatever readCount throws leaves the bordered open maze.
// N is brought into 5..20; cells outside the area are not touched.
void vytvorBludisko(TBludisko& grid, int n, int netvorX, int netvorY, const std::function<std::int32_t()>& readCount,
                    RandomSource& random);

// Number of inner wall positions of the N x N area that are walled (both copies set).
int pocetVnutornychStien(const TBludisko& grid, int n);
