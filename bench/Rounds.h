// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// A figure and its baseline measured in one process, in rounds, each round
// timing both, in turns first, so that what the machine does meanwhile weighs
// on both alike. Rounds repeat until the ratio's spread (its interquartile
// range over its median) is under 10 % or 20 rounds are done.
struct RoundsResult {
    double ratio = 0;   // median of the rounds' ratios
    double spread = 0;  // interquartile range of the ratios over their median
    int rounds = 0;
    double figure = 0;    // median of the figure's times, seconds
    double baseline = 0;  // median of the baseline's times, seconds
};

inline double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Each function runs once and returns its seconds per unit (entry, step, run).
inline RoundsResult inRounds(const std::function<double()>& figure, const std::function<double()>& baseline)
{
    constexpr int MinRounds = 5;
    constexpr int MaxRounds = 20;
    constexpr double Spread = 0.10;
    std::vector<double> f, b, r;
    RoundsResult result;
    while (true) {
        double tf = 0;
        double tb = 0;
        if (r.size() % 2 == 0) {
            tf = figure();
            tb = baseline();
        } else {
            tb = baseline();
            tf = figure();
        }
        f.push_back(tf);
        b.push_back(tb);
        r.push_back(tf / tb);
        result.rounds = static_cast<int>(r.size());
        result.ratio = quantile(r, 0.5);
        result.spread = (quantile(r, 0.75) - quantile(r, 0.25)) / result.ratio;
        if (result.rounds >= MaxRounds || (result.rounds >= MinRounds && result.spread < Spread))
            break;
    }
    result.figure = quantile(f, 0.5);
    result.baseline = quantile(b, 0.5);
    return result;
}

// Reports a result as one benchmark iteration, its figure as the time and
// the rest as counters.
inline void report(benchmark::State& state, const RoundsResult& r)
{
    state.SetIterationTime(r.figure);
    state.counters["ratio"] = r.ratio;
    state.counters["spread"] = r.spread;
    state.counters["rounds"] = r.rounds;
    state.counters["baseline_s"] = r.baseline;
    state.counters["figure_s"] = r.figure;
}
