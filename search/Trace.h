// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "search/Walk.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the bytes of a trace go, a buffer at a time.
class TraceOutput {
public:
    virtual ~TraceOutput() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Every step of every search of a program run as CSV rows
// "search,step,event,row,column,depth,move", after the header line. Rows are
// gathered in memory and handed on in large pieces, so a step costs a few
// character copies.
class Trace {
public:
    static constexpr std::string_view Header = "search,step,event,row,column,depth,move\n";

    explicit Trace(TraceOutput& output);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // The number of a search that starts now: 1, 2, ... in the order they start.
    int beginSearch() { return ++searches_; }
    // One row; x the column and y the row of the cell, 1-based; the move's word
    // for `smer` (empty for the start).
    void row(int search, std::string_view event, int x, int y, int depth, int smer);
    // Hands on what is gathered; the owner calls it at the end, nothing else does.
    void flush();
    std::int64_t rows() const { return step_; }

private:
    static constexpr std::size_t FlushAt = std::size_t{1} << 16;

    TraceOutput& output_;
    std::string buffer_;
    std::int64_t step_ = 0;
    int searches_ = 0;
};

// A search's rendering with its steps written to a trace: "enter" for every
// cell entered, "found" right after the monster's entry, "back" for every cell
// backed out of, "stop" once, where the walk first sees the stop flag.
class TracedRendering final : public Rendering {
public:
    TracedRendering(Rendering& inner, Trace& trace) : inner_(inner), trace_(trace), search_(trace.beginSearch()) {}

    void entry(int x, int y, int krok, int smer) override;
    void found() override;
    void delay() override { inner_.delay(); }
    void backtrack(int x, int y, int smer) override;
    void stopSeen(int x, int y, int krok, int smer) override;

private:
    Rendering& inner_;
    Trace& trace_;
    const int search_;
    // The last cell entered, what a found row describes, and the depth of the
    // last row.
    int x_ = 0, y_ = 0, krok_ = 0, smer_ = Zaciatok;
    bool lastWasEntry_ = false;
    bool stopWritten_ = false;
};

// The walk of Walk.h, through a TracedRendering when a trace is given; without
// one it is the plain walk.
void hladaj(TBludisko& grid, RunFlags flags, Rendering& rendering, Trace* trace, int x, int y, int krok, int smer);
