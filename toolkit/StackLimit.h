// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>

// The limit on the main thread's stack in bytes, as the process's resource
// limit sets it; nothing when it is unlimited or cannot be read.
std::optional<std::size_t> mainThreadStackLimit();

// How many levels of `bytesPerLevel` each fit in a quarter of the stack limit,
// at least `atLeast`; an unlimited limit counts as `assumedLimit`.
int levelsInQuarterOfStack(std::optional<std::size_t> limit, std::size_t bytesPerLevel, std::size_t assumedLimit,
                           int atLeast);
