// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "render/RenderTarget.h"

// The path search's steps: a 5-pixel blue segment from centre to centre,
// painted over in white when the walk backs out, the whole window repainted
// after each; its texts are accented Slovak.
class TrailRendering final : public TargetRendering {
public:
    static const SearchTexts texts;

    // What the command draws before its walk: the black start disc over the
    // start cell, the pen at the cell's centre and 5 pixels wide.
    static void zaciatok(Canvas& canvas, int sx, int sy);

    explicit TrailRendering(RenderTarget target) : TargetRendering(std::move(target), texts) {}
    void entry(int x, int y, int krok, int smer) override;
    void backtrack(int x, int y, int smer) override;
};
