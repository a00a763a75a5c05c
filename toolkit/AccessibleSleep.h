// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <chrono>

// Sleeps the calling (the window's) thread for `time` while answering a screen
// reader: the accessibility bridge's calls that only read (names, states,
// values, text, relations) and the answers to the key events Qt asks the
// screen reader about. Everything that changes something, the bridge's writing
// calls included, waits for the next full dispatch of events.
void sleepServingScreenReader(std::chrono::milliseconds time);

// Looks for Qt's accessibility bridge as the sleep does. Empty when the sleep
// serves it; otherwise which detail of the bridge the sleep relies on did not
// hold (the name of its connection, the path and the kind of its objects).
// With the bridge on, the sleep says so once on standard error too.
QString screenReaderBridgeProblem();

// Whether a call on the bridge's accessible objects only reads.
bool readsOnly(const QString& interface, const QString& member);
