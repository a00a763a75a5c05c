// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/RandomSource.h"

#include <chrono>

int MtRandom::r(int n)
{
    if (n < 1)
        return 0;
    // The standard fixes mt19937's numbers but not how a distribution maps
    // them to a range, so the mapping is ours: a 32-bit number below the
    // largest multiple of n that fits, taken modulo n; every value of 0 .. n-1
    // comes from the same count of accepted numbers. docs/seed.md gives the rule.
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t accepted = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t u = engine_();
    while (u >= accepted)
        u = engine_();
    return static_cast<int>(u % range);
}

std::uint32_t seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}
