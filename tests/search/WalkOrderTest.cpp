// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The order of the walk: right, left, down, up at every cell, the steps of one
// call, and the outcome a command reads from the run's flags.

#include "WalkRecorder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct WorkedCase {
    const char* name;
    Bod monster, start;
    int entries;
    int backtracks;
    Log log;
    std::vector<std::string> marks;  // after the run
};

void PrintTo(const WorkedCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedCases : public ::testing::TestWithParam<WorkedCase> {};

// Every case runs in the open 5 x 5 maze and reaches the monster.
TEST_P(WorkedCases, OpenFiveByFive)
{
    const WorkedCase& c = GetParam();
    Search s(sNetvorom(otvorene(5), c.monster.x, c.monster.y));
    s.run(c.start.x, c.start.y);
    EXPECT_EQ(s.rec.entries.size(), static_cast<std::size_t>(c.entries));
    EXPECT_EQ(s.rec.delays, c.entries);
    EXPECT_EQ(s.rec.backtracks.size(), static_cast<std::size_t>(c.backtracks));
    EXPECT_EQ(s.rec.founds, 1);
    EXPECT_TRUE(s.najdeny);
    EXPECT_FALSE(s.zastaveny);
    EXPECT_EQ(s.log, c.log);
    EXPECT_EQ(znacky(s.grid, 5), spoj(c.marks));
}

const WorkedCase workedCases[] = {
    {"Snake", {5, 5}, {1, 1}, 25, 0, snakeLog, snakeMarks},
    // Down comes before up: every path into rows 4 and 5 first.
    {"RowsFourAndFiveFirst",
     {5, 2},
     {1, 3},
     94,
     94 - 6,
     repeat({{"vpravo", 4}, {"hore", 1}}),
     {
         "  .  .  .  .  .",
         "  .  .  .  .  M",
         "  1  2  3  4  5",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
     }},
    {"StartOnTheMonster",
     {5, 5},
     {5, 5},
     1,
     0,
     {},
     {
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  .",
         "  .  .  .  .  M",
     }},
};

INSTANTIATE_TEST_SUITE_P(Walk, WorkedCases, ::testing::ValuesIn(workedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Walk, CellEnteredAgainWithAnotherStepNumber)
{
    Search s(sNetvorom(otvorene(5), 5, 2));
    s.run(1, 3);
    std::vector<int> steps;
    for (const Krok& k : s.rec.entries)
        if (k.x == 2 && k.y == 5)
            steps.push_back(k.krok);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), 12);
    EXPECT_NE(std::find(steps.begin() + 1, steps.end(), 10), steps.end()) << testing::PrintToString(steps);
}

// The order of one call's steps: guard, entry, found text, delay, moves,
// backtrack.
TEST(Walk, StepOrderOfEachCall)
{
    Search s(deadEndRight);
    s.run(1, 1);
    EXPECT_EQ(s.rec.trace, (std::vector<std::string>{"enter 1,1 #1", "delay", "enter 2,1 #2", "delay", "back 2,1",
                                                     "enter 1,2 #2", "found", "delay"}));
    EXPECT_EQ(s.log, (Log{"dole"}));
}

// A move tests only the flag of the cell it leaves, so a wall whose copies
// disagree lets the walk through one way only.
TEST(Walk, OnlyTheCurrentCellsOwnWallFlagCounts)
{
    struct Case {
        const char* name;
        Bod start, monster;
        bool najdeny;
    };
    const Case cases[] = {
        {"open on the leaving side", {1, 1}, {2, 1}, true},
        {"walled on the leaving side", {2, 1}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Search s;
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y)
                s.grid(x, y).steny = {true, true, true, true};
        s.grid(1, 1).steny[Vpravo] = false;
        s.grid(c.monster.x, c.monster.y).cislo = Netvor;
        s.run(c.start.x, c.start.y);
        EXPECT_EQ(s.najdeny, c.najdeny);
        EXPECT_EQ(s.rec.entries.size(), c.najdeny ? 2u : 1u);
    }
}

// The outcome a command reports: a stop counts before a find.
TEST(Vysledok, StopComesBeforeAFind)
{
    struct Row {
        bool najdeny, zastaveny;
        Vysledok expected;
    };
    for (const Row& r : {Row{true, false, Vysledok::Najdeny}, Row{false, false, Vysledok::Nedosiahnutelny},
                         Row{false, true, Vysledok::Zastaveny}, Row{true, true, Vysledok::Zastaveny}}) {
        SCOPED_TRACE(testing::Message() << "najdeny " << r.najdeny << ", zastaveny " << r.zastaveny);
        EXPECT_EQ(vysledok(r.najdeny, r.zastaveny), r.expected);
    }
}

}  // namespace
