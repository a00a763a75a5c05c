// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/RandomSource.h"

#include <chrono>

int MtRandom::r(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::uint32_t seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}
