// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C) caught while an
// object of this class lives, so that the program can stop its work and write
// its files before it ends, instead of being killed in the middle; when the
// last such object goes, the signals act as they did before. The handler only notes the
// signal and writes a byte to a pipe (all it may safely do); the rest runs in
// the event dispatch, where the pipe's notifier calls onSignal, or wherever
// the program asks pending().
class StopSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> Caught{SIGTERM, SIGHUP, SIGINT};

    // onSignal runs in the event dispatch once for every signal that came;
    // without it the signals are only noted, for pending().
    explicit StopSignals(std::function<void(int)> onSignal = {}, QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal caught since the last of these objects was made, or 0.
    static int pending();

private:
    void readPipe();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;  // a child of this object
};

// "SIGTERM", "SIGHUP", "SIGINT", or "signal N".
QString signalName(int signal);
// The exit status of a program that ended its work because of the signal, as
// a shell reports one killed by it: 128 + its number.
constexpr int exitStatusAfter(int signal)
{
    return 128 + signal;
}
