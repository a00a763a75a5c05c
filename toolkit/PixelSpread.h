// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

// A repeating pattern along one axis of a picture: `count` periods of
// `period` pixels from `origin`. The pixels at the offsets in `kept` (lines one
// pixel wide that must look the same everywhere) never take an extra device
// pixel when the picture is shown at a fractional scale.
struct PixelGrid {
    int origin = 0;
    int period = 0;  // 0: no pattern
    int count = 0;
    std::vector<int> kept;
};

// Where each of `length` picture pixels along an axis begins on a screen that
// scales by `scale`, in device pixels from the first, and where the last one
// ends (length + 1 entries). At a whole-number scale every pixel takes that
// many device pixels. At a fractional one, every period of the grid starts at
// its rounded place (so periods differ by at most one device pixel), every
// pixel takes the whole part of the scale, and the extra device pixels of a
// period go to the same free offsets in every period, spread evenly, the
// periods one pixel shorter leaving out the last of them. Pixels outside the
// grid begin at their rounded place. Where a period has more extra device
// pixels than free offsets, or below scale 1, every pixel begins at its
// rounded place. `offset` is where the first pixel falls within its device
// pixel (0 to 1); a place is rounded there, as Qt rounds a control's two ends.
std::vector<int> spreadPixels(int length, double scale, const PixelGrid& grid, double offset = 0);
