// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The maze file: a good file read into the walls it draws, a bad one refused
// at the line and column of its first fault, and a written maze read back.

#include "maze/MazeFile.h"
#include "maze/Generator.h"
#include "maze/RandomSource.h"
#include "support/AsciiMaze.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A maze of n cells takes 2n + 1 lines of 3n + 1 characters, here 11 lines of 16. The monster
// stands at (5, 2). The bad files below are made by changing one line of this picture, so a change
// here shifts their expected positions.
const std::vector<std::string> Maze5 = {
    "+--+--+--+--+--+",  //
    "|        |     |",  //
    "+  +--+  +  +  +",  //
    "|  |  |     | M|",  //
    "+  +  +--+--+  +",  //
    "|     |        |",  //
    "+--+  +  +  +--+",  //
    "|        |     |",  //
    "+  +--+--+  +  +",  //
    "|              |",  //
    "+--+--+--+--+--+",
};

std::string subor(const std::vector<std::string>& picture, const std::string& header = "bludisko maze 1")
{
    std::string text = header + "\n";
    for (const std::string& line : picture)
        text += line + "\n";
    return text;
}

// The picture with one line changed.
std::vector<std::string> s(std::vector<std::string> picture, std::size_t line, std::string text)
{
    // The picture was taken by value, so Maze5 itself stays unchanged. The index is not checked
    // and must be below the number of lines.
    picture[line] = std::move(text);
    return picture;
}

TEST(MazeFile, ReadsTheWallsBothCopiesAndTheMonster)
{
    const auto read = citajBludisko(subor(Maze5));
    // The assertion has to come before std::get, which throws when the variant holds the error
    // instead.
    ASSERT_TRUE(std::holds_alternative<SuborBludiska>(read));
    const SuborBludiska& maze = std::get<SuborBludiska>(read);
    EXPECT_EQ(maze.rozmer, 5);
    EXPECT_EQ(maze.netvorX, 5);
    EXPECT_EQ(maze.netvorY, 2);

    TBludisko grid;
    vlozBludisko(grid, maze, maze.netvorX, maze.netvorY);
    TBludisko expected;
    zObrazka(expected, sNetvorom(Maze5, 5, 2));
    // The pictures are compared first because a difference is easy to read there; the comparison
    // of the grids then covers the cells themselves, with both copies of each wall.
    EXPECT_EQ(obrazok(grid, 5), obrazok(expected, 5));
    EXPECT_EQ(grid, expected);
}

TEST(MazeFile, PutsTheMazeOnlyIntoItsAreaAsABuildWould)
{
    TBludisko grid;
    zObrazka(grid, uzavrete(8));
    grid(7, 7).cislo = 12;
    const auto read = citajBludisko(subor(Maze5));
    ASSERT_TRUE(std::holds_alternative<SuborBludiska>(read));
    vlozBludisko(grid, std::get<SuborBludiska>(read), 1, 1);  // another monster, as --monster gives
    EXPECT_EQ(grid(1, 1).cislo, Netvor);
    // The file draws its monster at (5, 2), but the position passed to vlozBludisko wins, so this
    // cell must be free.
    EXPECT_EQ(grid(5, 2).cislo, Volna);
    EXPECT_EQ(grid(7, 7).cislo, 12) << "a cell outside the area is left alone";
    // Cell (6, 1) borders the area of 5, yet this copy of the wall belongs to the outer cell and
    // so is not rewritten.
    EXPECT_TRUE(grid(6, 1).steny[Vlavo]) << "outside the area the old walls stay";
    EXPECT_FALSE(grid(4, 5).steny[Vpravo]) << "inside the area the file's walls, the old ones gone";
}

TEST(MazeFile, TakesWindowsLineEndsTrailingSpacesAndEmptyLinesAfter)
{
    // Carriage returns, two spaces after each picture line and blank lines at the end must neither
    // count as faults nor change the size read.
    std::string text = "bludisko maze 1\r\n";
    for (const std::string& line : Maze5)
        text += line + "  \r\n";
    text += "\n\n";
    const auto read = citajBludisko(text);
    ASSERT_TRUE(std::holds_alternative<SuborBludiska>(read)) << text;
    EXPECT_EQ(std::get<SuborBludiska>(read).rozmer, 5);
}

TEST(MazeFile, WrittenMazeReadsBackAsTheSameGrid)
{
    for (const int n : {5, 12, 20}) {
        TBludisko built;
        // A fixed seed and a constant draw count make the same maze on each run, so a failure can
        // be repeated.
        MtRandom random(42u);
        vytvorBludisko(
            built, n, n - 1, 2, [] { return 4000; }, random);
        const std::string text = zapisBludisko(built, n, n - 1, 2);
        const auto read = citajBludisko(text);
        ASSERT_TRUE(std::holds_alternative<SuborBludiska>(read)) << text;
        TBludisko opened;
        vlozBludisko(opened, std::get<SuborBludiska>(read), n - 1, 2);
        EXPECT_EQ(obrazok(opened, n), obrazok(built, n));
        EXPECT_EQ(opened, built) << text;
    }
}

TEST(MazeFile, WriterDrawsAWallWhereEitherCopyIsSetAndClosesTheBorder)
{
    TBludisko grid;
    zObrazka(grid, otvorene(5));
    // The left wall of (3, 2) stays unset, and still the bar must appear between the two cells in
    // the second row.
    grid(2, 2).steny[Vpravo] = true;  // only one copy
    grid(4, 4).steny[Hore] = true;
    // The writer must close the border by itself: the third row still ends in a bar although the
    // cell says it is open.
    grid(5, 3).steny[Vpravo] = false;  // an open border cell
    const std::string text = zapisBludisko(grid, 5, 1, 1);
    EXPECT_EQ(text, "bludisko maze 1\n"
                    "+--+--+--+--+--+\n"
                    "| M            |\n"
                    "+  +  +  +  +  +\n"
                    "|     |        |\n"
                    "+  +  +  +  +  +\n"
                    "|              |\n"
                    "+  +  +  +--+  +\n"
                    "|              |\n"
                    "+  +  +  +  +  +\n"
                    "|              |\n"
                    "+--+--+--+--+--+\n");
}

// One refused file: the name shown for the test, the whole text, and the expected kind of fault
// with its line and column, both counted from 1.
struct Bad {
    const char* name;
    std::string text;
    ChybaSuboru chyba;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// contents.
void PrintTo(const Bad& b, std::ostream* os)
{
    *os << b.name;
}

class BadMazeFile : public ::testing::TestWithParam<Bad> {};

TEST_P(BadMazeFile, IsRefusedAtItsFirstFault)
{
    const auto read = citajBludisko(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<ChybaSuboru>(read)) << GetParam().text;
    const ChybaSuboru& c = std::get<ChybaSuboru>(read);
    const ChybaSuboru& e = GetParam().chyba;
    // The cast to int lets a failed comparison print the two kinds as numbers.
    EXPECT_EQ(static_cast<int>(c.druh), static_cast<int>(e.druh));
    EXPECT_EQ(c.riadok, e.riadok);
    EXPECT_EQ(c.stlpec, e.stlpec);
}

using enum ChybaBludiska;

INSTANTIATE_TEST_SUITE_P(
    Table, BadMazeFile,
    ::testing::Values(
        Bad{"Empty", "", {Hlavicka, 1, 1}}, Bad{"NoHeader", spoj(Maze5), {Hlavicka, 1, 1}},
        Bad{"ImageBytes", std::string("\x89PNG\r\n\x1a\n", 8), {ZnakMimoAscii, 1, 1}},
        Bad{"NewerVersion", subor(Maze5, "bludisko maze 2"), {Verzia, 1, 15}},
        Bad{"TooLarge", std::string(NajvacsiSuborBludiska + 1, ' '), {PrilisVelky, 1, 1}},
        Bad{"HeaderOnly", "bludisko maze 1\n", {ChybaRiadok, 2, 1}}, Bad{"Four", subor(otvorene(4)), {Rozmer, 2, 1}},
        Bad{"TwentyOne", subor(otvorene(21)), {Rozmer, 2, 1}},
        Bad{"WidthNotOfCells", subor(s(Maze5, 0, "+--+--+--+--+--+-")), {Rozmer, 2, 1}},
        Bad{"NotSquare", subor(std::vector<std::string>(Maze5.begin(), Maze5.end() - 2)), {ChybaRiadok, 11, 1}},
        Bad{"ShortLine", subor(s(Maze5, 3, "|  |  |     | M")), {KratkyRiadok, 5, 16}},
        Bad{"LongLine", subor(s(Maze5, 3, "|  |  |     | M||")), {DlhyRiadok, 5, 17}},
        Bad{"CornerMissing", subor(s(Maze5, 2, "+  +--+  +  -  +")), {Roh, 4, 13}},
        Bad{"HalfAWall", subor(s(Maze5, 2, "+  +-    +  +  +")), {VodorovnaStena, 4, 6}},
        Bad{"WallOfOtherCharacters", subor(s(Maze5, 2, "+  +==+  +  +  +")), {VodorovnaStena, 4, 5}},
        Bad{"BarBetweenRows", subor(s(Maze5, 2, "+  +||+  +  +  +")), {VodorovnaStena, 4, 5}},
        Bad{"OpenTop", subor(s(Maze5, 0, "+--+--+  +--+--+")), {OtvorenyOkraj, 2, 8}},
        Bad{"HalfOpenBottom", subor(s(Maze5, 10, "+--+--+--+- +--+")), {OtvorenyOkraj, 12, 12}},
        Bad{"OpenLeft", subor(s(Maze5, 5, "      |        |")), {OtvorenyOkraj, 7, 1}},
        Bad{"OpenRight", subor(s(Maze5, 7, "|        |      ")), {KratkyRiadok, 9, 11}},
        Bad{"DashAsColumnWall", subor(s(Maze5, 1, "|     -  |     |")), {ZvislaStena, 3, 7}},
        Bad{"MarkInACell", subor(s(Maze5, 9, "|      .       |")), {Bunka, 11, 8}},
        Bad{"TabInACell", subor(s(Maze5, 9, "|     \t        |")), {ZnakMimoAscii, 11, 7}},
        Bad{"LetterOtherThanM", subor(s(Maze5, 9, "|   m          |")), {Bunka, 11, 5}},
        Bad{"NoMonster", subor(s(Maze5, 3, "|  |  |     |  |")), {ZiadnyNetvor, 2, 1}},
        Bad{"TwoMonsters", subor(s(Maze5, 9, "|      M       |")), {DruhyNetvor, 11, 8}},
        Bad{"MonsterTwiceInACell", subor(s(Maze5, 3, "|  |  |     |MM|")), {DruhyNetvor, 5, 15}},
        Bad{"TextAfter", subor(Maze5) + "\nnotes\n", {NavyseRiadok, 14, 1}},
        Bad{"UnicodeInACell", subor(s(Maze5, 9, "|  \xc3\xa9          |")), {ZnakMimoAscii, 11, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
