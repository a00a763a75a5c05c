// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/Headless.h"

#include "cli/Export.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

std::optional<int> readCommandLine(int argc, char* argv[], Options& options)
{
    QCoreApplication core(argc, argv);
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("bludisko"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);

    const ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments());
    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        printTo(stdout, helpText());
        return ExitOk;
    case ParsedCommandLine::Action::Version:
        printTo(stdout, versionText());
        return ExitOk;
    case ParsedCommandLine::Action::BadUsage:
        printTo(stderr, QStringLiteral("bludisko: %1\nTry 'bludisko --help'.\n").arg(parsed.error));
        return ExitUsage;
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
