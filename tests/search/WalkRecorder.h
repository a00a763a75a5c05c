// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Generator.h"
#include "search/Walk.h"
#include "support/AsciiMaze.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The walk on its own, without a window: a recorder in place of a search's
// rendering, a plain list of lines in place of the log.

using Log = std::vector<std::string>;

struct Krok {
    int x, y, krok, smer;
    friend bool operator==(const Krok&, const Krok&) = default;
};

inline void PrintTo(const Krok& k, std::ostream* os)
{
    *os << "(" << k.x << ", " << k.y << ") #" << k.krok << " by " << k.smer;
}

struct Bod {
    int x, y;
    friend bool operator==(const Bod&, const Bod&) = default;
};

inline void PrintTo(const Bod& b, std::ostream* os)
{
    *os << "(" << b.x << ", " << b.y << ")";
}

// Renders as the real searches do, into a plain log and a record of steps:
// entry appends the move's word and marks the cell, backtrack deletes the last
// log line if there is one.
class Recorder final : public Rendering {
public:
    Recorder(TBludisko& grid, bool& najdeny, Log& log) : grid_(grid), najdeny_(najdeny), log_(log) {}

    void entry(int x, int y, int krok, int smer) override
    {
        if (smer != Zaciatok)
            log_.emplace_back(smerSlovo(smer));
        oznac(grid_(x, y), krok);
        entries.push_back({x, y, krok, smer});
        trace.push_back("enter " + std::to_string(x) + "," + std::to_string(y) + " #" + std::to_string(krok));
    }
    void found() override
    {
        EXPECT_FALSE(najdeny_) << "the found text must be shown before najdeny is set";
        ++founds;
        trace.emplace_back("found");
    }
    void delay() override
    {
        ++delays;
        trace.emplace_back("delay");
        if (onDelay)
            onDelay();
    }
    void backtrack(int x, int y, int) override
    {
        const int mark = grid_(x, y).cislo;
        EXPECT_TRUE(mark == Volna || mark == Netvor)
            << "mark " << mark << " not freed before backing out of (" << x << ", " << y << ")";
        if (!log_.empty())
            log_.pop_back();
        backtracks.push_back({x, y});
        trace.push_back("back " + std::to_string(x) + "," + std::to_string(y));
    }

    // The cells of the current path, first first, read from the marks.
    std::vector<Bod> cesta() const
    {
        std::map<int, Bod> byStep;
        for (int x = 1; x <= TBludisko::Velkost; ++x)
            for (int y = 1; y <= TBludisko::Velkost; ++y)
                if (grid_(x, y).cislo > 0)
                    byStep[grid_(x, y).cislo] = {x, y};
        std::vector<Bod> out;
        out.reserve(byStep.size());
        for (const auto& [step, cell] : byStep)
            out.push_back(cell);
        return out;
    }

    std::vector<Krok> entries;
    std::vector<Bod> backtracks;
    std::vector<std::string> trace;
    int founds = 0;
    int delays = 0;
    std::function<void()> onDelay;

private:
    TBludisko& grid_;
    bool& najdeny_;
    Log& log_;
};

// One search over a grid from a picture, as a search command sets it up.
struct Search {
    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    Log log;
    Recorder rec{grid, najdeny, log};

    explicit Search(const std::vector<std::string>& maze = {})
    {
        if (!maze.empty())
            zObrazka(grid, maze);
    }
    void run(int x, int y) { hladaj(grid, {najdeny, zastaveny}, rec, x, y, 1, Zaciatok); }
    // Runs `action` in the delay after the k-th entry.
    void inDelay(int k, std::function<void()> action)
    {
        rec.onDelay = [this, k, action = std::move(action)] {
            if (rec.delays == k)
                action();
        };
    }
};

// What a build with wall count 0 leaves: the open N x N area inside its
// border, every mark cleared, the monster placed.
inline void postavOtvorene(TBludisko& grid, int n, Bod monster)
{
    ScriptedRandom noDraws({});
    vytvorBludisko(
        grid, n, monster.x, monster.y, [] { return 0; }, noDraws);
}

// Lines of the log made of runs of one word.
inline Log repeat(std::initializer_list<std::pair<const char*, int>> parts)
{
    Log out;
    for (const auto& [word, times] : parts)
        out.insert(out.end(), static_cast<std::size_t>(times), word);
    return out;
}

// The open 5 x 5 maze walked from (1, 1) to the monster at (5, 5): a snake
// right along odd rows and left along even rows, never backing out.
inline const std::vector<std::string> snakeMarks{
    "  1  2  3  4  5", " 10  9  8  7  6", " 11 12 13 14 15", " 20 19 18 17 16", " 21 22 23 24  M",
};

inline const Log snakeLog = repeat({{"vpravo", 4},
                                    {"dole", 1},
                                    {"vlavo", 4},
                                    {"dole", 1},
                                    {"vpravo", 4},
                                    {"dole", 1},
                                    {"vlavo", 4},
                                    {"dole", 1},
                                    {"vpravo", 4}});

// From (1, 1) the move right leads into a dead end; down is the monster.
inline const std::vector<std::string> deadEndRight({
    "+--+--+--+--+--+",
    "|     |        |",
    "+  +--+  +  +  +",
    "| M|           |",
    "+--+  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+  +  +  +  +  +",
    "|              |",
    "+--+--+--+--+--+",
});
