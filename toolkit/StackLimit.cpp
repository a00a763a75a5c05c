// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/StackLimit.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

// Reads the process's soft stack limit and turns a quarter of such a limit into a count of levels,
// which stays within int.
std::optional<std::size_t> mainThreadStackLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<std::size_t>(
        std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(std::numeric_limits<std::size_t>::max())));
}

int levelsInQuarterOfStack(std::optional<std::size_t> limit, std::size_t bytesPerLevel, std::size_t assumedLimit,
                           int atLeast)
{
    // Taking at least 1 as the divisor avoids a division by zero; 8388608 bytes at 1000 a level
    // give 2097.
    const std::size_t levels = limit.value_or(assumedLimit) / 4 / std::max<std::size_t>(bytesPerLevel, 1);
    const auto most = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return std::max(atLeast, static_cast<int>(std::min(levels, most)));
}
