// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The program's window session as main() runs it, with the real boxes, plus a
// search started once the maze of --draw is drawn: "Hľadaj a čísluj", or
// "Hľadaj len cestu" when SIGNAL_SESSION_SEARCH is "path". It prints
// "searching" in the search's first delay and "box" once a box waits, so that
// a test knows when to send its signal.

#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    Options options;
    if (const auto status = readCommandLine(argc, argv, options))
        return *status;
    WindowSession session(options);
    if (const auto status = session.open())
        return *status;
    char name[] = "bludisko";
    char* qtArgv[] = {name, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);

    TForm1Env env;
    session.fill(env);
    TForm1 form(env);
    form.show();
    session.applyTo(form);

    const auto say = [](const char* line) {
        std::puts(line);
        std::fflush(stdout);
    };
    QTimer boxWatch;
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            boxWatch.stop();
            say("box");
        }
    });
    // After --draw's clicks, which were posted first.
    QTimer::singleShot(0, &form, [&] {
        QTimer::singleShot(0, &form, [&] { say("searching"); });
        boxWatch.start(10);
        const bool path = qgetenv("SIGNAL_SESSION_SEARCH") == "path";
        (path ? form.btnHladaj1 : form.btnHladaj2)->click();
    });
    return session.finish(QApplication::exec());
}
