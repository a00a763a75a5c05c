// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/Headless.h"

#include "cli/Export.h"
#include "cli/ProgramText.h"

#include <QApplication>

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

std::optional<int> readCommandLine(int argc, char* argv[], Options& options)
{
    // From main's own bytes, before Qt would decode them with a loss.
    const ParsedCommandLine parsed = parseCommandLine(argc, argv);
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        printTo(stdout, helpText());
        return ExitOk;
    case ParsedCommandLine::Action::Version:
        printTo(stdout, versionText());
        return ExitOk;
    case ParsedCommandLine::Action::BadUsage:
        printTo(stderr,
                programText("bludisko: %1").arg(parsed.error) + u'\n' + programText("Try 'bludisko --help'.") + u'\n');
        return ExitUsage;
    case ParsedCommandLine::Action::FileProblem:
        printTo(stderr, programText("bludisko: %1").arg(parsed.error) + u'\n');
        return ExitFailure;
    case ParsedCommandLine::Action::Run:
        break;
    }
    options = parsed.options;
    return std::nullopt;
}

int exportWithoutWindow(const Options& options)
{
    // No display: the renderings' widgets live unshown on the offscreen platform,
    // whose remarks about the session (no runtime folder...) are not the user's business.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    char name[] = "bludisko";
    char* qtArgv[] = {name, nullptr};
    int qtArgc = 1;
    const QApplication app(qtArgc, qtArgv);
    return exportFromCommandLine(options, stdout, stderr);
}
