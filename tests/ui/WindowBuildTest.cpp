// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "maze/Generator.h"
#include "support/Texts.h"
#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

namespace {

using Build = WindowTest;

// The grid a failed build leaves: the area open but for its closed border,
// the monster placed, every other mark 0.
TBludisko borderedOpen(int n, int mx, int my)
{
    // Starts from an empty grid and closes only the outer sides. The first index is the column:
    // cells (1, i) get the left wall and cells (i, 1) the upper one.
    TBludisko g;
    for (int i = 1; i <= n; ++i) {
        g(1, i).steny[Vlavo] = true;
        g(n, i).steny[Vpravo] = true;
        g(i, 1).steny[Hore] = true;
        g(i, n).steny[Dole] = true;
    }
    g(mx, my).cislo = Netvor;
    return g;
}

TEST_F(Build, ACountThatIsNotAnIntegerShowsTheErrorBoxAfterTheBorder)
{
    // Letters, an empty edit, a trailing space and accented letters are all refused. The trailing
    // space matters because leading spaces are accepted, as the next test shows.
    const QString texts[] = {QStringLiteral("abc"), QString(), QStringLiteral("50 "), QStringLiteral("čísla")};
    for (const QString& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        // Walls in (3, 3) and a mark in (4, 4) are put in beforehand; the comparison with the
        // bordered grid then proves that the build cleared them before it failed on the count.
        grid = TBludisko{};
        grid(3, 3).steny = {true, true, true, true};
        grid(4, 4).cislo = 9;
        // Shown first so that finding it hidden afterwards is the work of the failed build.
        form->Panel1->show();
        form->Edit1->setText(text);
        prompter.errors.clear();
        QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
        EXPECT_EQ(prompter.errors, QStringList{notAnInteger(text)});
        EXPECT_TRUE(form->btnKresli->isEnabled());
        EXPECT_TRUE(form->Panel1->isHidden());
        EXPECT_EQ(grid, borderedOpen(10, 8, 8));
        EXPECT_EQ(form->Edit1->text(), text) << "the edit keeps its text";
    }
}

TEST_F(Build, ACountWithLeadingSpacesAndASignBuilds)
{
    form->Edit1->setText(QStringLiteral(" +7"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    EXPECT_TRUE(prompter.errors.isEmpty());
    // The count is checked as an upper bound: the grid may end up with fewer inner walls than the
    // 7 asked for, but not with more.
    EXPECT_LE(pocetVnutornychStien(grid, 10), 7);
    EXPECT_EQ(grid(8, 8).cislo, Netvor);
}

TEST_F(Build, DrawingHandsTheFocusToTheFirstSearchCommand)
{
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    form->btnKresli->setFocus();
    // The drawing disables the very button that has the focus, so the keyboard user needs the
    // focus moved to a control that still works.
    QTest::keyClick(form->btnKresli, Qt::Key_Space);
    ASSERT_FALSE(form->Panel1->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), form->btnHladaj1);
}

TEST_F(Build, TwoBuildsInARowDrawOnFromTheSameGenerator)
{
    form->Edit1->setText(QStringLiteral("60"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    const TBludisko first = grid;
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    // With 60 walls two independent builds are most unlikely to match, whereas reseeding with the
    // same value would give the same grid twice.
    EXPECT_NE(grid, first) << "nothing may reseed between builds";
}

TEST_F(Build, DrawingShowsThePanelAndTheSurface)
{
    form->Edit1->setText(QStringLiteral("40"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    ASSERT_TRUE(form->btnKresli->isEnabled());
    QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->btnKresli->isEnabled());
    ASSERT_TRUE(form->Image1->hasCanvas());

    const QImage& surface = form->Image1->canvas().image();
    EXPECT_EQ(surface.size(), QSize(651, 641));
    EXPECT_EQ(surface.pixelColor(30, 30), QColor(Qt::black));
    // Cells are 30 pixels wide and cell k starts at 30 * k, so the monster's cell (8, 8) starts at
    // 240 and the pixel at 254 lies near its middle.
    EXPECT_EQ(surface.pixelColor(30 * 8 + 14, 30 * 8 + 14), QColor(Qt::red));
    form->repaint();
    // Converted because images in different formats do not compare equal even when they look the
    // same.
    const QImage shown = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, surface) << "the control shows the surface unscaled at its top-left corner";
}

TEST_F(Build, CloseWithNoSearchRunningEndsTheEventLoop)
{
    // The program's quit hook is what a real window uses; here the loop is the test's own.
    bool closed = false;
    // Queued so that the close happens once exec below is running; closing earlier would leave no
    // loop to end.
    QTimer::singleShot(0, form.get(), [&] { closed = form->close(); });
    // A fallback: if the close does not end the loop, it exits with 1 after five seconds and the
    // test fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(quits, 0) << "no deferred request to honour";
}

TEST_F(Build, AFailureInAHandlerLeavesTheWindowServingEvents)
{
    form->Edit1->setText(QStringLiteral("x"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    ASSERT_EQ(prompter.errors.size(), 1);
    form->Edit1->setText(QStringLiteral("0"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    // The list is not cleared between the two builds, so a size still at 1 means the second one
    // raised no error.
    EXPECT_EQ(prompter.errors.size(), 1);
    QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    EXPECT_FALSE(form->Panel1->isHidden());
}

}  // namespace

namespace {

TEST_F(Build, TheLogShowsItsNewestLineAfterALongPath)
{
    // No inner walls leaves the whole area open, which gives the path search a long way to log;
    // the delay is set to 0 so that it does not wait between steps.
    form->Edit1->setText(QStringLiteral("0"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    QTest::mouseClick(form->btnKresli, Qt::LeftButton);
    form->TrackBar1->setValue(0);
    QTest::mouseClick(form->btnHladaj1, Qt::LeftButton);
    ASSERT_EQ(prompter.messages, QStringList{QStringLiteral("Mám")});
    ASSERT_GT(form->Memo1->count(), 40);
    QScrollBar* bar = form->Memo1->verticalScrollBar();
    // Needed for the next check to mean anything: if the log fitted into the view, value and
    // maximum would both be 0 and agree without any scrolling.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the view follows the log to its last line";
}

}  // namespace
