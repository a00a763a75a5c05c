// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/AsciiMaze.h"
#include "support/RecordingPrompter.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    if (r.isEmpty())
        *os << "no pixel";
    else
        *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}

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

// A shown window with its own grid, flags and recorded boxes, the slider at 0.
class SearchWindow : public ::testing::Test {
protected:
    void SetUp() override;

    // Dimension (the picture's size unless given), monster and start boxes,
    // then the grid from the picture and a drawing.
    void maze(const std::vector<std::string>& picture, std::pair<int, int> monster, std::pair<int, int> start,
              int dimension = 0);
    // An open N x N maze built with "Vytvor bludisko" (wall count 0), then drawn.
    void openMaze(int n, std::pair<int, int> monster, std::pair<int, int> start);
    void setStart(std::pair<int, int> start);
    void setMonster(std::pair<int, int> monster);

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    const QImage& surface() { return form->Image1->canvas().image(); }
    // What the screen shows of the image control: the window's backing store.
    QImage onScreen();
    // What the screen shows of the whole window, and what a full paint of it would show.
    QImage windowOnScreen();
    QImage windowPainted();
    QStringList log() const { return form->Memo1->lines(); }
    std::string picture() const { return obrazok(grid, form->dimension()); }

    TBludisko grid;
    bool najdeny = false;
    bool zastaveny = false;
    RecordingPrompter prompter;
    int quits = 0;
    std::unique_ptr<TForm1> form;
};

// A corridor along row 1 from (1, 1) to (3, 1); every other cell of the 5 x 5
// maze closed in, the monster (5, 5) among them.
extern const std::vector<std::string> CutOffCorridor;

// The 17 x 17 square of a numbered cell, columns 30x+5 .. 30x+21, rows 30y+5 .. 30y+21.
QRect square(int x, int y);
// The path of cells the open N x N snake takes from (1, 1): right along odd
// rows, left along even rows, one step down between them.
std::vector<std::pair<int, int>> snake(int n);
// The log lines of that snake.
QStringList snakeLog(int n);

// The bounding box of the pixels in which two images of one size differ; empty when none.
QRect differingPart(const QImage& a, const QImage& b);
// How many pixels of `rect` in `image` have colour c.
int countColour(const QImage& image, const QRect& rect, QColor c);
// Whether every pixel of `rect` has colour a or colour b.
bool onlyColours(const QImage& image, const QRect& rect, QColor a, QColor b);
// A blue square carrying `number` as the numbered search draws it, in `font`,
// for comparison with the 17 x 17 square of a cell.
QImage numberedSquare(const QFont& font, int number);
// The 17 x 17 square of cell (x, y) cut out of a surface.
QImage squareOf(const QImage& image, int x, int y);
