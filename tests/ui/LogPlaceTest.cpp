// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears of a line of the log besides its word: its place
// among the lines and the cell its move leads to.

#include "SearchHarness.h"
#include "support/AccessibleEvents.h"
#include "toolkit/MemoLog.h"
#include "ui/PopisLogu.h"

#include <QAccessible>
#include <QTest>

namespace {

// Checks the spoken description of log lines at two levels. The first two tests call
// popisRiadkuLogu directly, on a grid marked by hand and a list of move words. The last one runs a
// real search in the form and reads the log's description through Qt's accessibility interface as
// the focus comes and the caret moves. In both, the cell named is found by starting at the one
// whose cislo is 1 and taking one step for each line up to the asked one.
TEST(PopisRiadkuLogu, ThePlaceAndTheCellFollowedFromTheFirstCellOfThePath)
{
    TBludisko grid;
    grid(2, 3).cislo = 1;  // the path starts in row 3, column 2
    const QStringList riadky = {QStringLiteral("vpravo"), QStringLiteral("dole"), QStringLiteral("vlavo"),
                                QStringLiteral("hore")};
    // The moves go round a square: from column 2, row 3 to (3, 3), (3, 4), (2, 4) and back to (2,
    // 3). The grid takes the column first, the text names the row first, and the zero-based index
    // is spoken as a place counted from 1.
    const QString expected[] = {
        QStringLiteral("1 z 4, do riadku 3, stĺpca 3"),
        QStringLiteral("2 z 4, do riadku 4, stĺpca 3"),
        QStringLiteral("3 z 4, do riadku 4, stĺpca 2"),
        QStringLiteral("4 z 4, do riadku 3, stĺpca 2"),
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(popisRiadkuLogu(grid, riadky, i), expected[i]) << "line " << i;
}

TEST(PopisRiadkuLogu, OnlyThePlaceWhereTheCellIsNotKnown)
{
    struct Case {
        const char* name;
        std::pair<int, int> start;  // the cell marked 1; (0, 0) for none
        QStringList riadky;
        int index;
        QString expected;
    };
    // Where the path can't be followed only the cell is dropped, and an index outside the list
    // gives an empty text. One bad line also spoils those after it: from column 20 "vpravo" leaves
    // the grid, so the "vlavo" that would come back gets no cell either.
    const Case cases[] = {
        {"no cell marked as the path's first", {0, 0}, {QStringLiteral("vpravo")}, 0, QStringLiteral("1 z 1")},
        {"a typed line before it", {1, 1}, {QStringLiteral("abc"), QStringLiteral("dole")}, 1, QStringLiteral("2 z 2")},
        {"a move beyond the grid's right edge",
         {20, 1},
         {QStringLiteral("vpravo"), QStringLiteral("vlavo")},
         1,
         QStringLiteral("2 z 2")},
        {"a move above the grid", {1, 1}, {QStringLiteral("hore")}, 0, QStringLiteral("1 z 1")},
        {"a line after the last", {1, 1}, {QStringLiteral("dole")}, 1, QString()},
        {"a line before the first", {1, 1}, {QStringLiteral("dole")}, -1, QString()},
        {"an empty log", {1, 1}, {}, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so that no 1 from an earlier case can serve as the start.
        TBludisko grid;
        if (c.start.first > 0)
            grid(c.start.first, c.start.second).cislo = 1;
        EXPECT_EQ(popisRiadkuLogu(grid, c.riadky, c.index), c.expected);
    }
}

using LogPlace = SearchWindow;

// A found path of two moves right, from row 1, column 1 to the monster in column 3.
TEST_F(LogPlace, TheLogDescribesTheLineAtTheCaretAsTheFocusComesAndTheCaretMoves)
{
    ASSERT_TRUE(AccessibleEvents::available());
    openMaze(5, {3, 1}, {1, 1});
    {
        AccessibleEvents run;
        click(form->btnHladaj1);
        EXPECT_TRUE(run.of(QAccessible::DescriptionChanged, form->Memo1).isEmpty()) << "a run sends no description";
    }
    ASSERT_EQ(form->Memo1->lines(), (QStringList{QStringLiteral("vpravo"), QStringLiteral("vpravo")}));
    MemoLog* log = form->Memo1;
    log->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(log->hasFocus());
    // The expectation follows whichever line the caret is on after the run: block 0 leads to
    // column 2, block 1 to column 3.
    const QString place = log->textCursor().blockNumber() == 0 ? QStringLiteral("1 z 2, do riadku 1, stĺpca 2")
                                                               : QStringLiteral("2 z 2, do riadku 1, stĺpca 3");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(log)->text(QAccessible::Description), place);

    // From the first line, Down and then Up each change the line.
    QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
    struct Step {
        Qt::Key key;
        QString place;
    };
    const Step steps[] = {
        {Qt::Key_Down, QStringLiteral("2 z 2, do riadku 1, stĺpca 3")},
        {Qt::Key_Up, QStringLiteral("1 z 2, do riadku 1, stĺpca 2")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.place.toStdString());
        AccessibleEvents events;
        QTest::keyClick(log, s.key);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(log)->text(QAccessible::Description), s.place);
        // The caret's move first, so that a screen reader says the line before its place.
        int caret = -1;
        int described = -1;
        for (int i = 0; i < events.events.size(); ++i) {
            const AccessibleEvents::Event& e = events.events.at(i);
            if (e.object != log)
                continue;
            if (e.type == QAccessible::TextCaretMoved && caret < 0)
                caret = i;
            if (e.type == QAccessible::DescriptionChanged)
                described = i;
        }
        EXPECT_GE(caret, 0);
        EXPECT_GT(described, caret);
    }
}

}  // namespace
