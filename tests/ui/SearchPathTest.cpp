// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "SearchHarness.h"

#include <cstdlib>

namespace {

using PathSearch = SearchWindow;

using px::Black;
using px::Blue;
using px::Red;
using px::White;

QPoint centre(std::pair<int, int> cell)
{
    // Cell (1, 1) has its centre at (45, 45), and neighbouring centres are 30 pixels apart.
    return {30 * cell.first + 15, 30 * cell.second + 15};
}

// Whether every pixel of the straight line between two cell centres is blue.
bool blueBetween(const QImage& image, QPoint a, QPoint b)
{
    // Each coordinate steps by -1, 0 or 1. From (45, 45) to (75, 45) the step is (1, 0) and 31
    // pixels are read, both ends included. The points must share a row, a column or a diagonal, or
    // the walk would miss b.
    const QPoint step((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
    for (QPoint p = a;; p += step) {
        if (image.pixelColor(p) != Blue)
            return false;
        if (p == b)
            return true;
    }
}

// Whether (x, y) lies in the 7-pixel band around a row or column of cell centres,
// the only place where a white line can reach.
bool nearCentreLine(int x, int y)
{
    // Centres lie at 15 within each 30 pixels, so remainders 12 to 18 pass: 42 and 48 are near the
    // centre 45, 41 and 49 are not.
    const auto near = [](int v) { return std::abs(v % 30 - 15) <= 3; };
    return near(x) || near(y);
}

// The start disc's pixels of cell (x, y), its bounding 24 x 24 box.
QRect disc(std::pair<int, int> cell)
{
    // For cell (1, 1) the box covers columns and rows 32 to 55.
    return {30 * cell.first + 2, 30 * cell.second + 2, 24, 24};
}

TEST_F(PathSearch, FoundPathLeavesTheTrailFromTheStartDiscToTheMonster)
{
    openMaze(5, {5, 5}, {1, 1});
    const auto path = snake(5);

    EachDispatch each([&](int k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(form->btnVytvor->isEnabled());
        EXPECT_FALSE(form->btnHladaj1->isEnabled());
        EXPECT_FALSE(form->btnHladaj2->isEnabled());
        EXPECT_FALSE(form->btnKresli->isEnabled());
        EXPECT_TRUE(form->btnStoj->isVisible());
        EXPECT_TRUE(form->Panel1->isVisible());
        // The whole-window repaint of the entry has put the latest drawing on the screen.
        EXPECT_EQ(onScreen(), surface());
        // Compares the whole window, not just the maze image, so a button or panel left unpainted
        // after its state changed shows up too.
        EXPECT_EQ(px::differingPart(windowOnScreen(), windowPainted()), QRect())
            << "the whole window is on the screen as a full paint shows it";
    });
    each.start();
    click(form->btnHladaj1);

    EXPECT_EQ(each.count(), 25);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Mám")});
    EXPECT_EQ(log(), snakeLog(5));
    // The 25 cells give 24 segments, the last of them ending in the monster's centre.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_TRUE(blueBetween(surface(), centre(path[i]), centre(path[i + 1])))
            << "segment " << i + 1 << " to " << path[i + 1].first << "," << path[i + 1].second;
    // The trail leaves the centre (45, 45) to the right, so a point 11 pixels to its left stays
    // black.
    EXPECT_EQ(surface().pixelColor(34, 45), Black) << "the start disc left of the trail";
    // Nine pixels above the centre row, out of reach of the line's width.
    EXPECT_EQ(surface().pixelColor(45, 36), Black) << "the start disc above the trail";
    // The snake comes into (5, 5) from the left along row 165, so a point 10 pixels above the
    // centre keeps the disc's red.
    EXPECT_EQ(surface().pixelColor(165, 155), Red) << "the monster's disc around the trail's end";
    EXPECT_EQ(grid(5, 5).cislo, Netvor);
    EXPECT_TRUE(form->btnVytvor->isEnabled());
    EXPECT_TRUE(form->btnHladaj1->isEnabled());
    EXPECT_TRUE(form->btnHladaj2->isEnabled());
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_FALSE(form->btnKresli->isEnabled());
}

// The outcome of a run, reported while the stop button is still shown.
class PathOutcome : public OutcomeRun {};

TEST_P(PathOutcome, MessageComesWhileTheStopButtonIsStillShown)
{
    const Outcome& c = GetParam();
    // The image that run() keeps in drawn is from before the search and cannot serve here, as the
    // start disc is drawn only once the run has begun. The first dispatch has the disc and no
    // segment yet.
    QImage started;  // the maze and the start disc, before the first segment
    run(form->btnHladaj1, [&](int k) {
        if (k == 1)
            started = surface().copy();
    });

    EXPECT_EQ(prompter.messages, c.messages);
    // Without a box there is nothing to read, and back() on an empty list is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().stojVisible) << "the stop button is still shown with the message";
    EXPECT_FALSE(seen.back().vytvorEnabled);
    EXPECT_FALSE(seen.back().hladaj1Enabled);
    EXPECT_FALSE(seen.back().hladaj2Enabled);
    for (const AtMessage& s : seen)
        EXPECT_EQ(s.stale, QRect()) << "the last repaint put the surface on the screen before " << s.text.toStdString();
    if (c.stopAt > 0) {
        EXPECT_EQ(dispatches, c.stopAt) << "no cell is entered after the stop";
    }
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_TRUE(form->btnVytvor->isEnabled());
    EXPECT_TRUE(form->btnHladaj1->isEnabled());
    EXPECT_TRUE(form->btnHladaj2->isEnabled());

    const QImage& now = surface();
    // A found path keeps its segments and words, so the checks on erasing below do not apply to
    // it.
    if (c.pathStays) {
        EXPECT_EQ(log(), snakeLog(5));
        EXPECT_GT(px::count(now, Blue), 0);
        return;
    }
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(px::count(now, Blue), 0) << "every segment painted over";
    // Backtracking paints white over the blue, which also cuts into the start disc. This counts
    // the pixels of the disc's box lost that way.
    int taken = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixelColor(x, y) != started.pixelColor(x, y)) {
                // Asserted rather than expected, so the first wrong pixel ends the test instead of
                // thousands being reported.
                ASSERT_EQ(now.pixelColor(x, y), White) << x << "," << y;
                ASSERT_TRUE(nearCentreLine(x, y)) << x << "," << y;
                // The bool adds 1 for a changed pixel inside the box and 0 for one outside.
                taken += disc({1, 1}).contains(x, y);
            }
    // The black left must be the black at the start less the changed pixels, which holds only if
    // each pixel changed in the box was black before.
    const int black = px::count(started, disc({1, 1}), Black);
    EXPECT_EQ(px::count(now, disc({1, 1}), Black), black - taken);
    EXPECT_LT(taken, black / 4) << "the white line takes only a strip of the start disc";
}

// Dispatch 8 is the delay of cell (3, 2), with seven segments drawn. Dispatch 25 is the monster's
// entry, so the find is reported before the stop and the trail stays.
INSTANTIATE_TEST_SUITE_P(
    Runs, PathOutcome,
    ::testing::Values(
        Outcome{"Stopped", false, 8, {QStringLiteral("Zastavené používateľom")}, false},
        Outcome{"Exhausted", true, 0, {QStringLiteral("Netvor sa nedá nájsť")}, false},
        Outcome{
            "StoppedAfterTheFind", false, 25, {QStringLiteral("Mám"), QStringLiteral("Zastavené používateľom")}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathSearch, LinesTypedIntoTheLogTakePartInTheDeletes)
{
    maze(ThreeCellCorridor, {5, 5}, {1, 1});
    EachDispatch each([&](int k) {
        if (k != 3)
            return;  // at the corridor's dead end, two moves logged
        // The cursor goes to the end first, so that "a" and "b" become lines of their own after
        // the two moves.
        form->Memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        QTest::keyClicks(form->Memo1, QStringLiteral("a"));
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        QTest::keyClicks(form->Memo1, QStringLiteral("b"));
        EXPECT_EQ(log(), (QStringList{QStringLiteral("vpravo"), QStringLiteral("vpravo"), QStringLiteral("a"),
                                      QStringLiteral("b")}));
    });
    each.start();
    click(form->btnHladaj1);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Netvor sa nedá nájsť")});
    // Cells (3, 1), (2, 1) and (1, 1) are backed out of in turn, deleting "b", "a" and the second
    // "vpravo". The start deletes a line too, though its entry logged none; without typed lines
    // the log is empty by then.
    EXPECT_EQ(log(), QStringList{QStringLiteral("vpravo")}) << "three backtracks deleted the last three lines";
}

TEST_F(PathSearch, NewSearchClearsTheOldTrailAndAStartOnTheMonsterCoversItsDisc)
{
    openMaze(5, {5, 5}, {1, 1});
    click(form->btnHladaj1);
    // Makes sure there is an old trail to clear, as the later count of zero would otherwise prove
    // nothing.
    ASSERT_GT(px::count(surface(), Blue), 0);

    setStart({5, 5});
    // Created after the first run, so it counts the second one only, while the prompter keeps the
    // messages of both.
    EachDispatch each([](int) {});
    each.start();
    click(form->btnHladaj1);

    EXPECT_EQ(each.count(), 1);
    EXPECT_EQ(prompter.messages, (QStringList{QStringLiteral("Mám"), QStringLiteral("Mám")}));
    EXPECT_EQ(px::count(surface(), Blue), 0) << "the old trail is gone, no new segment";
    EXPECT_EQ(px::count(surface(), disc({5, 5}), Red), 0) << "the black disc covers the red one";
    // More than half of the 576 pixels of the box, as the disc does not fill its corners.
    EXPECT_GT(px::count(surface(), disc({5, 5}), Black), 24 * 24 / 2);
    EXPECT_EQ(px::count(surface(), disc({1, 1}), Black), 0) << "the old start disc is gone";
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(form->btnStoj->isHidden());
    EXPECT_TRUE(form->btnHladaj1->isEnabled());
}

}  // namespace

namespace {

TEST_F(PathSearch, TheFocusComesBackToTheSearchButtonAfterTheRun)
{
    openMaze(5, {5, 5}, {1, 1});
    form->btnHladaj1->setFocus();
    QWidget* duringRun = nullptr;
    // The box comes while the search buttons are still disabled, so this reads the focus as it
    // stands during the run.
    prompter.onMessage = [&](const QString&) { duringRun = QApplication::focusWidget(); };
    // The key press runs the whole search before it returns, so the message and the focus can be
    // read on the next lines.
    QTest::keyClick(form->btnHladaj1, Qt::Key_Space);
    // Proves that the handler ran: duringRun starts as null and would pass the next check even if
    // no message had come.
    ASSERT_EQ(prompter.messages, QStringList{QStringLiteral("Mám")});
    EXPECT_NE(duringRun, form->btnHladaj1) << "a disabled button cannot hold the focus";
    EXPECT_EQ(QApplication::focusWidget(), form->btnHladaj1) << "so Space or Enter runs the search again";
}

}  // namespace
