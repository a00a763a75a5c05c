// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/StopSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The process's one pipe from the handler to the event dispatch.
struct SignalPipe {
    int readEnd = -1;
    int writeEnd = -1;
    std::atomic<int> first{0};  // the first signal since the last StopSignals was made
    void (*handler)(int) = nullptr;
    // The objects alive: the first installs the handler, the last puts back what was there.
    int users = 0;
    std::array<struct sigaction, StopSignals::Caught.size()> before{};
};

SignalPipe& ensureSignalPipe()
{
    static SignalPipe pipe;
    static const bool opened = [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            std::perror("bludisko: pipe2");
            std::abort();
        }
        pipe.readEnd = ends[0];
        pipe.writeEnd = ends[1];
        // Only what is safe in a handler: an atomic store and a write(); a full
        // pipe drops the byte, the noted signal stays.
        pipe.handler = [](int signal) {
            const int saved = errno;
            int none = 0;
            pipe.first.compare_exchange_strong(none, signal);
            const char byte = static_cast<char>(signal);
            [[maybe_unused]] const ssize_t written = ::write(pipe.writeEnd, &byte, 1);
            errno = saved;
        };
        return true;
    }();
    static_cast<void>(opened);
    return pipe;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    SignalPipe& pipe = ensureSignalPipe();
    // What an earlier object left unread is no business of this one.
    char drained[64];
    while (::read(pipe.readEnd, drained, sizeof drained) > 0) {}
    pipe.first = 0;
    if (onSignal_) {
        notifier_ = new QSocketNotifier(pipe.readEnd, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readPipe);
    }
    if (pipe.users++ > 0)
        return;
    struct sigaction action {};
    action.sa_handler = pipe.handler;
    sigemptyset(&action.sa_mask);
    // A read it interrupts goes on.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Caught.size(); ++i)
        ::sigaction(Caught[i], &action, &pipe.before[i]);
}

StopSignals::~StopSignals()
{
    SignalPipe& pipe = ensureSignalPipe();
    if (--pipe.users > 0)
        return;
    for (std::size_t i = 0; i < Caught.size(); ++i)
        ::sigaction(Caught[i], &pipe.before[i], nullptr);
}

int StopSignals::pending()
{
    return ensureSignalPipe().first.load();
}

void StopSignals::readPipe()
{
    char bytes[64];
    ssize_t n = 0;
    while ((n = ::read(ensureSignalPipe().readEnd, bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            onSignal_(static_cast<unsigned char>(bytes[i]));
}

QString signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}
