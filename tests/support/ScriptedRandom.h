// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/RandomSource.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Hands out a fixed sequence of draws and checks each against the range asked for.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}

    int r(int n) override
    {
        ranges.push_back(n);
        if (next_ >= draws_.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const int v = draws_[next_++];
        EXPECT_GE(v, 0);
        EXPECT_LT(v, n);
        return v;
    }

    std::size_t used() const { return next_; }
    std::vector<int> ranges;  // the n of every draw, in order

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};
