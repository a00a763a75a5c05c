// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/PixelSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The maze's columns: 20 cells of 30 pixels from pixel 30 on a 651-pixel surface,
// the outline at offsets 0 and 28 and the separator at 29 kept.
const PixelGrid cells{.origin = 30, .period = 30, .count = 20, .kept = {0, 28, 29}};
constexpr int Surface = 651;

std::vector<int> widths(const std::vector<int>& starts, int from, int count)
{
    std::vector<int> w;
    for (int j = from; j < from + count; ++j) {
        const int next = j + 1;
        w.push_back(starts[static_cast<std::size_t>(next)] - starts[static_cast<std::size_t>(j)]);
    }
    return w;
}

TEST(PixelSpread, AWholeNumberScaleMakesEveryPixelThatManyDevicePixels)
{
    for (const int scale : {1, 2, 3}) {
        const std::vector<int> starts = spreadPixels(Surface, scale, cells);
        ASSERT_EQ(starts.size(), std::size_t{Surface} + 1);
        for (int j = 0; j <= Surface; ++j)
            EXPECT_EQ(starts[static_cast<std::size_t>(j)], scale * j) << "scale " << scale << ", pixel " << j;
    }
}

TEST(PixelSpread, AtAFractionalScaleTheKeptLinesHaveOneWidthAndCellsDifferByOnePixelAtMost)
{
    for (const double scale : {1.25, 1.5, 1.75, 2.25, 2.5}) {
        SCOPED_TRACE(scale);
        const std::vector<int> starts = spreadPixels(Surface, scale, cells);
        ASSERT_EQ(starts.size(), std::size_t{Surface} + 1);
        // The whole surface takes its rounded length; every pixel at least one device pixel.
        EXPECT_EQ(starts.front(), 0);
        EXPECT_EQ(starts.back(), std::lround(Surface * scale));
        for (const int w : widths(starts, 0, Surface))
            EXPECT_GE(w, 1);
        const int whole = static_cast<int>(std::floor(scale));
        std::map<int, std::vector<int>> patterns;  // a cell's device width: its pixels' widths
        int narrowest = 1 << 30;
        int widest = 0;
        for (int cell = 0; cell < cells.count; ++cell) {
            const int first = cells.origin + cell * cells.period;
            // Each cell begins at its rounded place.
            EXPECT_EQ(starts[static_cast<std::size_t>(first)], std::lround(first * scale)) << "cell " << cell + 1;
            const std::vector<int> w = widths(starts, first, cells.period);
            for (const int kept : cells.kept)
                EXPECT_EQ(w[static_cast<std::size_t>(kept)], whole) << "cell " << cell + 1 << ", offset " << kept;
            for (const int each : w)
                EXPECT_TRUE(each == whole || each == whole + 1) << "cell " << cell + 1;
            const int end = first + cells.period;
            const int device = starts[static_cast<std::size_t>(end)] - starts[static_cast<std::size_t>(first)];
            narrowest = std::min(narrowest, device);
            widest = std::max(widest, device);
            // Cells of one width are alike pixel for pixel, so a trail or a square looks the same in each.
            const auto [known, added] = patterns.try_emplace(device, w);
            if (!added) {
                EXPECT_EQ(known->second, w) << "cell " << cell + 1;
            }
        }
        EXPECT_LE(widest - narrowest, 1);
        // A narrower cell leaves out one extra pixel of a wider one, nothing more.
        if (widest != narrowest) {
            const std::vector<int>& wide = patterns[widest];
            const std::vector<int>& narrow = patterns[narrowest];
            int differing = 0;
            for (std::size_t i = 0; i < wide.size(); ++i)
                differing += wide[i] != narrow[i] ? 1 : 0;
            EXPECT_EQ(differing, 1);
        }
    }
}

TEST(PixelSpread, WithoutAGridOrWithTooFewFreePixelsEachPixelBeginsAtItsRoundedPlace)
{
    const PixelGrid allKept{.origin = 0, .period = 3, .count = 3, .kept = {0, 1, 2}};
    const PixelGrid pastTheEnd{.origin = 30, .period = 30, .count = 30, .kept = {0}};
    for (const PixelGrid& grid : {PixelGrid{}, allKept, pastTheEnd}) {
        const std::vector<int> starts = spreadPixels(10, 1.25, grid);
        ASSERT_EQ(starts.size(), std::size_t{11});
        for (int j = 0; j <= 10; ++j)
            EXPECT_EQ(starts[static_cast<std::size_t>(j)], std::lround(j * 1.25)) << j;
    }
}

}  // namespace
