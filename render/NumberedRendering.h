// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "render/RenderTarget.h"

#include <QColor>

// The numbered search's steps: a 17 x 17 blue square with the step number in
// white on each free cell entered, painted white when the walk backs out, the
// image alone repainted after each; its texts carry no diacritics.
class NumberedRendering final : public TargetRendering {
public:
    static const SearchTexts texts;

    // The square of cell (x, y) filled in `colour` (pen and brush), and the
    // number written on it white on blue: what an entry and a back-out draw.
    static void square(Canvas& canvas, int x, int y, QColor colour);
    static void number(Canvas& canvas, int x, int y, int krok);

    explicit NumberedRendering(RenderTarget target) : TargetRendering(std::move(target), texts) {}
    void entry(int x, int y, int krok, int smer) override;
    void backtrack(int x, int y, int smer) override;
};
