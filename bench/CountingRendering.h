// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "search/Walk.h"

#include <cstdint>

// The walk's cheapest rendering: marks the cell, counts the entries, and stops
// the walk after `limit` of them (0: never).
class CountingRendering final : public Rendering {
public:
    CountingRendering(TBludisko& grid, bool& zastaveny, std::int64_t limit)
        : grid_(grid), zastaveny_(zastaveny), limit_(limit)
    {
    }
    void entry(int x, int y, int krok, int) override
    {
        oznac(grid_(x, y), krok);
        if (++entries == limit_)
            zastaveny_ = true;
    }
    void found() override {}
    void delay() override {}
    void backtrack(int, int, int) override {}

    std::int64_t entries = 0;

private:
    TBludisko& grid_;
    bool& zastaveny_;
    std::int64_t limit_;
};
