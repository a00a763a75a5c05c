// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A screen reader hears of a key only when Qt's accessibility bridge asks it,
// and the bridge asks when the key is delivered: during a walk's delay the
// keys wait in Qt's window-system queue, so the screen reader's echo and its
// own commands lag by up to the whole delay, and Qt's short wait for its
// answer may run out, so that a key it claimed reaches the window anyway.
//
// X11 only: a second X connection of ours selects the windows' key events,
// and the sleep hands each to the accessibility registry at once, as the
// bridge would. At the dispatch after the delay a filter ahead of the
// bridge's drops each key the screen reader claimed and passes the rest to the
// window without asking the registry again, matched by the X time and key
// code, in the order pressed. Elsewhere (and without the bridge) nothing
// changes: the bridge asks at the dispatch.
namespace EarlyKeys {

// At the start of a sleep: watches the program's windows, forgets what came
// before the sleep, and puts the filter ahead of the bridge's.
void beginSleep();
// During the sleep: hands the keys come in so far to the registry.
void serve();

}  // namespace EarlyKeys
