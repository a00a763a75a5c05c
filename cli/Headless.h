// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/CommandLine.h"

#include <QString>

#include <cstdio>
#include <optional>

// Reads the command line under a QCoreApplication of its own, gone when this
// returns, so that no display is needed: prints the help, the version or the
// usage error and gives the exit status, or nothing when the program goes on
// with `options`.
std::optional<int> readCommandLine(int argc, char* argv[], Options& options);

// --export without a window, on Qt's offscreen platform.
int exportWithoutWindow(const Options& options);

// A message in the locale's encoding, flushed at once.
void printTo(std::FILE* stream, const QString& text);
