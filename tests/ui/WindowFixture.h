// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/AsciiMaze.h"
#include "support/QtPrinting.h"
#include "support/RecordingPrompter.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "toolkit/NumberBox.h"
#include "ui/Unit1.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The window tests' one fixture: a window with its own grid, flags and
// recorded boxes, shown and active so that focus moves as on a desktop.
class WindowTest : public ::testing::Test {
protected:
    struct Options {
        int maxSearches = 0;     // searches that may run inside one another; 0: what the stack holds
        bool realBoxes = false;  // the real message boxes instead of the recording prompter
    };

    void SetUp() override { open(); }
    // Replaces the window with a new one, shown and active.
    void open(Options options);
    void open() { open(Options{}); }

    // Replaces the text of a box or edit as a user would: select all, type.
    static void typeInto(QLineEdit* edit, const QString& text);
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Dimension (the picture's size unless given), monster and start boxes,
    // then the grid from the picture and a drawing.
    void maze(const std::vector<std::string>& picture, std::pair<int, int> monster, std::pair<int, int> start,
              int dimension = 0);
    // An open N x N maze built with "Vytvor bludisko" (wall count 0), then drawn.
    void openMaze(int n, std::pair<int, int> monster, std::pair<int, int> start);
    void setStart(std::pair<int, int> start);
    void setMonster(std::pair<int, int> monster);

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

// The window of the search tests: its slider at 0, so that a walk's delays
// are only the event dispatches in which a test acts.
class SearchWindow : public WindowTest {
protected:
    void SetUp() override { open(); }
    void open(Options options)
    {
        WindowTest::open(options);
        form->TrackBar1->setValue(0);
    }
    void open() { open(Options{}); }
};
