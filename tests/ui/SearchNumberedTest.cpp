// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <QPainter>

namespace {

using NumberedSearch = SearchWindow;

using px::Blue;
using px::White;

TEST_F(NumberedSearch, OpenFiveByFiveNumbersTheSnakeAndShowsEachNumberOnlyAfterTheDelay)
{
    openMaze(5, {5, 5}, {1, 1});
    // Taken before the search, to compare the monster's cell with afterwards.
    const QImage drawn = surface().copy();
    const auto path = snake(5);

    EachDispatch each([&](int k) {
        SCOPED_TRACE(k);
        if (k == 1) {
            EXPECT_FALSE(form->btnVytvor->isEnabled());
            EXPECT_TRUE(form->btnStoj->isVisible());
            EXPECT_TRUE(form->btnHladaj1->isEnabled()) << "both search buttons stay enabled";
            EXPECT_TRUE(form->btnHladaj2->isEnabled());
        }
        // Entry 25 is the monster's cell (5, 5), so the numbered squares are those of entries 1 to
        // 24.
        if (k >= static_cast<int>(path.size()))
            return;  // the monster's entry draws nothing
        // In the delay of entry k: the surface has the number, the screen the bare square.
        const auto [x, y] = path[static_cast<std::size_t>(k - 1)];
        const QImage screen = onScreen();
        EXPECT_GT(px::count(surface(), square(x, y), White), 0) << "the surface has the number";
        // All 289 pixels must be blue: a single white one would mean that the number had reached
        // the screen during the delay.
        EXPECT_EQ(px::count(screen, square(x, y), Blue), 17 * 17) << "newest square without its number";
        // The newest square is the one place where screen and surface may differ. Blacking it out
        // in a copy of each lets the rest be compared pixel for pixel.
        QImage rest = screen;
        QImage wanted = surface().copy();
        for (QImage* img : {&rest, &wanted}) {
            QPainter p(img);
            p.fillRect(square(x, y), Qt::black);
        }
        EXPECT_EQ(rest, wanted) << "the screen shows the surface's latest drawing but the newest number";
    });
    each.start();
    click(form->btnHladaj2);

    EXPECT_EQ(each.count(), 25);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("mam")});
    EXPECT_TRUE(najdeny);
    EXPECT_FALSE(zastaveny);
    EXPECT_EQ(log(), snakeLog(5));
    // The reference squares are drawn in the canvas's own font, since another one would give
    // different digit pixels.
    const QFont font = form->Image1->canvas().font();
    // Stops one short of the end, as the monster's cell keeps its own mark. Elsewhere the mark is
    // the place in the path: path[5] is (5, 2) and holds 6.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const auto [x, y] = path[i];
        const int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(k);
        EXPECT_EQ(grid(x, y).cislo, k);
        EXPECT_TRUE(px::only(surface(), square(x, y), {Blue, White})) << "white digits on blue, nothing between";
        EXPECT_GT(px::count(surface(), square(x, y), White), 0) << "the square carries its number";
        // More than 144 of the 289 pixels stay blue, so the digits cannot have swamped the square.
        EXPECT_GT(px::count(surface(), square(x, y), Blue), 17 * 17 / 2);
        EXPECT_EQ(squareOf(surface(), x, y), numberedSquare(font, k)) << "number " << k;
    }
    EXPECT_EQ(grid(5, 5).cislo, Netvor);
    // Cell (5, 5) starts at 30 * 5 = 150 in both directions and is 30 pixels wide and high.
    const QRect monsterCell(150, 150, 30, 30);
    EXPECT_EQ(surface().copy(monsterCell), drawn.copy(monsterCell)) << "the red disc is untouched";
    EXPECT_TRUE(form->btnVytvor->isEnabled());
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_FALSE(form->btnKresli->isEnabled());
}

// The numbered search repaints the image alone: in the delay after an entry
// the log, scroll bar included, still shows the words before the new one,
// and the screen shows it as a full paint of the memo does. The new word
// comes with the dispatch after the delay.
TEST_F(NumberedSearch, TheLogShowsItsNewWordOnlyWithTheDispatchAfterTheDelay)
{
    // The snake's 24 words are more than the log's view holds: its view scrolls and its thumb moves.
    openMaze(5, {5, 5}, {1, 1});
    MemoLog* memo = form->Memo1;
    const auto memoOnScreen = [&] {
        // The memo's origin is mapped into the window's coordinates, because the picture is cut
        // out of an image of the whole window.
        return windowOnScreen().copy(QRect(memo->mapTo(form.get(), QPoint()), memo->size()));
    };
    // Reads the text the widget holds, which can lag behind log(). Splitting an empty string would
    // give a list with one empty line, hence the separate case.
    const auto shownLines = [&] {
        const QString text = memo->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    };
    // Counts the dispatches that were really compared, so that the test cannot pass with the
    // checks skipped.
    int checked = 0;
    EachDispatch each([&](int k) {
        // A call is still queued when the run ends, and the processEvents() below can deliver it.
        // By then the last word may be shown, so the comparison no longer applies.
        if (form->searchesRunning() == 0)
            return;  // a dispatch after the run
        SCOPED_TRACE(k);
        // In dispatch 1 nothing is logged yet and the list stays empty. In dispatch 2 log() has
        // one word and the memo none, and in dispatch 25 they have 24 and 23.
        QStringList before = log();
        if (!before.isEmpty())
            before.removeLast();
        EXPECT_EQ(shownLines(), before) << "the memo shows its new word during the delay";
        // The picture must be taken before the forced repaint, which would otherwise hide a stale
        // part of the memo.
        const QImage shown = memoOnScreen();
        memo->repaint();
        EXPECT_EQ(shown, memoOnScreen()) << "the screen is not what the memo paints";
        ++checked;
    });
    each.start();
    click(form->btnHladaj2);
    // Lets the pending update through, since the run can end with its last word not yet in the
    // memo.
    QCoreApplication::processEvents();

    EXPECT_EQ(checked, 25);
    EXPECT_EQ(shownLines(), snakeLog(5)) << "the last word came with the dispatch";
    const QImage shown = memoOnScreen();
    memo->repaint();
    EXPECT_EQ(shown, memoOnScreen());
}

// The outcome of a run, reported only after the buttons are restored.
class NumberedOutcome : public OutcomeRun {};

TEST_P(NumberedOutcome, ButtonsAreRestoredBeforeTheMessage)
{
    const Outcome& c = GetParam();
    run(form->btnHladaj2);

    EXPECT_EQ(prompter.messages, c.messages);
    if (c.stopAt > 0) {
        EXPECT_EQ(dispatches, c.stopAt) << "no cell is entered after the stop";
    }
    // Stops the test here when no box came, because back() needs a non-empty list.
    ASSERT_FALSE(seen.empty());
    // Only the last box is held to the button checks. In the case stopped after the find there are
    // two, and the "mam" before it is checked for a stale screen alone.
    const AtMessage& report = seen.back();
    EXPECT_FALSE(report.stojVisible) << "the stop button is hidden before " << report.text.toStdString();
    EXPECT_TRUE(report.vytvorEnabled);
    for (const AtMessage& s : seen)
        EXPECT_EQ(s.stale, QRect()) << "the surface was on the screen before " << s.text.toStdString();
    EXPECT_EQ(zastaveny, c.stopAt > 0);
    if (c.pathStays) {
        EXPECT_EQ(log(), snakeLog(5));
        for (const auto& [x, y] : snake(5))
            if (grid(x, y).cislo != Netvor) {
                EXPECT_GT(px::count(surface(), square(x, y), Blue), 0) << x << "," << y;
            }
    } else {
        // Without a find the walk has backed out of each cell it entered, so log, surface and
        // marks must be as they were before the run.
        EXPECT_TRUE(log().isEmpty());
        EXPECT_EQ(surface(), drawn) << "every square painted white again\n" << picture();
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y)
                EXPECT_EQ(grid(x, y).cislo, x == 5 && y == 5 ? Netvor : Volna);
    }
}

// Dispatch 7 falls in the delay of cell (4, 2), well before the monster. Dispatch 25 belongs to
// the monster's own entry, so the find is reported first, the stop after it, and the path is kept.
INSTANTIATE_TEST_SUITE_P(
    Runs, NumberedOutcome,
    ::testing::Values(
        Outcome{"Stopped", false, 7, {QStringLiteral("Zastavene pouzivatelom")}, false},
        Outcome{"Exhausted", true, 0, {QStringLiteral("Netvor sa neda najst")}, false},
        Outcome{
            "StoppedAfterTheFind", false, 25, {QStringLiteral("mam"), QStringLiteral("Zastavene pouzivatelom")}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberedSearch, StartOnTheMonsterDrawsNoSquare)
{
    // Start and monster share a cell, so the first entry is already the find: one dispatch, no
    // move to log and no square to paint.
    openMaze(5, {3, 2}, {3, 2});
    const QImage drawn = surface().copy();
    EachDispatch each([](int) {});
    each.start();
    click(form->btnHladaj2);
    EXPECT_EQ(each.count(), 1);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("mam")});
    EXPECT_EQ(surface(), drawn);
    EXPECT_TRUE(log().isEmpty());
}

}  // namespace
