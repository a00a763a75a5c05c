// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

class QDBusMessage;
class QDBusVirtualObject;

// The calls of Qt's accessibility bridge that change something, as a walk's
// sleep sorts them (AccessibleSleep): a known write is answered at once and
// carried out at the dispatch after the delay; everything else goes to the
// bridge at once.

// Whether interface.member, with arguments of that signature, is a write the
// bridge knows.
bool knownWrite(const QString& interface, const QString& member, const QString& signature);

// Whether the call names a known write with arguments of another kind. Qt
// 6.4's bridge reads the arguments it expects without looking at their kinds,
// so it would carry such a call out at once: it gets an error instead.
bool malformedWrite(const QDBusMessage& call);

// What a held write answers at once: true (done), or nothing.
enum class HeldAnswer { True, Nothing };

// How a call is answered when it is held: a known write, on an object of the
// bridge that has its interface (and, for an action, the action), that the
// bridge would carry out. None for every other call. On the window's thread.
std::optional<HeldAnswer> heldWrite(const QDBusMessage& call, QDBusVirtualObject& bridge);
