// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/Startup.h"

#include "maze/RandomSource.h"
#include "toolkit/IntText.h"
#include "toolkit/NumberBox.h"
#include "ui/DisplayCheck.h"
#include "ui/Export.h"
#include "ui/ScreenScale.h"
#include "ui/TraceFile.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

void printTo(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The arrows step one at a time, so that each step's handler runs as a user's would.
void stepTo(NumberBox& box, int target)
{
    while (box.value() < target && box.value() < box.maxValue())
        box.stepUp();
    while (box.value() > target && box.value() > box.minValue())
        box.stepDown();
}

}  // namespace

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

WindowSession::WindowSession(Options options) : options_(std::move(options)) {}

WindowSession::~WindowSession() = default;

std::optional<int> WindowSession::open()
{
    if (const auto display = display_.unopenableDisplay(chosenPlatform())) {
        printTo(stderr, QStringLiteral("bludisko: cannot open display '%1'\n").arg(*display));
        return ExitFailure;
    }
    // Qt reads its scale once, as it starts: the whole window on the screen from the first paint on.
    if (const auto screen = readDesktopScreen(display_.connection()))
        fitScaleToScreen(*screen);
    if (!options_.tracePath.isEmpty()) {
        trace_ = std::make_unique<TraceFile>(options_.tracePath, stderr);
        if (const auto problem = trace_->open()) {
            printTo(stderr, QStringLiteral("bludisko: %1\n").arg(*problem));
            return ExitFailure;
        }
    }
    if (options_.seed)
        random_ = std::make_unique<MtRandom>(*options_.seed);
    return std::nullopt;
}

void WindowSession::fill(TForm1Env& env)
{
    if (random_)
        env.random = random_.get();
    if (trace_)
        env.trace = &trace_->trace();
}

void WindowSession::applyTo(TForm1& form)
{
    applyPresets(form, options_);
    if (!options_.draw)
        return;
    // Once the event loop runs, as two clicks would come.
    auto* clicks = new QTimer(&form);
    clicks->setSingleShot(true);
    QObject::connect(clicks, &QTimer::timeout, &form, [&form, clicks] {
        clicks->deleteLater();
        // A count the build refuses shows its error box, and no drawing follows.
        const bool countConverts = tryStrToInt(form.Edit1->text().toStdString()).has_value();
        form.btnVytvor->click();
        if (countConverts)
            form.btnKresli->click();
    });
    clicks->start(0);
}

int WindowSession::finish(int loopStatus)
{
    if (trace_ && !trace_->commit())
        return ExitFailure;
    return loopStatus;
}

void applyPresets(TForm1& form, const Options& options)
{
    if (options.size)
        stepTo(*form.SEd_dimension, *options.size);
    if (options.monster) {
        stepTo(*form.SEd_netvor_y, options.monster->riadok);
        stepTo(*form.SEd_netvor_x, options.monster->stlpec);
    }
    if (options.start) {
        stepTo(*form.SEd_y, options.start->riadok);
        stepTo(*form.SEd_x, options.start->stlpec);
    }
    if (options.walls)
        form.Edit1->setText(*options.walls);
    if (options.speed)
        form.TrackBar1->setValue(*options.speed);
}
