// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/WindowDefaults.h"
#include "maze/MazeFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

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
    QString exportPath;  // empty: no picture
    std::optional<int> scale;
    ExportSearch search = ExportSearch::None;
    std::int64_t maxEntries = defaults::MaxEntries;
    std::int64_t steps = 0;  // stop the search after this entry, as it stands; 0: run it to its end
    QString tracePath;       // empty: no trace
    QString mazePath;        // empty: the maze is built
    QString saveMazePath;    // empty: no maze file written
    // The maze read from mazePath, its monster moved to --monster's cell when
    // that is given; size and monster above are then the file's.
    std::optional<SuborBludiska> maze;

    int n() const { return size.value_or(defaults::Size); }
    std::string wallsText() const { return walls ? walls->toStdString() : std::string(defaults::Walls); }
    // A picture or a maze file is written without a window.
    bool withoutWindow() const { return !exportPath.isEmpty() || !saveMazePath.isEmpty(); }
};

struct ParsedCommandLine {
    enum class Action { Run, Help, Version, BadUsage, FileProblem };
    Action action = Action::Run;
    Options options;
    QString error;  // for BadUsage and FileProblem: one line naming the option and what is wrong
};

// Reads the arguments, the program's name first, with QCommandLineParser's
// parse(): nothing is printed and nothing exits here. An option given more
// than once counts as given last. A --maze file is read here.
ParsedCommandLine parseCommandLine(const QStringList& arguments);
// The same from main's own bytes; an argument that is not UTF-8 is a usage error.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// The usage and every option with its range, in the user's language.
QString helpText();
// "bludisko 1.0.0" and the licence line.
QString versionText();
// What a maze file's fault is, in English: the source text of its translations.
const char* mazeFault(ChybaBludiska druh);
// What a maze file's fault is, in the user's language, as "FILE:LINE:COLUMN: what".
QString mazeFileProblem(const QString& path, const ChybaSuboru& chyba);

// The exit statuses of the program.
enum ExitStatus : int {
    ExitOk = 0,
    ExitFailure = 1,     // a file or the display could not be used
    ExitUsage = 2,       // a bad option or value, or a maze file that is not one
    ExitEntryLimit = 3,  // an exported search reached --max-entries
};
