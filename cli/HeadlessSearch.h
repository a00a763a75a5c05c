// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CommandLine.h"
#include "maze/Bludisko.h"

#include <cstdint>
#include <functional>

class Canvas;
class Trace;

// How a search with no window makes its picture: noted step by step and drawn
// once at the end (the export), or drawn at every step as the window does.
enum class Drawing { AtTheEnd, EveryStep };

// One search on a canvas with no window, no log, no delay and no boxes.
struct HeadlessSearch {
    ExportSearch kind = ExportSearch::Path;
    RiadokStlpec start;
    std::int64_t maxEntries = 10'000'000;  // the walk is stopped as the stop button would, after this entry
    std::int64_t steps = 0;                // left as it stands after this entry, not unwound; 0: none
    Trace* trace = nullptr;
    Drawing drawing = Drawing::AtTheEnd;
    std::function<int()> stopSignal;  // a signal that asks the run to stop, or 0; asked now and then
};

// How such a search ended.
struct HeadlessEnd {
    enum class How {
        Found,        // the monster was reached
        Unreachable,  // every simple path was tried
        AtStep,       // left as it stood after entry `steps`
        EntryLimit,   // stopped after maxEntries entries with more to try
        Signal,       // stopped by a signal
    };
    How how = How::Unreachable;
    std::int64_t entries = 0;
    int signal = 0;

    // Whether the canvas holds the search's picture: not after a stop.
    bool pictured() const { return how == How::Found || how == How::Unreachable || how == How::AtStep; }
};

// Runs the search over the grid from the start, the maze already drawn on the
// canvas, and leaves the search's picture on it when it has one: pixel for
// pixel what the window's surface shows after the same steps.
HeadlessEnd searchHeadless(Canvas& canvas, TBludisko& grid, const HeadlessSearch& search);
