// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Walk.h"

class TForm1;

// The numbered search's steps: a 17 x 17 blue square with the step number in
// white on each free cell entered, painted white when the walk backs out; the
// image alone repainted after each; found text "mam".
class NumberedRendering final : public Rendering {
public:
    explicit NumberedRendering(TForm1& form) : form_(form) {}

    void entry(int x, int y, int krok, int smer) override;
    void found() override;
    void delay() override;
    void backtrack(int x, int y, int smer) override;

private:
    TForm1& form_;
};
