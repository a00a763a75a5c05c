// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/RecordingPrompter.h"
#include "ui/Unit1.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class Trace;

// The real window with its own grid, flags and recorded boxes, shown, with
// the slider at 0.
class WindowRig {
public:
    using Clock = std::chrono::steady_clock;

    // With a trace, every search of the window writes its steps there.
    explicit WindowRig(Trace* trace = nullptr);
    ~WindowRig();

    // Builds the N x N maze of count 0 with the monster at (mx, my), the start at (1, 1).
    void openMaze(int n, int mx, int my);
    // The open 5 x 5 maze with the monster (5, 5) walled on its left and upper
    // sides: 81,599 entries from (1, 1), none of them the monster's.
    void cutOffMaze();
    // Redraws the maze, as a search does before its walk.
    void draw();

    // Runs a search by clicking `button`; onTick runs in every delay with the
    // number of delays so far (which is the number of entries).
    void run(QPushButton* button, const std::function<void(long)>& onTick);
    // Runs a search and clicks the stop button in the delay after entry `stopAt`;
    // returns the seconds per entry from the delay after entry 1 to that after entry stopAt.
    // stepsPerEntry is then the number of entries and backtracks per entry in that span.
    double secondsPerEntry(QPushButton* button, long stopAt);
    double stepsPerEntry = 0;

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    std::unique_ptr<TForm1> form;
};

double seconds(WindowRig::Clock::duration d);
