// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/Export.h"

#include "cli/ProgramText.h"
#include "cli/TraceFile.h"
#include "cli/Worksheet.h"
#include "maze/Generator.h"
#include "maze/MazeFile.h"
#include "render/NumberedRendering.h"
#include "render/TrailRendering.h"
#include "search/Trace.h"
#include "toolkit/Canvas.h"
#include "toolkit/IntText.h"
#include "toolkit/StopSignals.h"
#include "view/Geometry.h"
#include "view/MazeDrawing.h"

#include <memory>
#include <optional>

namespace {

// The window's position boxes after the size box has been stepped to N: a
// default above N is brought down to N.
RiadokStlpec orZaSize(const std::optional<RiadokStlpec>& given, RiadokStlpec fallback, int n)
{
    if (given)
        return *given;
    // Row and column are capped separately: a fallback of row 20, column 5 with n = 10 becomes row
    // 10, column 5. A given position is returned above without any cap.
    return {std::min(fallback.riadok, n), std::min(fallback.stlpec, n)};
}

void print(std::FILE* stream, const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

ExportRun runExport(const Options& options, RandomSource& random, Trace* trace, Drawing drawing,
                    const std::function<int()>& stopSignal)
{
    const int n = options.n();
    const RiadokStlpec monster = orZaSize(options.monster, defaults::Monster, n);
    const RiadokStlpec start = orZaSize(options.start, defaults::Start, n);
    const std::string count = options.wallsText();

    TBludisko grid;
    // With a maze file, the options' size and monster are the file's own, so n and monster fit the
    // grid; neither the wall count nor `random` is used then.
    if (options.maze)
        vlozBludisko(grid, *options.maze, monster.stlpec, monster.riadok);
    else
        vytvorBludisko(
            grid, n, monster.stlpec, monster.riadok, [&] { return strToInt(count); }, random);
    ExportRun run;
    // Taken before the search, which changes the grid, so the saved maze carries none of those
    // changes.
    run.mazeFile = zapisBludisko(grid, n, monster.stlpec, monster.riadok);
    Canvas canvas(QSize(geometria::SirkaPlochy, geometria::VyskaPlochy));
    vykresliBludisko(canvas, grid, n, geometria::SirkaPlochy, geometria::VyskaPlochy);

    // Without a search run.end keeps its defaults, Unreachable with 0 entries, and the outcome
    // stays empty.
    if (options.search != ExportSearch::None) {
        HeadlessSearch search;
        search.kind = options.search;
        search.start = start;
        search.maxEntries = options.maxEntries;
        search.steps = options.steps;
        search.trace = trace;
        search.drawing = drawing;
        search.stopSignal = stopSignal;
        run.end = searchHeadless(canvas, grid, search);
        const SearchTexts& texts =
            options.search == ExportSearch::Path ? TrailRendering::texts : NumberedRendering::texts;
        switch (run.end.how) {
        case HeadlessEnd::How::Found:
            run.outcome = QString::fromUtf8(texts.found);
            break;
        case HeadlessEnd::How::Unreachable:
            run.outcome = *texts.outcome(Vysledok::Nedosiahnutelny);
            break;
        case HeadlessEnd::How::AtStep:
            run.outcome = programText("stopped at step %1").arg(options.steps);
            break;
        // No words for these two: exportFromCommandLine reports them on `err` and drops the
        // picture, as the canvas then holds no finished one.
        case HeadlessEnd::How::EntryLimit:
        case HeadlessEnd::How::Signal:
            break;
        }
    }
    run.surface = canvas.image();
    return run;
}

namespace {

// The bytes into an opened file and the file put in place; nothing on success, else why not.
std::optional<QString> writeWhole(WholeFile& file, const QByteArray& bytes)
{
    if (!file.write(bytes)) {
        const QString problem = file.error();
        file.cancel();
        return problem;
    }
    return file.commit();
}

// The files an export names, opened before the build and the search, so that a
// missing folder, a forbidden one or a name too long is told at once and costs
// no search; none is in place before the end.
struct ExportFiles {
    // A member left empty means its option was not given; the later steps test these rather than
    // the options.
    std::optional<WholeFile> picture;
    std::optional<WholeFile> maze;
    std::unique_ptr<TraceFile> trace;

    std::optional<QString> open(const Options& options, std::FILE* err)
    {
        for (const auto& [path, file] : {std::pair{&options.exportPath, &picture}, {&options.saveMazePath, &maze}}) {
            if (path->isEmpty())
                continue;
            file->emplace(*path);
            if (auto problem = (*file)->open()) {
                // Reset first, so that cancel() touches only files that did open: when the maze
                // file fails, the picture opened before it is cancelled.
                file->reset();
                cancel();
                return problem;
            }
        }
        if (options.tracePath.isEmpty())
            return std::nullopt;
        trace = std::make_unique<TraceFile>(options.tracePath, err);
        auto problem = trace->open();
        if (problem)
            cancel();
        return problem;
    }

    // Leaves the trace alone: its destructor cancels a file that was never committed.
    void cancel()
    {
        for (std::optional<WholeFile>* file : {&picture, &maze})
            if (*file)
                (*file)->cancel();
    }
};

}  // namespace

// Settles the files in a fixed order after the run: trace, maze file, picture. A lost trace does
// not hold back the others, but turns ExitOk or a signal's status into ExitFailure; ExitEntryLimit
// stands regardless. A return that gives up the picture cancels it first.
int exportFromCommandLine(const Options& options, std::FILE* out, std::FILE* err)
{
    const auto fail = [err](const QString& problem, int status) {
        print(err, programText("bludisko: %1").arg(problem));
        return status;
    };
    // From here on a stop signal ends the search as the stop button would, and
    // the files are written whole or not at all.
    const StopSignals stopSignals;
    // Declared after stopSignals and so destroyed before it: leftovers are cleaned up while it
    // still exists.
    ExportFiles files;
    if (auto problem = files.open(options, err))
        return fail(*problem, ExitFailure);

    MtRandom random(options.seed.value_or(seedFromClock()));
    // The run gets a plain pointer into files.trace, so `files` has to outlive it; null means no
    // trace.
    const ExportRun run = runExport(options, random, files.trace ? &files.trace->trace() : nullptr, Drawing::AtTheEnd,
                                    [] { return StopSignals::pending(); });
    // Committed whatever ended the search, so the rows up to a limit, a step or a signal are kept.
    const bool traceWritten = !files.trace || files.trace->commit();

    // The maze file holds the maze whatever the search did.
    if (files.maze)
        if (auto problem = writeWhole(*files.maze, QByteArray::fromStdString(run.mazeFile))) {
            // Nothing has been written to the picture yet, so it is dropped; a trace already
            // committed stays.
            if (files.picture)
                files.picture->cancel();
            return fail(*problem, ExitFailure);
        }
    if (run.end.how == HeadlessEnd::How::Signal) {
        if (files.picture)
            files.picture->cancel();
        print(err, programText("bludisko: stopped by signal %1 after %2 entries; no picture is written")
                       .arg(signalName(run.end.signal))
                       .arg(run.end.entries));
        return traceWritten ? exitStatusAfter(run.end.signal) : ExitFailure;
    }
    if (!files.picture)
        return traceWritten ? ExitOk : ExitFailure;
    if (run.end.how == HeadlessEnd::How::EntryLimit) {
        files.picture->cancel();
        // One arg() fills both %1: with a limit of 5000 the advice reads --steps 5000. That works
        // under the same limit, because Bounded tests the step before the limit.
        return fail(programText("the search made %1 entries without ending; no picture is written "
                                "(--max-entries lets it run longer; --steps %1 writes the picture "
                                "at that step)")
                        .arg(options.maxEntries),
                    ExitEntryLimit);
    }
    // Printed before the picture is written, so it is shown even if that write then fails.
    if (!run.outcome.isEmpty())
        print(out, run.outcome);
    const QImage sheet = worksheetPicture(run.surface, options.n());
    // The scale applies to PNG only; a PDF ignores it.
    const QByteArray bytes = pictureFormat(options.exportPath) == PictureFormat::Pdf
                                 ? pdfBytes(sheet)
                                 : pngBytes(sheet, options.scale.value_or(defaults::Scale));
    if (auto problem = writeWhole(*files.picture, bytes))
        return fail(*problem, ExitFailure);
    return traceWritten ? ExitOk : ExitFailure;
}
