// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <chrono>

// Sleeps the calling (the window's) thread for `time` while answering every
// call of a screen reader at once: reads, and calls the accessibility bridge
// does not know, go to the bridge; a known write is answered as accepted and
// carried out, once, at the next full dispatch of events, where everything
// else that changes something waits too. The answers to the key events Qt
// asks the screen reader about are taken in.
void sleepServingScreenReader(std::chrono::milliseconds time);

// Looks for Qt's accessibility bridge as the sleep does. Empty when the sleep
// serves it; otherwise which detail of the bridge the sleep relies on did not
// hold (the name of its connection, the path and the kind of its objects).
// With the bridge on, the sleep says so once on standard error too.
QString screenReaderBridgeProblem();
