// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/Export.h"

#include "maze/Generator.h"
#include "search/Trace.h"
#include "toolkit/Canvas.h"
#include "toolkit/IntText.h"
#include "toolkit/StopSignals.h"
#include "ui/NumberedRendering.h"
#include "ui/TraceFile.h"
#include "ui/TrailRendering.h"
#include "ui/Worksheet.h"
#include "view/Geometry.h"
#include "view/MazeDrawing.h"

#include <memory>

namespace {

// The window's position boxes after the size box has been stepped to N: a
// default above N is brought down to N.
RiadokStlpec orZaSize(const std::optional<RiadokStlpec>& given, RiadokStlpec fallback, int n)
{
    // A given cell is returned as it is, since readCells() has checked it against the same size.
    // For a size of 5 the default 8,8 becomes 5,5, while 1,1 stays.
    if (given)
        return *given;
    return {std::min(fallback.riadok, n), std::min(fallback.stlpec, n)};
}

// Flushed after each line, so that it appears at once even when the stream is a pipe or a file.
void print(std::FILE* stream, const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

// Builds the maze, draws it, and runs the search, if one was asked for, on the same canvas and
// grid. The result is a picture in memory, a line for the user and how the search ended; putting
// the picture into a file is left to exportFromCommandLine().
ExportRun runExport(const Options& options, RandomSource& random, Trace* trace, Drawing drawing,
                    const std::function<int()>& stopSignal)
{
    const int n = options.n();
    const RiadokStlpec monster = orZaSize(options.monster, {8, 8}, n);
    const RiadokStlpec start = orZaSize(options.start, {1, 1}, n);
    const std::string count = options.walls.value_or(QStringLiteral("50")).toStdString();

    TBludisko grid;
    // The monster goes in column first, then row, the reverse of RiadokStlpec. The wall count is
    // handed over as a function that converts the text when called; exportFromCommandLine() has
    // tried the same text beforehand.
    vytvorBludisko(
        grid, n, monster.stlpec, monster.riadok, [&] { return strToInt(count); }, random);
    Canvas canvas(QSize(geometria::SirkaPlochy, geometria::VyskaPlochy));
    vykresliBludisko(canvas, grid, n, geometria::SirkaPlochy, geometria::VyskaPlochy);

    ExportRun run;
    if (options.search != ExportSearch::None) {
        HeadlessSearch search;
        search.kind = options.search;
        search.start = start;
        search.maxEntries = options.maxEntries;
        search.steps = options.steps;
        // Null when no trace was asked for.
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
            run.outcome = QStringLiteral("stopped at step %1").arg(options.steps);
            break;
        // The outcome stays empty for these two; exportFromCommandLine() reports them on the error
        // stream and writes no picture.
        case HeadlessEnd::How::EntryLimit:
        case HeadlessEnd::How::Signal:
            break;
        }
    }
    run.surface = canvas.image();
    return run;
}

// Checks what it can before the search, opens both files, runs the export, then puts the files in
// place. Each way out after the picture is opened has to commit or cancel it, and the value
// returned is the program's exit status.
int exportFromCommandLine(const Options& options, std::FILE* out, std::FILE* err)
{
    const auto fail = [err](const QString& problem, int status) {
        print(err, QStringLiteral("bludisko: ") + problem);
        return status;
    };
    if (!pictureFormat(options.exportPath))
        return fail(QStringLiteral("cannot write '%1': the name must end in .png or .pdf").arg(options.exportPath),
                    ExitFailure);
    const std::string count = options.walls.value_or(QStringLiteral("50")).toStdString();
    // The same text and default as in runExport(), tried here so that a bad number ends with the
    // usage status before any file is opened.
    if (!tryStrToInt(count))
        return fail(QString::fromStdString(ConversionError(count).message()) + u'.', ExitUsage);

    // From here on a stop signal ends the search as the stop button would, and
    // the files are written whole or not at all.
    const StopSignals stopSignals;
    // Both files are opened before the search, so that a missing folder or a
    // forbidden one is told at once; neither is in place before the end.
    WholeFile picture(options.exportPath);
    if (auto problem = picture.open())
        return fail(*problem, ExitFailure);
    std::unique_ptr<TraceFile> traceFile;
    if (!options.tracePath.isEmpty()) {
        traceFile = std::make_unique<TraceFile>(options.tracePath, err);
        // The picture is already open at this point, so it is given up before leaving.
        if (auto problem = traceFile->open()) {
            picture.cancel();
            return fail(*problem, ExitFailure);
        }
    }

    // Without --seed the clock supplies one, so each run can give a different maze.
    MtRandom random(options.seed.value_or(seedFromClock()));
    // The trace still belongs to traceFile, which has to outlive the search. The last argument is
    // how the search learns of a stop signal.
    const ExportRun run = runExport(options, random, traceFile ? &traceFile->trace() : nullptr, Drawing::AtTheEnd,
                                    [] { return StopSignals::pending(); });
    // Committed however the search ended, so a run stopped by a signal or by the entry limit keeps
    // its trace. No trace asked for counts as written.
    const bool traceWritten = !traceFile || traceFile->commit();

    if (run.end.how == HeadlessEnd::How::Signal) {
        picture.cancel();
        print(err, QStringLiteral("bludisko: stopped by signal %1 after %2 entries; no picture is written")
                       .arg(signalName(run.end.signal))
                       .arg(run.end.entries));
        // A trace that could not be written takes precedence over the signal's own status.
        return traceWritten ? exitStatusAfter(run.end.signal) : ExitFailure;
    }
    if (run.end.how == HeadlessEnd::How::EntryLimit) {
        picture.cancel();
        return fail(QStringLiteral("the search made %1 entries without ending; no picture is written "
                                   "(--max-entries lets it run longer; --steps %1 writes the picture "
                                   "at that step)")
                        .arg(options.maxEntries),
                    ExitEntryLimit);
    }
    // Told before the picture is made, so the outcome is shown even if writing the file then
    // fails.
    if (!run.outcome.isEmpty())
        print(out, run.outcome);
    const QImage sheet = worksheetPicture(run.surface, options.n());
    // The scale goes to the PNG alone; readFiles() has already refused --scale for a PDF.
    const QByteArray bytes = pictureFormat(options.exportPath) == PictureFormat::Png
                                 ? pngBytes(sheet, options.scale.value_or(1))
                                 : pdfBytes(sheet);
    if (!picture.write(bytes)) {
        const QString problem = picture.error();
        picture.cancel();
        return fail(problem, ExitFailure);
    }
    if (auto problem = picture.commit())
        return fail(*problem, ExitFailure);
    // The picture is in place by now; a failed trace still turns the status into 1.
    return traceWritten ? ExitOk : ExitFailure;
}
