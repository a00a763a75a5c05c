// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/AccessibleSleep.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(AccessibleSleep, OnlyTheBridgesReadingCallsAreServedInTheSleep)
{
    struct Row {
        const char* interface;
        const char* member;
        bool reads;
    };
    const Row rows[] = {
        {"org.a11y.atspi.Accessible", "GetChildren", true},
        {"org.a11y.atspi.Accessible", "GetRelationSet", true},
        {"org.a11y.atspi.Text", "GetText", true},
        {"org.a11y.atspi.Text", "GetCaretOffset", true},
        {"org.a11y.atspi.Component", "Contains", true},
        {"org.a11y.atspi.Selection", "IsChildSelected", true},
        {"org.freedesktop.DBus.Properties", "Get", true},
        {"org.freedesktop.DBus.Properties", "GetAll", true},
        {"org.freedesktop.DBus.Introspectable", "Introspect", true},
        {"org.a11y.atspi.Action", "DoAction", false},
        {"org.a11y.atspi.Component", "GrabFocus", false},
        {"org.a11y.atspi.Value", "SetCurrentValue", false},
        {"org.freedesktop.DBus.Properties", "Set", false},
        {"org.a11y.atspi.EditableText", "SetTextContents", false},
        {"org.a11y.atspi.EditableText", "InsertText", false},
        {"org.a11y.atspi.EditableText", "DeleteText", false},
        {"org.a11y.atspi.EditableText", "PasteText", false},
        {"org.a11y.atspi.Text", "SetSelection", false},
        {"org.a11y.atspi.Text", "SetCaretOffset", false},
        {"org.a11y.atspi.Text", "AddSelection", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(readsOnly(QString::fromLatin1(r.interface), QString::fromLatin1(r.member)), r.reads)
            << r.interface << "." << r.member;
}

TEST(AccessibleSleep, TheProgramsQueuedWorkWaitsForTheDispatch)
{
    bool slotRan = false;
    bool timerRan = false;
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&] { slotRan = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &receiver, [&] { timerRan = true; });
    sleepServingScreenReader(std::chrono::milliseconds(20));
    EXPECT_FALSE(slotRan);
    EXPECT_FALSE(timerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(slotRan);
    EXPECT_TRUE(timerRan);
}

}  // namespace
