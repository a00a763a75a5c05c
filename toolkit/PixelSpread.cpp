// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PixelSpread.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-9;

// Where pixel j begins at the nearest device pixel.
int rounded(int j, double scale)
{
    return static_cast<int>(std::lround(j * scale));
}

std::vector<int> plain(int length, double scale)
{
    std::vector<int> starts(static_cast<std::size_t>(length) + 1);
    for (int j = 0; j <= length; ++j)
        starts[static_cast<std::size_t>(j)] = rounded(j, scale);
    return starts;
}

}  // namespace

std::vector<int> spreadPixels(int length, double scale, const PixelGrid& grid)
{
    const double whole = std::floor(scale + Tolerance);
    const bool fractional = std::abs(scale - std::round(scale)) > Tolerance;
    const int end = grid.origin + grid.period * grid.count;
    if (!fractional || scale < 1 || grid.period <= 0 || grid.count <= 0 || grid.origin < 0 || end > length)
        return plain(length, scale);

    const int base = static_cast<int>(whole);
    std::vector<int> free;
    for (int offset = 0; offset < grid.period; ++offset)
        if (std::find(grid.kept.begin(), grid.kept.end(), offset) == grid.kept.end())
            free.push_back(offset);
    int mostExtra = 0;
    for (int k = 0; k < grid.count; ++k) {
        const int start = grid.origin + k * grid.period;
        mostExtra = std::max(mostExtra, rounded(start + grid.period, scale) - rounded(start, scale) - grid.period * base);
    }
    const auto freeCount = static_cast<int>(free.size());
    if (mostExtra > freeCount)
        return plain(length, scale);
    // The offsets that take an extra device pixel, spread evenly over the free ones.
    std::vector<int> extraAt;
    for (int i = 0; i < mostExtra; ++i)
        extraAt.push_back(free[static_cast<std::size_t>((2 * i + 1) * freeCount / (2 * mostExtra))]);

    std::vector<int> starts = plain(length, scale);
    for (int k = 0; k < grid.count; ++k) {
        const int start = grid.origin + k * grid.period;
        const int extra = rounded(start + grid.period, scale) - rounded(start, scale) - grid.period * base;
        int at = starts[static_cast<std::size_t>(start)];
        for (int offset = 0; offset < grid.period; ++offset) {
            starts[static_cast<std::size_t>(start + offset)] = at;
            const auto first = extraAt.begin();
            at += base + (std::find(first, first + extra, offset) != first + extra ? 1 : 0);
        }
    }
    return starts;
}
