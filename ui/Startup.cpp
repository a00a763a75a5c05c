// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/Startup.h"

#include "cli/ProgramText.h"
#include "cli/TraceFile.h"
#include "maze/RandomSource.h"
#include "toolkit/IntText.h"
#include "toolkit/NumberBox.h"
#include "ui/BludiskoSubor.h"
#include "ui/DisplayCheck.h"
#include "ui/ScreenScale.h"
#include "ui/Unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstdio>

namespace {

// The arrows step one at a time, so that each step's handler runs as a user's would.
void stepTo(NumberBox& box, int target)
{
    while (box.value() < target && box.value() < box.maxValue())
        box.stepUp();
    while (box.value() > target && box.value() > box.minValue())
        box.stepDown();
}

}  // namespace

WindowSession::WindowSession(Options options) : options_(std::move(options)) {}

WindowSession::~WindowSession() = default;

std::optional<int> WindowSession::open()
{
    if (const auto display = display_.unopenableDisplay(chosenPlatform())) {
        printTo(stderr, programText("bludisko: %1").arg(programText("cannot open display '%1'").arg(*display)) + u'\n');
        return ExitFailure;
    }
    // Qt reads its scale once, as it starts: the whole window on the screen from the first paint on.
    if (const auto screen = readDesktopScreen(display_.connection()))
        fitScaleToScreen(*screen);
    if (!options_.tracePath.isEmpty()) {
        trace_ = std::make_unique<TraceFile>(options_.tracePath, stderr);
        if (const auto problem = trace_->open()) {
            printTo(stderr, programText("bludisko: %1").arg(*problem) + u'\n');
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
    // As "Otvoriť bludisko…" would open it; the build then has nothing left to do.
    const bool opened = options_.maze.has_value();
    if (opened)
        otvorBludisko(form, *options_.maze);
    if (!options_.draw)
        return;
    // Once the event loop runs, as two clicks would come.
    auto* clicks = new QTimer(&form);
    clicks->setSingleShot(true);
    QObject::connect(clicks, &QTimer::timeout, &form, [&form, clicks, opened] {
        clicks->deleteLater();
        if (opened) {
            form.btnKresli->click();
            return;
        }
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
