// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "maze/RandomSource.h"
#include "support/RecordingPrompter.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;
class NumberBox;
class TForm1;

// A user who clicks, types, holds keys down, storms the buttons and closes
// at random on the real window, with the speed slider kept between 0 and 5.
// Actions inside a search run from a timer that the walk's event dispatch
// fires, so they happen between its steps; a held key repeats into every
// dispatch until it is let go. After every command it checks what must hold
// whatever came before: a built maze's invariants, the buttons a search
// restores, that the window still serves events, that a close request ends
// the program when the running command returns, that searches nest no deeper
// than the window's cap and a refused one beeps and changes nothing, that a
// key's repeats act on no command; and, for a run nobody meddled with, its
// outcome.
class Monkey {
public:
    struct Limits {
        long actions = 20000;
        int maxDepth = 3;      // the window's cap on searches running inside one another
        int maxEntries = 250;  // entries of a run before the user winds it down
    };

    // The found text of the path search (1) and the numbered search (2).
    static constexpr const char* foundTexts[] = {"", "Mám", "mam"};

    Monkey(std::uint32_t seed, Limits limits);
    ~Monkey();

    // Runs until the actions are done or a check fails; false on a failure.
    bool run();

    long actionsDone() const { return done_; }
    long runsChecked() const { return runsChecked_; }
    long runsStarted() const { return runsStarted_; }
    long windows() const { return windows_; }
    const std::string& failure() const { return failure_; }
    const std::map<std::string, long>& stats() const { return stats_; }

private:
    struct Run {
        int kind = 1;  // 1 path search, 2 numbered search
        bool quiet = false;
        bool tainted = false;
        bool entered = false;
        bool stopClicked = false;
        int startX = 0, startY = 0;
        int monsterX = 0, monsterY = 0;
        int n = 0;
        qsizetype messagesBefore = 0;
        int entries = 0;
    };

    // How a command button is pressed: a click, a struck key, the first press
    // of a held key, or the release that ends a held Space.
    using Press = std::function<void()>;
    // What a press on a command must not change when it acts on nothing.
    struct Snapshot {
        TBludisko grid;
        bool najdeny = false;
        bool zastaveny = false;
        QStringList log;
        QImage surface;
        std::vector<bool> buttons;  // visible and enabled, the five commands and the panel
        bool operator==(const Snapshot&) const = default;
    };
    struct HeldKey {
        int key = 0;
        QPushButton* button = nullptr;  // where it was first pressed
        int repeats = 0;                // still to come before it is let go
    };
    struct Storm {
        QPushButton* button = nullptr;
        int presses = 0;  // still to come, one per dispatch
        int how = 0;      // 0 click, 1 Enter, 2 Space
    };

    void newWindow();
    void act(bool quietOnly);
    void onStep(std::size_t level);
    void windDown();

    // Actions.
    static void clickCommand(QPushButton* button);
    static Press mouse(QPushButton* button);
    void activate(QPushButton* button, const Press& press);
    void clickSearch(int kind, const Press& press);
    void clickSearch(QPushButton* button, int kind) { clickSearch(kind, mouse(button)); }
    void refusedSearch(const Press& press);
    void clickBuild(const Press& press);
    void clickBuild();
    void clickDraw(const Press& press);
    void clickDraw();
    void clickStop(const Press& press);
    void clickStop();
    void holdKey();
    void repeatHeldKey();
    void letGo();
    void startStorm();
    void stormOn();
    void arrow(NumberBox* box);
    void typeInto(QLineEdit* edit, const QString& text);
    void typeIntoLog();
    void pasteInto(QWidget* target);
    void moveSlider();
    void requestClose();

    // Checks.
    Snapshot snapshot() const;
    void checkBuilt(int n, int mx, int my);  // at N = n, the monster at (mx, my)
    void checkRun(const Run& run);
    void checkServes();
    void fail(const std::string& what);

    static bool visibleAndEnabled(const QWidget* w);
    std::vector<QPushButton*> commands() const;
    std::vector<NumberBox*> visibleBoxes() const;
    void taintRuns();
    QString randomText();
    QString randomCount();
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    const std::uint32_t seed_;
    const Limits limits_;
    std::mt19937 rng_;
    MtRandom mazeRandom_;

    TBludisko grid_;
    bool najdeny_ = false;
    bool zastaveny_ = false;
    RecordingPrompter prompter_;
    int quits_ = 0;
    std::size_t quitDepth_ = 0;
    std::unique_ptr<TForm1> form_;

    std::vector<Run> runs_;
    std::vector<std::unique_ptr<QTimer>> timers_;  // one per nesting level
    bool closePending_ = false;
    bool windowGone_ = false;
    bool windingDown_ = false;
    bool stopAfterFind_ = false;
    HeldKey held_;
    Storm storm_;
    long stuckSteps_ = 0;

    long done_ = 0;
    long runsChecked_ = 0;
    long runsStarted_ = 0;
    long windows_ = 0;
    std::string failure_;
    std::map<std::string, long> stats_;
};
