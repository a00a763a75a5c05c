// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// What a screen reader is told after each command, with nothing on the screen.

#include "SearchHarness.h"
#include "support/AccessibleEvents.h"
#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QPushButton>

namespace {

using Announcements = SearchWindow;

QStringList told(const AccessibleEvents& events)
{
    QStringList phrases;
    for (const AccessibleEvents::Event& e : events.of(QAccessible::ObjectShow))
        if (qobject_cast<Announcer*>(e.object.data())) {
            EXPECT_EQ(e.iface->role(), QAccessible::Notification);
            phrases << e.name;
        }
    return phrases;
}

TEST_F(Announcements, EachCommandTellsWhatItDid)
{
    ASSERT_TRUE(AccessibleEvents::available());
    // An open maze, so that the searches find the monster at once; column 7, row 3.
    openMaze(10, {7, 3}, {1, 1});
    struct Step {
        const char* name = nullptr;
        QPushButton* TForm1::*button = nullptr;
        QStringList phrases;
    };
    const Step steps[] = {
        {"build", &TForm1::btnVytvor, {QStringLiteral("Bludisko vytvorené")}},
        {"drawing", &TForm1::btnKresli, {QStringLiteral("Bludisko nakreslené, netvor v riadku 3, stĺpci 7")}},
        // The search draws the maze anew before its run; that drawing says nothing of its own.
        // Its end is told by the outcome: the path of the snake to (7, 3) has 26 moves.
        {"path search",
         &TForm1::btnHladaj1,
         {QStringLiteral("Hľadanie začalo"), QStringLiteral("Netvor nájdený, cesta má 26 krokov")}},
        {"numbered search",
         &TForm1::btnHladaj2,
         {QStringLiteral("Hľadanie začalo"), QStringLiteral("Netvor nájdený, cesta má 26 krokov")}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        AccessibleEvents events;
        click((*form).*step.button);
        EXPECT_EQ(told(events), step.phrases);
    }
    EXPECT_FALSE(form->findChild<Announcer*>()->isVisible()) << "the window shows nothing new";
}

TEST_F(Announcements, APathSearchsStartIsToldAfterTheFocusReachesTheStopButton)
{
    ASSERT_TRUE(AccessibleEvents::available());
    openMaze(5, {5, 5}, {1, 1});
    AccessibleEvents events;
    click(form->btnHladaj1);
    qsizetype focusOnStop = -1;
    qsizetype started = -1;
    for (qsizetype i = 0; i < events.events.size(); ++i) {
        const AccessibleEvents::Event& e = events.events[i];
        if (focusOnStop < 0 && e.type == QAccessible::Focus && e.object == form->btnStoj)
            focusOnStop = i;
        if (started < 0 && e.type == QAccessible::ObjectShow && e.name == QStringLiteral("Hľadanie začalo"))
            started = i;
    }
    ASSERT_GE(focusOnStop, 0);
    ASSERT_GE(started, 0);
    EXPECT_LT(focusOnStop, started) << "a screen reader would cut the phrase short for the focus";
}

TEST_F(Announcements, AFailedBuildTellsNothing)
{
    ASSERT_TRUE(AccessibleEvents::available());
    typeInto(form->Edit1, QStringLiteral("12x"));
    AccessibleEvents events;
    click(form->btnVytvor);
    EXPECT_TRUE(told(events).isEmpty());
}

}  // namespace
