// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "maze/Bludisko.h"
#include "search/Walk.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class Canvas;
class MemoLog;

// What a rendering of the walk may touch, and nothing else of the window: the
// surface it draws on, the grid whose marks it sets, the direction log if any, the
// delay, the two repaints and where its found text goes.
struct RenderTarget {
    Canvas& canvas;
    TBludisko& grid;
    MemoLog* log;                                 // null where no one reads the moves (an export): nothing is logged
    std::function<void()> delay;                  // the slider's pause, then every pending event
    std::function<void()> repaintWindow;          // the whole window on the screen before returning
    std::function<void()> repaintImage;           // the image control alone on the screen before returning
    std::function<void(const QString&)> message;  // a modal box with one OK button
};

// The texts a search shows: its found text during the walk, and its command's
// message for each outcome of the run.
struct SearchTexts {
    const char* found;
    const char* stopped;
    const char* unreachable;

    // None after a find: the walk has shown the found text.
    std::optional<QString> outcome(Vysledok v) const;
};

// A rendering that draws on a RenderTarget. The delay and the found text are
// the same steps in every search; each search supplies its entry and backtrack.
class TargetRendering : public Rendering {
public:
    TargetRendering(RenderTarget target, const SearchTexts& texts) : target_(std::move(target)), texts_(texts) {}

    void found() final { target_.message(QString::fromUtf8(texts_.found)); }
    void delay() final { target_.delay(); }

protected:
    RenderTarget target_;

private:
    const SearchTexts& texts_;
};
