// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/AccessibleSleep.h"
#include "toolkit/HeldWrites.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks two sides of the sleep: which D-Bus calls count as writes to hold back, and that the
// program's own queued work stays queued meanwhile. The first test compares knownWrite with a
// table keyed by interface, member and argument signature together. The second queues a slot and a
// timer, sleeps, and looks at both before and after an ordinary event dispatch.
TEST(AccessibleSleep, OnlyTheBridgesKnownWritesAreHeldInTheSleep)
{
    struct Row {
        const char* interface;
        const char* member;
        const char* signature;
        bool held;
    };
    const Row rows[] = {
        // Reads go to the bridge at once.
        {"org.a11y.atspi.Accessible", "GetChildren", "", false},
        {"org.a11y.atspi.Accessible", "GetRelationSet", "", false},
        {"org.a11y.atspi.Text", "GetText", "ii", false},
        {"org.a11y.atspi.Text", "GetCaretOffset", "", false},
        {"org.a11y.atspi.Component", "Contains", "iiu", false},
        {"org.freedesktop.DBus.Properties", "Get", "ss", false},
        {"org.freedesktop.DBus.Properties", "GetAll", "s", false},
        {"org.freedesktop.DBus.Introspectable", "Introspect", "", false},
        // The writes the bridge knows, with their arguments, are held.
        {"org.a11y.atspi.Action", "DoAction", "i", true},
        {"org.a11y.atspi.Component", "GrabFocus", "", true},
        {"org.a11y.atspi.Value", "SetCurrentValue", "d", true},
        {"org.freedesktop.DBus.Properties", "Set", "ssv", true},
        {"org.a11y.atspi.EditableText", "SetTextContents", "s", true},
        {"org.a11y.atspi.EditableText", "InsertText", "isi", true},
        {"org.a11y.atspi.EditableText", "DeleteText", "ii", true},
        {"org.a11y.atspi.EditableText", "PasteText", "i", true},
        {"org.a11y.atspi.Text", "SetSelection", "iii", true},
        {"org.a11y.atspi.Text", "SetCaretOffset", "i", true},
        {"org.a11y.atspi.Text", "AddSelection", "ii", true},
        // A malformed write, or a call the bridge does not know, goes to the bridge for its error.
        {"org.a11y.atspi.Action", "DoAction", "s", false},
        {"org.a11y.atspi.Action", "DoAction", "", false},
        {"org.a11y.atspi.EditableText", "SetTextContents", "i", false},
        {"org.a11y.atspi.Accessible", "NoSuchMethod", "", false},
        {"org.a11y.atspi.NoSuchInterface", "DoAction", "i", false},
    };
    // The signature decides along with the name: DoAction is held with "i" but not with "s" or
    // with no argument. A failed row does not stop the loop, and the streamed call tells which row
    // it was.
    for (const Row& r : rows)
        EXPECT_EQ(knownWrite(QString::fromLatin1(r.interface), QString::fromLatin1(r.member),
                             QString::fromLatin1(r.signature)),
                  r.held)
            << r.interface << "." << r.member << "(" << r.signature << ")";
}

TEST(AccessibleSleep, TheProgramsQueuedWorkWaitsForTheDispatch)
{
    bool slotRan = false;
    bool timerRan = false;
    QObject receiver;
    // The queued connection matters: receiver lives in this thread, so an automatic one would run
    // the slot at once, before the sleep began.
    QMetaObject::invokeMethod(
        &receiver, [&] { slotRan = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &receiver, [&] { timerRan = true; });
    // A zero timer is due well within 20 ms, so a sleep that dispatched ordinary events would set
    // the flags here.
    sleepServingScreenReader(std::chrono::milliseconds(20));
    EXPECT_FALSE(slotRan);
    EXPECT_FALSE(timerRan);
    // The work must be delayed, not dropped: this dispatch has to deliver both.
    QCoreApplication::processEvents();
    EXPECT_TRUE(slotRan);
    EXPECT_TRUE(timerRan);
}

}  // namespace
