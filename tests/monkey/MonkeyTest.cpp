// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "Monkey.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines this macro, while Clang answers through __has_feature. That test is nested because a
// preprocessor without __has_feature could not parse it on the same line.
#define BLUDISKO_HAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLUDISKO_HAS_ASAN 1
#endif
#endif
#ifdef BLUDISKO_HAS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A crash inside the window (an out-of-grid cell aborts, a sanitizer report
// ends the process) still tells which case to replay.
const Monkey* current = nullptr;
std::uint32_t currentSeed = 0;

// Shared by the abort handler and the sanitizer's death callback; prints nothing unless a run is
// under way. The longest line, about 105 characters, fits the buffer.
void tellReplay()
{
    if (!current)
        return;
    char line[160];
    const int len =
        std::snprintf(line, sizeof line, "\nmonkey died: seed %u, action %ld (replay with BLUDISKO_MONKEY_SEED=%u)\n",
                      currentSeed, current->actionsDone(), currentSeed);
    if (len > 0) [[maybe_unused]]
        auto written = ::write(STDERR_FILENO, line, static_cast<std::size_t>(len));
}

void onAbort(int)
{
    tellReplay();
    // The default action is restored first, so the second SIGABRT ends the process instead of
    // coming back here.
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

// An unset variable, or one that is not a whole number, gives the fallback.
long fromEnvironment(const char* name, long fallback)
{
    bool ok = false;
    const long v = qEnvironmentVariable(name).toLong(&ok);
    return ok ? v : fallback;
}

TEST(Monkey, RandomUserActionsKeepTheWindowSound)
{
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("BLUDISKO_MONKEY_SEED", 20240611));
    Monkey::Limits limits;
    limits.actions = fromEnvironment("BLUDISKO_MONKEY_ACTIONS", limits.actions);
    Monkey monkey(seed, limits);

    current = &monkey;
    currentSeed = seed;
    std::signal(SIGABRT, onAbort);
#ifdef BLUDISKO_HAS_ASAN
    __sanitizer_set_death_callback(tellReplay);
#endif
    const bool ok = monkey.run();
    // The abort handler stays installed after the test, so the pointer to this local monkey has to
    // be cleared.
    current = nullptr;

    EXPECT_TRUE(ok) << monkey.failure();
    // At least, not exactly: key repeats and storm presses raise the count on their own, so a run
    // may pass the limit.
    EXPECT_GE(monkey.actionsDone(), limits.actions);
    std::printf("monkey: seed %u, %ld actions, %ld searches (%ld outcomes checked), %ld windows\n", seed,
                monkey.actionsDone(), monkey.runsStarted(), monkey.runsChecked(), monkey.windows());
    for (const auto& [what, count] : monkey.stats())
        std::printf("  %s: %ld\n", what.c_str(), count);
}

}  // namespace
