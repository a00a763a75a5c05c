// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

// Uniform pseudo-random integers in [0, n), n >= 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int r(int n) = 0;
};

// The program's source: std::mt19937 seeded once, from the clock when the
// window is created or from --seed, each value drawn by rejection (r): the same
// seed gives the same numbers with every compiler and standard library.
class MtRandom final : public RandomSource {
public:
    explicit MtRandom(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    int r(int n) override;

private:
    std::mt19937 engine_;
};

// A seed from the high-resolution clock, low 32 bits.
std::uint32_t seedFromClock();
