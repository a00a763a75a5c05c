// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "toolkit/ImageControl.h"

#include <QToolButton>

namespace {

using Dimension = WindowTest;

// The state expected after one step of the dimension.
struct Row {
    int rozmer;
    int netvor;  // both monster boxes
    int start;   // both start boxes
};

// Checks the dimension, the limits of all four position boxes and their values together; the trace
// names the dimension, since the same checks run for many rows.
void expectState(TForm1& f, const Row& r)
{
    SCOPED_TRACE("N=" + std::to_string(r.rozmer));
    EXPECT_EQ(f.dimension(), r.rozmer);
    EXPECT_EQ(f.SEd_dimension->value(), r.rozmer);
    for (NumberBox* box : {f.SEd_netvor_x, f.SEd_netvor_y, f.SEd_x, f.SEd_y})
        EXPECT_EQ(box->maxValue(), r.rozmer);
    EXPECT_EQ(f.SEd_netvor_x->value(), r.netvor);
    EXPECT_EQ(f.SEd_netvor_y->value(), r.netvor);
    EXPECT_EQ(f.SEd_x->value(), r.start);
    EXPECT_EQ(f.SEd_y->value(), r.start);
}

TEST_F(Dimension, SteppingDownLowersTheMonsterOnlyWhenAboveTheLimit)
{
    // Starting from 8, the monster is untouched at dimensions 9 and 8, then goes down with the
    // limit to 7, 6 and 5. The start boxes remain at 1 throughout.
    const Row down[] = {{9, 8, 1}, {8, 8, 1}, {7, 7, 1}, {6, 6, 1}, {5, 5, 1}};
    for (const Row& r : down) {
        SCOPED_TRACE("down");
        QTest::mouseClick(form->SEd_dimension->downButton(), Qt::LeftButton);
        expectState(*form, r);
    }
    // Going back up raises only the limits.
    const Row up[] = {{6, 5, 1}, {7, 5, 1}, {8, 5, 1}, {9, 5, 1}, {10, 5, 1}};
    for (const Row& r : up) {
        SCOPED_TRACE("up again");
        // The way down used the arrow button and the way up uses the key, so both ways of stepping
        // are covered.
        QTest::keyClick(form->SEd_dimension->editor(), Qt::Key_Up);
        expectState(*form, r);
    }
}

TEST_F(Dimension, AStepPastEitherEndRunsNoHandler)
{
    // A limit the handler would overwrite shows whether it ran.
    for (int steps = 0; steps < 5; ++steps)
        QTest::mouseClick(form->SEd_dimension->downButton(), Qt::LeftButton);
    ASSERT_EQ(form->dimension(), 5);
    // No dimension reached here would set the limit to 17, so finding it unchanged after the click
    // means the handler did not run.
    form->SEd_x->setMaxValue(17);
    QTest::mouseClick(form->SEd_dimension->downButton(), Qt::LeftButton);
    EXPECT_EQ(form->SEd_x->maxValue(), 17);
    EXPECT_EQ(form->dimension(), 5);

    // Fifteen steps lead from 5 to the upper end at 20, where the same check is repeated with the
    // key.
    for (int steps = 0; steps < 15; ++steps)
        QTest::mouseClick(form->SEd_dimension->upButton(), Qt::LeftButton);
    ASSERT_EQ(form->dimension(), 20);
    form->SEd_x->setMaxValue(17);
    QTest::keyClick(form->SEd_dimension->editor(), Qt::Key_Up);
    EXPECT_EQ(form->SEd_x->maxValue(), 17);
    EXPECT_EQ(form->dimension(), 20);
}

TEST_F(Dimension, ChangingItRebuildsAndRedrawsNothing)
{
    form->Edit1->setText(QStringLiteral("30"));
    QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
    // A copy, since the window works on the grid itself and a reference would compare equal to any
    // change.
    const TBludisko built = grid;
    // One step up and two down pass through 11 and 10 and end at 9, so the dimension really
    // differs from that of the build.
    QTest::mouseClick(form->SEd_dimension->upButton(), Qt::LeftButton);
    QTest::mouseClick(form->SEd_dimension->downButton(), Qt::LeftButton);
    QTest::mouseClick(form->SEd_dimension->downButton(), Qt::LeftButton);
    EXPECT_EQ(grid, built);
    EXPECT_FALSE(form->Image1->hasCanvas());
    EXPECT_TRUE(form->btnKresli->isEnabled());
}

TEST_F(Dimension, BoxesThatTakeNoTypingDropEveryKeyWithABeep)
{
    for (NumberBox* box : {form->SEd_dimension, form->SEd_netvor_x, form->SEd_netvor_y}) {
        const QString before = box->text();
        // The counter runs on across the three boxes, so each box is measured against its own
        // starting count.
        const int beeps = prompter.beeps;
        box->editor()->setFocus();
        QTest::keyClicks(box->editor(), QStringLiteral("7a"));
        QTest::keyClick(box->editor(), Qt::Key_Backspace);
        EXPECT_EQ(box->text(), before);
        // Three keys are sent, "7", "a" and Backspace, and each must beep once.
        EXPECT_EQ(prompter.beeps, beeps + 3);
    }
}

TEST_F(Dimension, StartBoxesCorrectATypedNumberWhenTheFocusLeaves)
{
    struct Case {
        QString typed;
        QString after;
        int value;
    };
    // Out of range numbers are moved to the nearer end: 0 becomes 1, and 25 becomes 10, the
    // current dimension. A valid "+3" keeps its sign in the text, and an empty box stays empty
    // while its value reads as 1.
    const Case cases[] = {
        {QStringLiteral("0"), QStringLiteral("1"), 1},   {QStringLiteral("25"), QStringLiteral("10"), 10},
        {QStringLiteral("+3"), QStringLiteral("+3"), 3}, {QString(), QString(), 1},
        {QStringLiteral("7"), QStringLiteral("7"), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        typeInto(form->SEd_x->editor(), c.typed);
        // Pressing a button moves the focus first, so the command reads the corrected value.
        QTest::mouseClick(form->btnVytvor, Qt::LeftButton);
        EXPECT_EQ(form->SEd_x->text(), c.after);
        EXPECT_EQ(form->SEd_x->value(), c.value);
    }
    // At the limit of 10 the up arrow must leave the value alone.
    form->SEd_y->setValue(10);
    QTest::mouseClick(form->SEd_y->upButton(), Qt::LeftButton);
    EXPECT_EQ(form->SEd_y->value(), 10);
}

}  // namespace
