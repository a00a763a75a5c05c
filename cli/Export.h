// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CommandLine.h"
#include "cli/HeadlessSearch.h"

#include <QImage>

#include <cstdio>
#include <functional>
#include <string>

class RandomSource;
class Trace;

// What an export leaves: the surface, how the search ended, its words.
struct ExportRun {
    QImage surface;
    HeadlessEnd end;       // how the search ended; without a search, as if unreachable
    QString outcome;       // the search's own words for its end, or where it stopped; empty without a search or picture
    std::string mazeFile;  // the maze as it was built, before the search, as a maze file
};

// Builds the maze from the options as the window's first build would (or puts
// the maze file's maze in), draws
// it, and runs the asked-for search at no delay and without boxes, stopping it
// after options.maxEntries entries, or leaving it as it stands after
// options.steps. The wall count must convert.
ExportRun runExport(const Options& options, RandomSource& random, Trace* trace, Drawing drawing = Drawing::AtTheEnd,
                    const std::function<int()>& stopSignal = {});

// --export and --save-maze from start to end: the files opened, the trace, the
// maze file and the picture written whole.
// Messages go to `out` and `err`; the result is the exit status.
int exportFromCommandLine(const Options& options, std::FILE* out, std::FILE* err);
