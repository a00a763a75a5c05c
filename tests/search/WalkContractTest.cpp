// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// A rendering that does not mark the cell it enters: the walk would enter that
// cell again from its neighbour and never end, so it stops the program at the
// first such entry instead.

#include "WalkRecorder.h"

#include <functional>
#include <utility>

namespace {

// Marks, or fails to mark, through `mark`. A walk that goes on regardless is
// stopped after many entries, so that the test fails rather than hangs.
class Marking final : public Rendering {
public:
    Marking(TBludisko& grid, bool& zastaveny, std::function<void(TBunka&, int krok)> mark)
        : grid_(grid), zastaveny_(zastaveny), mark_(std::move(mark))
    {
    }

    void entry(int x, int y, int krok, int) override { mark_(grid_(x, y), krok); }
    void found() override {}
    void delay() override
    {
        if (++delays_ == 10'000)
            zastaveny_ = true;
    }
    void backtrack(int, int, int) override {}

private:
    TBludisko& grid_;
    bool& zastaveny_;
    std::function<void(TBunka&, int)> mark_;
    int delays_ = 0;
};

struct BadMark {
    const char* name;
    std::function<void(TBunka&, int krok)> mark;
    const char* message;  // what the walk prints before it aborts
};

TEST(WalkDeathTest, ARenderingThatDoesNotMarkItsCellStopsTheProgramAtThatEntry)
{
    const BadMark cases[] = {
        {"no mark at all", [](TBunka&, int) {}, R"(cell \(1, 1\) entered as step 1 holds mark 0)"},
        {"the step after", [](TBunka& cell, int krok) { cell.cislo = krok + 1; },
         R"(cell \(1, 1\) entered as step 1 holds mark 2)"},
        // The first two cells marked, the third not: the walk has gone right twice.
        {"from the third entry on", [](TBunka& cell, int krok) { oznac(cell, krok < 3 ? krok : 0); },
         R"(cell \(3, 1\) entered as step 3 holds mark 0)"},
    };
    for (const BadMark& c : cases) {
        SCOPED_TRACE(c.name);
        TBludisko grid;
        postavOtvorene(grid, 5, {5, 5});
        bool najdeny = false;
        bool zastaveny = false;
        Marking rendering(grid, zastaveny, c.mark);
        EXPECT_DEATH(hladaj(grid, {najdeny, zastaveny}, rendering, 1, 1, 1, Zaciatok), c.message);
    }
}

}  // namespace
