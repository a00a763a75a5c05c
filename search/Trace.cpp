// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "search/Trace.h"

#include <charconv>

namespace {

void appendNumber(std::string& out, std::int64_t value)
{
    char digits[24];
    auto* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

Trace::Trace(TraceOutput& output) : output_(output)
{
    buffer_.reserve(FlushAt + 256);
    buffer_.append(Header);
}

void Trace::row(int search, std::string_view event, int x, int y, int depth, int smer)
{
    appendNumber(buffer_, search);
    buffer_ += ',';
    appendNumber(buffer_, ++step_);
    buffer_ += ',';
    buffer_.append(event);
    buffer_ += ',';
    appendNumber(buffer_, y);
    buffer_ += ',';
    appendNumber(buffer_, x);
    buffer_ += ',';
    appendNumber(buffer_, depth);
    buffer_ += ',';
    buffer_.append(smerSlovo(smer));
    buffer_ += '\n';
    if (buffer_.size() >= FlushAt)
        flush();
}

void Trace::flush()
{
    if (buffer_.empty())
        return;
    output_.write(buffer_);
    buffer_.clear();
}

void TracedRendering::entry(int x, int y, int krok, int smer)
{
    // Written before the search's own steps: whatever runs inside them (a
    // search nested in a delay) comes after this row.
    trace_.row(search_, "enter", x, y, krok, smer);
    x_ = x;
    y_ = y;
    krok_ = krok;
    smer_ = smer;
    lastWasEntry_ = true;
    inner_.entry(x, y, krok, smer);
}

void TracedRendering::found()
{
    trace_.row(search_, "found", x_, y_, krok_, smer_);
    inner_.found();
}

void TracedRendering::backtrack(int x, int y, int smer)
{
    // Right after an entry the walk backs out of the cell it entered; after a
    // back-out, of the cell one step lower on the path.
    if (!lastWasEntry_)
        --krok_;
    lastWasEntry_ = false;
    trace_.row(search_, "back", x, y, krok_, smer);
    inner_.backtrack(x, y, smer);
}

void TracedRendering::stopSeen(int x, int y, int krok, int smer)
{
    if (!stopWritten_) {
        stopWritten_ = true;
        trace_.row(search_, "stop", x, y, krok, smer);
    }
    inner_.stopSeen(x, y, krok, smer);
}

void hladaj(TBludisko& grid, RunFlags flags, Rendering& rendering, Trace* trace, int x, int y, int krok, int smer)
{
    if (trace == nullptr) {
        hladaj(grid, flags, rendering, x, y, krok, smer);
        return;
    }
    TracedRendering traced(rendering, *trace);
    hladaj(grid, flags, traced, x, y, krok, smer);
}
