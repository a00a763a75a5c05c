// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/HeadlessSearch.h"

#include "render/LastDrawings.h"
#include "render/NumberedRendering.h"
#include "render/TrailRendering.h"
#include "search/Trace.h"
#include "toolkit/Canvas.h"

#include <optional>

namespace {

// A search's rendering inside the bounds of a headless run: the entry limit
// and a signal stop it as the stop button would, so it unwinds; at `steps`
// it is left as it stands, and nothing after that entry reaches the
// rendering or the trace.
class Bounded final : public Rendering {
public:
    Bounded(Rendering& inner, RunFlags flags, const HeadlessSearch& search)
        : inner_(inner), flags_(flags), search_(search)
    {
    }

    void entry(int x, int y, int krok, int smer) override { inner_.entry(x, y, krok, smer); }
    void found() override { inner_.found(); }
    void delay() override
    {
        inner_.delay();
        ++entries;
        // A run that has just found the monster ends by itself.
        if (flags_.najdeny)
            return;
        if (entries == search_.steps) {
            atStep = true;
            flags_.zastaveny = true;
            return;
        }
        if (entries >= search_.maxEntries)
            flags_.zastaveny = true;
        // Now and then: the question costs more than a step.
        if ((entries & 4095) == 0 && search_.stopSignal && signal == 0) {
            signal = search_.stopSignal();
            if (signal != 0)
                flags_.zastaveny = true;
        }
    }
    void backtrack(int x, int y, int smer) override
    {
        if (!atStep)
            inner_.backtrack(x, y, smer);
    }
    void stopSeen(int x, int y, int krok, int smer) override
    {
        if (atStep)
            return;
        refused = true;
        inner_.stopSeen(x, y, krok, smer);
    }

    std::int64_t entries = 0;
    bool atStep = false;
    bool refused = false;  // the walk refused a call for the stop: it had more to try
    int signal = 0;

private:
    Rendering& inner_;
    RunFlags flags_;
    const HeadlessSearch& search_;
};

HeadlessEnd walk(TBludisko& grid, Rendering& rendering, const HeadlessSearch& search, Trace* trace)
{
    bool najdeny = false;
    bool zastaveny = false;
    std::optional<TracedRendering> traced;
    if (trace)
        traced.emplace(rendering, *trace);
    Bounded bounded(traced ? static_cast<Rendering&>(*traced) : rendering, {najdeny, zastaveny}, search);
    hladaj(grid, {najdeny, zastaveny}, bounded, search.start.stlpec, search.start.riadok, 1, Zaciatok);

    HeadlessEnd end;
    end.entries = bounded.entries;
    end.signal = bounded.signal;
    if (bounded.atStep)
        end.how = HeadlessEnd::How::AtStep;
    else if (bounded.signal != 0)
        end.how = HeadlessEnd::How::Signal;
    else if (najdeny)
        end.how = HeadlessEnd::How::Found;
    else if (bounded.refused)
        end.how = HeadlessEnd::How::EntryLimit;
    else
        end.how = HeadlessEnd::How::Unreachable;
    return end;
}

HeadlessEnd everyStep(Canvas& canvas, TBludisko& grid, const HeadlessSearch& search, Trace* trace)
{
    RenderTarget target{canvas, grid, nullptr, [] {}, [] {}, [] {}, [](const QString&) {}};
    if (search.kind == ExportSearch::Path) {
        TrailRendering::zaciatok(canvas, search.start.stlpec, search.start.riadok);
        TrailRendering trail(std::move(target));
        return walk(grid, trail, search, trace);
    }
    NumberedRendering numbered(std::move(target));
    return walk(grid, numbered, search, trace);
}

}  // namespace

HeadlessEnd searchHeadless(Canvas& canvas, TBludisko& grid, const HeadlessSearch& search)
{
    if (search.drawing == Drawing::EveryStep)
        return everyStep(canvas, grid, search, search.trace);

    if (search.kind == ExportSearch::Path) {
        TrailRecord record(grid);
        const HeadlessEnd end = walk(grid, record, search, search.trace);
        if (end.pictured())
            record.draw(canvas, search.start.stlpec, search.start.riadok);
        return end;
    }

    const Canvas maze = canvas;
    const TBludisko before = grid;
    NumbersRecord record(grid, canvas.font());
    const HeadlessEnd end = walk(grid, record, search, search.trace);
    if (!end.pictured())
        return end;
    if (record.exact()) {
        record.draw(canvas);
        return end;
    }
    // A face whose numbers reach into the next cell: the same walk again,
    // drawn step by step; its rows are in the trace already.
    canvas = maze;
    grid = before;
    return everyStep(canvas, grid, search, nullptr);
}
