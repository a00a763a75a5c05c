// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowRig.h"

#include "toolkit/NumberBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <stdexcept>

// The form keeps no state of its own for the grid, the flags and the boxes: env hands it pointers
// to the rig's members. They must outlive the form, and do, because form is declared last in the
// class and is therefore destroyed first.
WindowRig::WindowRig(Trace* trace)
{
    TForm1Env env{&grid, &najdeny, &zastaveny, &prompter, nullptr, [] {}};
    env.trace = trace;
    form = std::make_unique<TForm1>(env);
    form->show();
    QApplication::setActiveWindow(form.get());
    // A window that is not exposed gets no paint events, so timings taken in it would leave out
    // the painting.
    if (!QTest::qWaitForWindowExposed(form.get()))
        throw std::runtime_error("the window was not exposed");
    form->TrackBar1->setValue(0);
}

WindowRig::~WindowRig() = default;

void WindowRig::openMaze(int n, int mx, int my)
{
    form->SEd_dimension->setValue(n);
    form->SEd_netvor_x->setValue(mx);
    form->SEd_netvor_y->setValue(my);
    form->SEd_x->setValue(1);
    form->SEd_y->setValue(1);
    form->Edit1->setText(QStringLiteral("0"));
    form->btnVytvor->click();
}

void WindowRig::cutOffMaze()
{
    openMaze(5, 5, 5);
    // A wall between two cells is stored in both of them, so each line sets the pair. This has to
    // follow openMaze, whose click builds the grid anew.
    grid(5, 5).steny[Vlavo] = grid(4, 5).steny[Vpravo] = true;
    grid(5, 5).steny[Hore] = grid(5, 4).steny[Dole] = true;
}

void WindowRig::draw()
{
    form->btnKresliClick(nullptr);
    form->repaint();
}

void WindowRig::run(QPushButton* button, const std::function<void(long)>& onTick)
{
    // A zero-interval timer fires once in each event dispatch, and the walk
    // dispatches events once per entry.
    QTimer ticker;
    ticker.setInterval(0);
    long ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { onTick(++ticks); });
    ticker.start();
    // click() returns only when the search has ended, so onTick runs inside this call and the
    // local counter outlives its last use.
    button->click();
    ticker.stop();
}

double WindowRig::secondsPerEntry(QPushButton* button, long stopAt)
{
    Clock::time_point first;
    Clock::time_point last;
    run(button, [&](long tick) {
        if (tick == 1)
            first = Clock::now();
        if (tick == stopAt) {
            last = Clock::now();
            form->btnStoj->click();
            // The path grew by one cell per entry and shrank by one per backtrack.
            int path = 0;
            for (int x = 1; x <= form->dimension(); ++x)
                for (int y = 1; y <= form->dimension(); ++y)
                    path += grid(x, y).cislo > 0;
            // The span starts after entry 1, so stopAt must be at least 2. With stopAt 800 and 21
            // cells on the path, 799 entries went with 799 - 20 = 779 backtracks, which gives 1578
            // / 799, about 1.97 steps per entry.
            const long entries = stopAt - 1;
            stepsPerEntry = static_cast<double>(entries + entries - (path - 1)) / static_cast<double>(entries);
        }
    });
    return seconds(last - first) / static_cast<double>(stopAt - 1);
}

double seconds(WindowRig::Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}
