// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// A cell as the window's boxes give it: row, then column, both from 1.
struct RiadokStlpec {
    int riadok = 1;
    int stlpec = 1;
};

enum class ExportSearch { None, Path, Numbered };

// What the command line asks for; unset values keep the window's defaults.
struct Options {
    std::optional<int> size;
    std::optional<RiadokStlpec> monster;
    std::optional<RiadokStlpec> start;
    std::optional<QString> walls;
    std::optional<int> speed;
    bool draw = false;
    std::optional<std::uint32_t> seed;
    QString exportPath;  // empty: the window
    std::optional<int> scale;
    ExportSearch search = ExportSearch::None;
    std::int64_t maxEntries = 10'000'000;
    std::int64_t steps = 0;  // stop the search after this entry, as it stands; 0: run it to its end
    QString tracePath;       // empty: no trace

    int n() const { return size.value_or(10); }
};

struct ParsedCommandLine {
    enum class Action { Run, Help, Version, BadUsage };
    Action action = Action::Run;
    Options options;
    QString error;  // for BadUsage: one line naming the option and what it takes
};

// Reads the arguments, the program's name first, with QCommandLineParser's
// parse(): nothing is printed and nothing exits here.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// The usage and every option with its range, in the language of the
// translator installed (English without one).
QString helpText();
// "bludisko 1.0.0" and the licence line.
QString versionText();

// The exit statuses of the program.
enum ExitStatus : int {
    ExitOk = 0,
    ExitFailure = 1,     // a file or the display could not be used
    ExitUsage = 2,       // a bad option or value
    ExitEntryLimit = 3,  // an exported search reached --max-entries
};
