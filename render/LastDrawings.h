// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "search/Walk.h"

#include <QFont>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Canvas;

// The two searches' renderings for a picture that no one watches being made:
// each step only notes what it would draw, and draw() paints, once, what
// drawing every step would have left on the surface. What is left depends on
// the order of the drawings, not only on the path at the end, so each keeps
// the last drawing that still shows.

// The path search: the last segment drawn on each edge between two cells, blue
// at an entry or white at a back-out, with its place in the order. A line drawn
// back over a segment takes exactly its pixels, so the last one on an edge is
// all that edge leaves, and the edges painted in the order of their last
// drawings give what every step gave.
class TrailRecord final : public Rendering {
public:
    explicit TrailRecord(TBludisko& grid) : grid_(grid) {}

    void entry(int x, int y, int krok, int smer) override;
    void found() override { found_ = true; }
    void delay() override {}
    void backtrack(int x, int y, int smer) override;

    bool wasFound() const { return found_; }
    // Over the maze as the command draws it: the start disc, then every segment.
    void draw(Canvas& canvas, int sx, int sy) const;

private:
    // Edge between (x, y) and its neighbour in direction `smer`; cells 1 .. 20.
    static int edge(int x, int y, int smer);
    void note(int x, int y, int smer, bool blue);

    // Per edge: the number of its last drawing (0: never drawn), odd numbers
    // blue, even white, so one word holds both.
    static constexpr int Edges = 2 * 21 * 21;
    std::array<std::uint64_t, Edges> last_{};
    std::uint64_t drawings_ = 0;
    TBludisko& grid_;
    bool found_ = false;
};

// What a number's text writes outside its square, as a mask over its cell's
// 30 x 30 pixels; computed once for each number a search writes.
class NumberMarks {
public:
    explicit NumberMarks(const QFont& font);
    ~NumberMarks();
    NumberMarks(const NumberMarks&) = delete;
    NumberMarks& operator=(const NumberMarks&) = delete;

    // 0 when the number writes nothing outside its square, else an index that
    // is the same for numbers that write the same pixels there.
    int outside(int krok)
    {
        const auto k = static_cast<std::size_t>(krok);
        if (k < ids_.size() && ids_[k] >= 0)
            return ids_[k];
        return measure(krok);
    }
    // Whether what `later` writes outside the square covers all that `earlier` writes.
    bool covers(int later, int earlier) const;
    // False once a number was found to write outside its own cell, where
    // another cell's drawing could meet it: then only drawing every step is exact.
    bool withinCells() const { return withinCells_; }

private:
    using Mask = std::array<std::uint64_t, 15>;  // 900 bits, one per pixel of a cell
    int measure(int krok);

    std::unique_ptr<Canvas> scratch_;  // where a number is written to see what it writes
    std::vector<int> ids_;             // by number; -1 not measured yet
    std::vector<Mask> masks_;          // by index; masks_[0] is empty
    bool withinCells_ = true;
};

// The numbered search: per cell, its last drawing (the blue square with its
// number, or the white square of a back-out) and, in their order, the numbers
// whose text outside the square still shows: a number wider than the square
// outlives it, until a later number that writes over all of it.
class NumbersRecord final : public Rendering {
public:
    NumbersRecord(TBludisko& grid, const QFont& font) : grid_(grid), marks_(font) {}

    void entry(int x, int y, int krok, int smer) override;
    void found() override { found_ = true; }
    void delay() override {}
    void backtrack(int x, int y, int smer) override;

    bool wasFound() const { return found_; }
    // False when a number reached past its cell: draw() would not be exact.
    bool exact() const { return marks_.withinCells(); }
    // Over the maze as the command draws it.
    void draw(Canvas& canvas) const;

private:
    enum class Last : std::uint8_t { Nothing, Entry, BackOut };
    struct Cell {
        Last last = Last::Nothing;
        int krok = 0;           // the number the last entry wrote
        std::vector<int> wide;  // numbers whose outside part still shows, oldest first
    };
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(x) * 21 + static_cast<std::size_t>(y); }
    Cell& cell(int x, int y) { return cells_[index(x, y)]; }

    TBludisko& grid_;
    NumberMarks marks_;
    std::array<Cell, std::size_t{21} * 21> cells_{};
    bool found_ = false;
};
