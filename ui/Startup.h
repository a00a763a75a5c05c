// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CommandLine.h"
#include "cli/Headless.h"
#include "ui/DisplayCheck.h"

#include <memory>
#include <optional>

class MtRandom;
class TForm1;
class TraceFile;
struct TForm1Env;

// What the window takes from the command line: the seeded generator, the
// trace, the presets and the two clicks of --draw.
class WindowSession {
public:
    explicit WindowSession(Options options);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Before the application starts: the display and the trace file; an exit status if either fails.
    std::optional<int> open();
    void fill(TForm1Env& env);
    // Once the window is shown: the presets, and the two clicks of --draw after them.
    void applyTo(TForm1& form);
    // After the event loop: the trace put in place; the program's exit status.
    int finish(int loopStatus);

private:
    Options options_;
    DisplayCheck display_;
    std::unique_ptr<MtRandom> random_;
    std::unique_ptr<TraceFile> trace_;
};

// The presets into the window's boxes as their arrows would set them: the
// size first, then the monster's row and column, the start's row and column,
// the wall count and the speed.
void applyPresets(TForm1& form, const Options& options);
