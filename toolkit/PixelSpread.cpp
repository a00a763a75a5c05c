// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PixelSpread.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-9;

// Where pixel j begins at the nearest device pixel, counted from where pixel
// 0 does, pixel 0 lying `offset` device pixels into the device line: Qt clips a
// control at the nearest device pixels to its two ends.
struct Rounding {
    double scale;
    double offset;
    int operator()(int j) const { return static_cast<int>(std::lround(offset + j * scale) - std::lround(offset)); }
};

std::vector<int> plain(int length, const Rounding& rounded)
{
    std::vector<int> starts(static_cast<std::size_t>(length) + 1);
    for (int j = 0; j <= length; ++j)
        starts[static_cast<std::size_t>(j)] = rounded(j);
    return starts;
}

}  // namespace

std::vector<int> spreadPixels(int length, double scale, const PixelGrid& grid, double offset)
{
    const Rounding rounded{scale, offset};
    const double whole = std::floor(scale + Tolerance);
    const bool fractional = std::abs(scale - std::round(scale)) > Tolerance;
    const int end = grid.origin + grid.period * grid.count;
    if (!fractional || scale < 1 || grid.period <= 0 || grid.count <= 0 || grid.origin < 0 || end > length)
        return plain(length, rounded);

    const int base = static_cast<int>(whole);
    std::vector<int> free;
    for (int offset = 0; offset < grid.period; ++offset)
        if (std::find(grid.kept.begin(), grid.kept.end(), offset) == grid.kept.end())
            free.push_back(offset);
    int mostExtra = 0;
    for (int k = 0; k < grid.count; ++k) {
        const int start = grid.origin + k * grid.period;
        mostExtra = std::max(mostExtra, rounded(start + grid.period) - rounded(start) - grid.period * base);
    }
    const auto freeCount = static_cast<int>(free.size());
    if (mostExtra > freeCount)
        return plain(length, rounded);
    // The offsets that take an extra device pixel, spread evenly over the free ones.
    std::vector<int> extraAt;
    extraAt.reserve(static_cast<std::size_t>(mostExtra));
    for (int i = 0; i < mostExtra; ++i) {
        const int pick = (2 * i + 1) * freeCount / (2 * mostExtra);
        extraAt.push_back(free[static_cast<std::size_t>(pick)]);
    }

    std::vector<int> starts = plain(length, rounded);
    for (int k = 0; k < grid.count; ++k) {
        const int start = grid.origin + k * grid.period;
        const int extra = rounded(start + grid.period) - rounded(start) - grid.period * base;
        int at = starts[static_cast<std::size_t>(start)];
        for (int offset = 0; offset < grid.period; ++offset) {
            const int pixel = start + offset;
            starts[static_cast<std::size_t>(pixel)] = at;
            const auto first = extraAt.begin();
            at += base + (std::find(first, first + extra, offset) != first + extra ? 1 : 0);
        }
    }
    return starts;
}
