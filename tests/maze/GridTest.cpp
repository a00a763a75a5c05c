// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "maze/Bludisko.h"
#include "support/AsciiMaze.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the marks are written; the walls stay as they were. A test can then tell a cleared cell (0)
// from one left alone (value).
void fillMarks(TBludisko& grid, int value)
{
    for (int x = 1; x <= TBludisko::Velkost; ++x)
        for (int y = 1; y <= TBludisko::Velkost; ++y)
            grid(x, y).cislo = value;
}

TEST(Grid, StartsOpenWithNoMonster)
{
    const TBludisko grid;
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            EXPECT_EQ(grid(x, y).cislo, 0);
            EXPECT_EQ(grid(x, y).steny, (std::array<bool, 4>{}));
        }
}

TEST(Grid, DirectionCodes)
{
    struct Case {
        int code;
        int dx, dy, opposite;
        std::string_view word;
    };
    const Case cases[] = {
        {Vlavo, -1, 0, Vpravo, "vlavo"},
        {Vpravo, 1, 0, Vlavo, "vpravo"},
        {Hore, 0, -1, Dole, "hore"},
        {Dole, 0, 1, Hore, "dole"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(smerDx(c.code), c.dx) << c.word;
        EXPECT_EQ(smerDy(c.code), c.dy) << c.word;
        EXPECT_EQ(opacnySmer(c.code), c.opposite) << c.word;
        EXPECT_EQ(smerSlovo(c.code), c.word);
    }
    // Zaciatok is not one of the four directions, so it has no word: the result is empty, not an
    // error.
    EXPECT_TRUE(smerSlovo(Zaciatok).empty());
}

TEST(Grid, NulujClearsOnlyTheArea)
{
    for (int n : {5, 12, 20}) {
        SCOPED_TRACE("n=" + std::to_string(n));
        TBludisko grid;
        fillMarks(grid, 7);
        grid(3, 3).steny = {true, false, true, false};
        nuluj(grid, n);
        // With n = 5, cell (5, 5) must read 0 and (6, 5) must still read 7; with n = 20 no cell is
        // left outside.
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y)
                EXPECT_EQ(grid(x, y).cislo, x <= n && y <= n ? 0 : 7) << "n=" << n << " at " << x << "," << y;
        // Clearing resets marks only. Cell (3, 3) lies inside the area for all three sizes, so its
        // walls would show a clear that went too far.
        EXPECT_EQ(grid(3, 3).steny, (std::array<bool, 4>{true, false, true, false}));
    }
}

TEST(Grid, MonsterPlacementChangesOneMark)
{
    TBludisko grid;
    umiestniNetvora(grid, 10, 10, 4);
    // Comparing whole grids catches a stray write to another cell or a wall, which a look at (10,
    // 4) alone would miss.
    TBludisko expected;
    expected(10, 4).cislo = Netvor;
    EXPECT_EQ(grid, expected);
}

TEST(Grid, OutOfRangeInputsNeverLeaveTheGrid)
{
    // Dimensions are brought into 5..20 and positions outside the area ignored.
    TBludisko grid;
    fillMarks(grid, 3);
    // 99 is brought down to 20, so even the far corner is cleared.
    nuluj(grid, 99);
    EXPECT_EQ(grid(20, 20).cislo, 0);
    fillMarks(grid, 3);
    // -4 is brought up to 5: (5, 5) is cleared while (6, 6) keeps its 3.
    nuluj(grid, -4);
    EXPECT_EQ(grid(5, 5).cislo, 0);
    EXPECT_EQ(grid(6, 6).cislo, 3);

    TBludisko before = grid;
    // The first five positions lie outside the 20 by 20 grid; (11, 2) is a cell of the grid but
    // outside the area of 10.
    for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {21, 3}, {3, 21}, {-1, -1}, {11, 2}})
        umiestniNetvora(grid, 10, x, y);
    EXPECT_EQ(grid, before);
    EXPECT_FALSE(TBludisko::vMriezke(0, 5));
    EXPECT_FALSE(TBludisko::vMriezke(5, 21));
    EXPECT_TRUE(TBludisko::vMriezke(20, 1));
}

TEST(Grid, AsciiPictureRoundTrips)
{
    const std::vector<std::string> picture({
        "+--+--+--+--+--+",
        "|        |     |",
        "+  +--+  +  +  +",
        "|  | M|        |",
        "+  +  +--+  +  +",
        "|           | 3|",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+--+--+--+--+--+",
    });
    TBludisko grid;
    zObrazka(grid, picture);
    // Cell (x, y) is drawn in picture[2y - 1] at columns 3x - 2 and 3x - 1, counted from 0, so (2,
    // 2) is picture[3], columns 4 and 5.
    EXPECT_EQ(grid(2, 2).cislo, Netvor);
    EXPECT_EQ(grid(5, 3).cislo, 3);
    // A wall between two cells is kept twice, once in each neighbour, so both copies are checked.
    EXPECT_TRUE(grid(3, 1).steny[Vpravo]);
    EXPECT_TRUE(grid(4, 1).steny[Vlavo]);
    EXPECT_TRUE(grid(2, 2).steny[Hore]);
    EXPECT_TRUE(grid(2, 1).steny[Dole]);
    std::string joined;
    for (const auto& row : picture)
        joined += row + "\n";
    EXPECT_EQ(obrazok(grid, 5), joined);
}

}  // namespace
