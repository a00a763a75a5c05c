// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Walk.h"

class TForm1;

// The path search's steps: a 5-pixel blue segment from centre to centre,
// painted over in white when the walk backs out; the whole window repainted
// after each; found text "Mám".
class TrailRendering final : public Rendering {
public:
    explicit TrailRendering(TForm1& form) : form_(form) {}

    void entry(int x, int y, int krok, int smer) override;
    void found() override;
    void delay() override;
    void backtrack(int x, int y, int smer) override;

private:
    TForm1& form_;
};
