// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/StackLimit.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks two steps towards a depth limit: mainThreadStackLimit reads the process's stack limit,
// and levelsInQuarterOfStack turns such a limit into a number of levels of a given size.
constexpr std::size_t MiB = std::size_t{1} << 20;

TEST(StackLimit, AQuarterOfTheLimitOverTheLevelAtLeastTheFloor)
{
    struct Case {
        const char* name = nullptr;
        std::optional<std::size_t> limit;
        std::size_t perLevel = 0;
        int levels = 0;
    };
    // A quarter of 8 MiB is 2097152 bytes, and divided by 6144 that gives 341. For 1 MiB the
    // result would be 42, so the floor of 100 applies. Zero bytes per level count as one.
    const Case cases[] = {
        {"usual 8 MiB", 8 * MiB, 6144, 341},
        {"64 MiB", 64 * MiB, 6144, 2730},
        {"1 MiB keeps the floor", 1 * MiB, 6144, 100},
        {"unlimited counts as assumed", std::nullopt, 6144, 341},
        {"huge limit stays an int", std::size_t{1} << 62, 1, INT_MAX},
        {"zero bytes per level does not divide by zero", 8 * MiB, 0, 2 * int(MiB)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelsInQuarterOfStack(c.limit, c.perLevel, 8 * MiB, 100), c.levels) << c.name;
}

TEST(StackLimit, ReadsTheSoftLimitInForceNow)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 16 * MiB)
        GTEST_SKIP() << "the hard limit leaves no room to change the soft one";
    rlimit changed = saved;
    changed.rlim_cur = 12 * MiB;
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &changed), 0);
    const auto twelve = mainThreadStackLimit();
    changed.rlim_cur = RLIM_INFINITY;
    // A soft limit may not exceed the hard one, so this is tried only where the hard limit is
    // unlimited too.
    const bool unlimitedSet = saved.rlim_max == RLIM_INFINITY && setrlimit(RLIMIT_STACK, &changed) == 0;
    const auto unlimited = mainThreadStackLimit();
    // The limit belongs to the whole process, so it is restored before the values are compared.
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &saved), 0);

    EXPECT_EQ(twelve, 12 * MiB);
    if (unlimitedSet) {
        EXPECT_EQ(unlimited, std::nullopt);
    }
}

}  // namespace
