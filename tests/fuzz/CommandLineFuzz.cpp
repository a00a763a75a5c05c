// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target for the whole argument reader: the input is the arguments,
// separated by NUL bytes, as main would get them. Whatever they are, the reader
// must end with an action whose options keep their ranges, or one line that
// says what is wrong; the sanitizers catch an overflow or a bad access.

#include "cli/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "argument reader: %s\n", what);
        std::abort();
    }
}

bool within(const std::optional<RiadokStlpec>& cell, int n)
{
    return !cell || (cell->riadok >= 1 && cell->riadok <= n && cell->stlpec >= 1 && cell->stlpec <= n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A file of the system's own could block a read (/proc/kmsg); the reader only ever reads a --maze file.
    if (input.find("/proc") != std::string_view::npos || input.find("/sys") != std::string_view::npos)
        return 0;
    std::vector<std::string> words{"bludisko"};
    std::size_t from = 0;
    while (from <= input.size() && words.size() < 64) {
        const std::size_t end = std::min(input.find('\0', from), input.size());
        words.emplace_back(input.substr(from, end - from));
        from = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);

    const ParsedCommandLine p = parseCommandLine(static_cast<int>(words.size()), argv.data());
    switch (p.action) {
    case ParsedCommandLine::Action::Run: {
        const Options& o = p.options;
        const int n = o.n();
        check(n >= defaults::MinSize && n <= defaults::MaxSize, "a size outside 5..20");
        check(within(o.monster, n) && within(o.start, n), "a cell outside the size");
        check(!o.speed || (*o.speed >= 0 && *o.speed <= defaults::MaxSpeed), "a speed outside 0..2000");
        check(!o.scale || (*o.scale >= 1 && *o.scale <= defaults::MaxScale), "a scale outside 1..8");
        check(o.maxEntries >= 1, "no entry allowed");
        check(o.exportPath.isEmpty() ? !o.scale && o.search == ExportSearch::None : true,
              "an export option without --export");
        check(!o.maze || (o.maze->rozmer == n && o.monster && o.monster->stlpec == o.maze->netvorX &&
                          o.monster->riadok == o.maze->netvorY),
              "a maze file whose size or monster the options do not follow");
        break;
    }
    case ParsedCommandLine::Action::BadUsage:
    case ParsedCommandLine::Action::FileProblem:
        check(!p.error.isEmpty() && !p.error.contains(u'\n'), "an error that is not one line");
        break;
    case ParsedCommandLine::Action::Help:
    case ParsedCommandLine::Action::Version:
        break;
    }
    return 0;
}
