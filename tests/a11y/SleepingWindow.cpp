// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// A window that sleeps as a walk does, on command, for run_sleep_bus: a button
// and a line edit a client reads and writes over the accessibility bus while
// the window sleeps between two dispatches.
//
// Prints, one line each, times in seconds of the monotonic clock:
//   bridge                  when the sleep serves Qt's accessibility bridge
//   bridge-missing TEXT     when it cannot find it after 20 s (TEXT: what broke), then
//                           sleeps twice for 10 ms and exits 3
//   slept START END         after each sleep, before its dispatch
//   dispatched TIME         after that dispatch
//   clicked TIME            the button clicked
//   text TIME TEXT          the line edit's text changed
// Reads commands from standard input: "sleep MS" (a sleep, then a dispatch), "quit".

#include "toolkit/AccessibleSleep.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sleeping window"));
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Press"), &window);
    auto* edit = new QLineEdit(QStringLiteral("start"), &window);
    edit->setAccessibleName(QStringLiteral("Text"));
    layout->addWidget(button);
    layout->addWidget(edit);
    QObject::connect(button, &QPushButton::clicked, [] { say(QStringLiteral("clicked %1").arg(now(), 0, 'f', 6)); });
    QObject::connect(edit, &QLineEdit::textChanged,
                     [](const QString& text) { say(QStringLiteral("text %1 %2").arg(now(), 0, 'f', 6).arg(text)); });
    window.show();

    // The bridge connects to the accessibility bus some time after the start.
    QString problem = screenReaderBridgeProblem();
    for (const QDeadlineTimer found(20000); !problem.isEmpty() && !found.hasExpired();
         problem = screenReaderBridgeProblem()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!problem.isEmpty()) {
        // Two sleeps as a walk would make them: what they say on standard error is the test's too.
        sleepServingScreenReader(std::chrono::milliseconds(10));
        sleepServingScreenReader(std::chrono::milliseconds(10));
        say(QStringLiteral("bridge-missing %1").arg(problem));
        return 3;
    }
    say(QStringLiteral("bridge"));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        if (line.rfind("sleep ", 0) != 0)
            return;
        const auto ms = std::chrono::milliseconds(std::stoi(line.substr(6)));
        const double start = now();
        sleepServingScreenReader(ms);
        const double end = now();
        say(QStringLiteral("slept %1 %2").arg(start, 0, 'f', 6).arg(end, 0, 'f', 6));
        QCoreApplication::processEvents();
        say(QStringLiteral("dispatched %1").arg(now(), 0, 'f', 6));
    });
    return QApplication::exec();
}
