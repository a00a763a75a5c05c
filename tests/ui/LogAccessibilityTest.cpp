// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// What a screen reader learns of the log while a search writes it at every step.

#include "SearchHarness.h"
#include "support/AccessibleEvents.h"
#include "toolkit/MemoLog.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

using LogOnTheBus = SearchWindow;

// The log's text as a screen reader rebuilds it from the text changes it was told.
QString replay(QString text, const QList<AccessibleEvents::Event>& events, const QObject* log)
{
    for (const AccessibleEvents::Event& e : events) {
        if (e.object != log || e.position < 0)
            continue;
        if (e.type == QAccessible::TextRemoved || e.type == QAccessible::TextUpdated)
            text.remove(e.position, e.removed.size());
        if (e.type == QAccessible::TextInserted || e.type == QAccessible::TextUpdated)
            text.insert(e.position, e.inserted);
    }
    return text;
}

int textChanges(const AccessibleEvents& events, const QObject* log)
{
    return int(events.of(QAccessible::TextInserted, log).size() + events.of(QAccessible::TextRemoved, log).size() +
               events.of(QAccessible::TextUpdated, log).size());
}

TEST_F(LogOnTheBus, ARunTellsItsChangesMergedAndExactAtItsEnd)
{
    ASSERT_TRUE(AccessibleEvents::available());
    struct Case {
        const char* name;
        QPushButton* TForm1::*button;
        bool cutOff;  // the monster walled in: every entry is backed out of again
        int entries;
    };
    const Case cases[] = {
        {"path search, found", &TForm1::btnHladaj1, false, 100},
        {"numbered search, found", &TForm1::btnHladaj2, false, 100},
        {"path search, exhausted", &TForm1::btnHladaj1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cutOff)
            maze(ThreeCellCorridor, {5, 5}, {1, 1});
        else
            openMaze(10, {1, 10}, {1, 1});  // the snake: 100 entries
        form->Memo1->setPlainText(QStringLiteral("typed before"));
        AccessibleEvents events;
        click((*form).*c.button);
        const QString before = QStringLiteral("typed before");
        EXPECT_EQ(replay(before, events.events, form->Memo1), form->Memo1->toPlainText());
        // Unmerged, each entry and each backtrack sends its own.
        if (c.entries > 10) {
            EXPECT_LT(textChanges(events, form->Memo1), c.entries / 4);
        }
        EXPECT_GE(textChanges(events, form->Memo1), 1);
        const QList<AccessibleEvents::Event> values =
            events.of(QAccessible::ValueChanged, form->Memo1->verticalScrollBar());
        if (!values.isEmpty()) {
            EXPECT_EQ(values.last().value.toInt(), form->Memo1->verticalScrollBar()->value());
        }
        prompter.messages.clear();
    }
}

TEST_F(LogOnTheBus, OutsideARunEachEditIsToldAtOnce)
{
    ASSERT_TRUE(AccessibleEvents::available());
    AccessibleEvents events;
    form->Memo1->appendLine(QStringLiteral("vpravo"));
    form->Memo1->appendLine(QStringLiteral("dole"));
    form->Memo1->deleteLine(1);
    EXPECT_GE(textChanges(events, form->Memo1), 3);
    EXPECT_EQ(replay(QString(), events.events, form->Memo1), form->Memo1->toPlainText());
}

}  // namespace
