// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "WindowFixture.h"
#include "support/Pixels.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Runs a callback in every event dispatch of a walk, i.e. once in the delay
// after each entry of whichever run is innermost at the time. Dispatch n is
// the delay of the n-th entry counted over all runs since start(). Each call
// is posted from the previous one, so Qt delivers it in the next dispatch,
// ahead of the low-priority paint request that the entry's drawing made.
class EachDispatch : public QObject {
public:
    explicit EachDispatch(std::function<void(int)> onDispatch);
    void start() { post(); }
    int count() const { return count_; }

private:
    void post();
    std::function<void(int)> onDispatch_;
    int count_ = 0;
    bool awake_ = false;  // a dispatch has begun since the last call was posted
};

// A corridor along row 1 from (1, 1) to (3, 1); every other cell of the 5 x 5
// maze closed in, the monster (5, 5) among them.
extern const std::vector<std::string> ThreeCellCorridor;

// The 17 x 17 square of a numbered cell, columns 30x+5 .. 30x+21, rows 30y+5 .. 30y+21.
QRect square(int x, int y);
// The path of cells the open N x N snake takes from (1, 1): right along odd
// rows, left along even rows, one step down between them.
std::vector<std::pair<int, int>> snake(int n);
// The log lines of that snake.
QStringList snakeLog(int n);

// A blue square carrying `number` as the numbered search draws it, in `font`,
// for comparison with the 17 x 17 square of a cell.
QImage numberedSquare(const QFont& font, int number);
// The 17 x 17 square of cell (x, y) cut out of a surface.
QImage squareOf(const QImage& image, int x, int y);

// How a run of a search from (1, 1) ends, for each search's table of outcomes.
struct Outcome {
    const char* name = nullptr;
    bool corridor = false;  // ThreeCellCorridor instead of the open 5 x 5 maze
    int stopAt = 0;         // dispatch in which the stop button is clicked; 0: none
    QStringList messages;
    bool pathStays = false;  // the found path stays drawn and logged
};

void PrintTo(const Outcome& c, std::ostream* os);

// The window as an outcome box finds it.
struct AtMessage {
    QString text;
    bool stojVisible;
    bool vytvorEnabled;
    bool hladaj1Enabled;
    bool hladaj2Enabled;
    QRect stale;  // where the screen's image differs from the surface
};

class OutcomeRun : public SearchWindow, public ::testing::WithParamInterface<Outcome> {
protected:
    // Draws the case's maze, then runs `search` to its end with the stop
    // button clicked in the case's dispatch, after `onDispatch` there; records
    // the window at each box.
    void run(QPushButton* search, const std::function<void(int)>& onDispatch = {});

    QImage drawn;  // the surface before the run
    std::vector<AtMessage> seen;
    int dispatches = 0;
};
