// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "NumberBoxWindow.h"
#include "SimulatedInput.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Checks what a number box does for its user: how its text is read as a value, how it is set,
// stepped, typed into, pasted into and corrected when the focus leaves. Most tests walk a table of
// cases, build a fresh box for each in the fixture's window, send real Qt events to its editor or
// arrows, and compare the text left behind, the fixture's change count and the prompter's beeps.
// Those two counters are shared state, so tests that count beeps after some set-up clear them
// first. Typing and leaving need the focus, which focus() gives and verifies.
class NumberBoxTest : public NumberBoxWindow {
protected:
    // Puts the focus in a box's editor and checks that it is really there.
    static void focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        // Key and leaving tests would mean nothing without the focus, hence an ASSERT. It returns
        // from this helper, which must therefore be void, and marks the running test as failed.
        ASSERT_TRUE(w->hasFocus());
    }
};

TEST_F(NumberBoxTest, ValueReadsTheTextOrTheLowerLimit)
{
    struct Case {
        std::int32_t min, max;
        QString text;
        std::int32_t value;
    };
    // A leading space is accepted but a trailing one is not: " 4" reads as 4, while "4 " falls
    // back to the lower limit 5. So does 99999999999, which is too large for 32 bits. A number
    // that can be read is given as it is, even outside the limits.
    const Case cases[] = {
        {1, 10, QStringLiteral("7"), 7},
        {1, 10, QStringLiteral("25"), 25},  // not held to the limits
        {1, 10, QStringLiteral("-4"), -4},
        {1, 10, QStringLiteral("+3"), 3},
        {1, 10, QStringLiteral(" 4"), 4},
        {1, 10, QStringLiteral("$A"), 10},  // the wall count's conversion, hexadecimal included
        {1, 10, QString(), 1},
        {5, 20, QString(), 5},
        {5, 20, QStringLiteral("-"), 5},
        {5, 20, QStringLiteral("1,5"), 5},
        {5, 20, QStringLiteral("4 "), 5},
        {5, 20, QStringLiteral("99999999999"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(limitsAndText(c.min, c.max, c.text));
        NumberBox* b = box(c.min, c.max, c.text);
        EXPECT_EQ(b->value(), c.value);
        EXPECT_EQ(b->text(), c.text) << "reading must not touch the text";
    }
}

TEST_F(NumberBoxTest, SetValueBringsIntoTheLimitsAndWritesOnlyANewText)
{
    struct Case {
        std::int32_t min, max;
        QString before;
        std::int32_t v;
        QString after;
        int changes;
    };
    // What decides a change is the text, not the value: "+5" set to 5 is rewritten as "5" and
    // counts, while "10" set to 25 ends as "10" again and does not. With the limits 10 and 1, 5 is
    // below the minimum and gives 10; 20 is not, but is above the maximum and gives 1.
    const Case cases[] = {
        {1, 10, QStringLiteral("5"), 7, QStringLiteral("7"), 1},
        {1, 10, QStringLiteral("5"), 0, QStringLiteral("1"), 1},
        {1, 10, QStringLiteral("5"), 11, QStringLiteral("10"), 1},
        {1, 10, QStringLiteral("5"), INT32_MIN, QStringLiteral("1"), 1},
        {1, 10, QStringLiteral("5"), 5, QStringLiteral("5"), 0},  // same text: no change
        {1, 10, QStringLiteral("10"), 25, QStringLiteral("10"), 0},
        {1, 10, QStringLiteral("+5"), 5, QStringLiteral("5"), 1},  // same value, new text
        {1, 10, QString(), 1, QStringLiteral("1"), 1},
        {3, 3, QStringLiteral("3"), 42, QStringLiteral("42"), 1},  // equal limits hold nothing
        {3, 3, QStringLiteral("3"), -7, QStringLiteral("-7"), 1},
        // Limits the wrong way round never occur in the window; the box still
        // gives one of them, tested in the order below-minimum, above-maximum.
        {10, 1, QStringLiteral("5"), 5, QStringLiteral("10"), 1},
        {10, 1, QStringLiteral("5"), 20, QStringLiteral("1"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(limitsAndText(c.min, c.max, c.before) + " set to " + std::to_string(c.v));
        NumberBox* b = box(c.min, c.max, c.before);
        b->setValue(c.v);
        EXPECT_EQ(b->text(), c.after);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(NumberBoxTest, WritingALimitLeavesTextAndValue)
{
    NumberBox* b = box(1, 20, QStringLiteral("8"));
    // The new limit is below the 8 in the box on purpose: writing limits must not correct the
    // text, which waits for the editor to be left or a value to be set.
    b->setMaxValue(5);
    b->setMinValue(3);
    EXPECT_EQ(b->text(), QStringLiteral("8"));
    EXPECT_EQ(b->value(), 8);
    EXPECT_EQ(b->maxValue(), 5);
    EXPECT_EQ(b->minValue(), 3);
    EXPECT_EQ(changes, 0);
}

// The ways in which a user could try to step a box. Some of them must do nothing, and the table of
// cases below says which.
enum class Input { UpArrow, DownArrow, UpKey, DownKey, PageUp, PageDown, WheelOnEditor, WheelOnArrow };

void give(NumberBox* b, Input input)
{
    // Sends one wheel notch away from the user: 120 is Qt's unit for a notch, and a positive y
    // means up. If the box did react, a 5 would become 6 and the test would see it.
    auto wheel = [](QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        // sendEvent() delivers before it returns, so the effect can be compared right after give()
        // without running the event loop.
        QApplication::sendEvent(w, &e);
    };
    switch (input) {
    case Input::UpArrow:
        clickWidget(b->upButton());
        break;
    case Input::DownArrow:
        clickWidget(b->downButton());
        break;
    case Input::UpKey:
        pressKey(b->editor(), Qt::Key_Up);
        break;
    case Input::DownKey:
        pressKey(b->editor(), Qt::Key_Down);
        break;
    case Input::PageUp:
        pressKey(b->editor(), Qt::Key_PageUp);
        break;
    case Input::PageDown:
        pressKey(b->editor(), Qt::Key_PageDown);
        break;
    case Input::WheelOnEditor:
        wheel(b->editor());
        break;
    case Input::WheelOnArrow:
        wheel(b->upButton());
        break;
    }
}

const char* inputName(Input input)
{
    switch (input) {
    case Input::UpArrow:
        return "the up arrow";
    case Input::DownArrow:
        return "the down arrow";
    case Input::UpKey:
        return "the Up key";
    case Input::DownKey:
        return "the Down key";
    case Input::PageUp:
        return "Page Up";
    case Input::PageDown:
        return "Page Down";
    case Input::WheelOnEditor:
        return "the wheel on the editor";
    case Input::WheelOnArrow:
        return "the wheel on an arrow";
    }
    // Reached only by a number that is none of the enumerators; each of those returns from its
    // case.
    return "?";
}

TEST_F(NumberBoxTest, ArrowsAndCursorKeysStepFromTheValueRead)
{
    struct Case {
        std::int32_t min, max;
        bool editorEnabled;
        QString before;
        Input input;
        QString after;
    };
    // The step is taken from the value read and then held to the limits: an empty text reads as 1,
    // so up gives 2 and down would give 0 and stays at 1; 25 down would be 24 and gives 10. Equal
    // limits hold nothing, so 3 goes up to 4. At INT32_MIN the step down must stop rather than
    // wrap round to a large positive number.
    const Case cases[] = {
        {1, 10, true, QStringLiteral("5"), Input::UpArrow, QStringLiteral("6")},
        {1, 10, true, QStringLiteral("5"), Input::DownArrow, QStringLiteral("4")},
        {1, 10, true, QStringLiteral("5"), Input::UpKey, QStringLiteral("6")},
        {1, 10, true, QStringLiteral("5"), Input::DownKey, QStringLiteral("4")},
        {1, 10, true, QStringLiteral("10"), Input::UpArrow, QStringLiteral("10")},
        {1, 10, true, QStringLiteral("1"), Input::DownKey, QStringLiteral("1")},
        {1, 10, true, QString(), Input::UpArrow, QStringLiteral("2")},  // empty reads as 1
        {1, 10, true, QString(), Input::DownArrow, QStringLiteral("1")},
        {1, 10, true, QStringLiteral("+3"), Input::UpKey, QStringLiteral("4")},
        {1, 10, true, QStringLiteral("25"), Input::DownArrow, QStringLiteral("10")},
        {1, 10, true, QStringLiteral("99999999999"), Input::UpArrow, QStringLiteral("2")},
        {5, 20, false, QStringLiteral("10"), Input::UpArrow, QStringLiteral("11")},
        {5, 20, false, QStringLiteral("10"), Input::DownKey, QStringLiteral("9")},
        {5, 20, false, QStringLiteral("20"), Input::UpKey, QStringLiteral("20")},
        {3, 3, true, QStringLiteral("3"), Input::UpArrow, QStringLiteral("4")},
        {INT32_MIN, INT32_MIN, true, QStringLiteral("-2147483648"), Input::DownArrow, QStringLiteral("-2147483648")},
        // Only the arrows and the Up/Down keys step.
        {1, 10, true, QStringLiteral("5"), Input::PageUp, QStringLiteral("5")},
        {1, 10, true, QStringLiteral("5"), Input::PageDown, QStringLiteral("5")},
        {1, 10, true, QStringLiteral("5"), Input::WheelOnEditor, QStringLiteral("5")},
        {1, 10, true, QStringLiteral("5"), Input::WheelOnArrow, QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(limitsAndText(c.min, c.max, c.before) + (c.editorEnabled ? "" : " arrows only") + ", " +
                     inputName(c.input));
        NumberBox* b = box(c.min, c.max, c.before, c.editorEnabled);
        give(b, c.input);
        EXPECT_EQ(b->text(), c.after);
        // The count depends on the text alone: a step that ends where it began, as at a limit,
        // must not tell the listeners of a change.
        EXPECT_EQ(changes, c.after == c.before ? 0 : 1);
        EXPECT_EQ(prompter.beeps, 0);
    }
}

TEST_F(NumberBoxTest, HoldingAnArrowRepeatsTheStep)
{
    NumberBox* b = box(1, 20, QStringLiteral("1"), false);
    QToolButton* up = b->upButton();
    const QPointF at = QRectF(up->rect()).center();
    // Press and release are sent apart, as clickWidget() stands for a whole click and would leave
    // no time for the button to repeat.
    QMouseEvent press(QEvent::MouseButtonPress, at, up->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(up, &press);
    // qWait() runs the event loop, without which the button's repeat timer would not fire. The
    // time covers the first delay and four intervals, taken from the button so that the test
    // follows its settings.
    QTest::qWait(up->autoRepeatDelay() + 4 * up->autoRepeatInterval());
    QMouseEvent release(QEvent::MouseButtonRelease, at, up->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(up, &release);
    // One step from 1 would give 2, so 3 proves at least one repeat. The exact number depends on
    // timers and is left open.
    EXPECT_GE(b->value(), 3);
}

TEST_F(NumberBoxTest, LeavingCorrectsANumberOutsideTheLimits)
{
    struct Case {
        QString before;
        QString after;
    };
    // A text is rewritten just when the value read is outside 1 to 10. "+3" and "007" read as 3
    // and 7 and keep the user's spelling; "-", "1,5" and the number too large for 32 bits read as
    // the lower limit, which is inside, and stay too.
    const Case cases[] = {
        {QStringLiteral("0"), QStringLiteral("1")},
        {QStringLiteral("25"), QStringLiteral("10")},
        {QStringLiteral("-5"), QStringLiteral("1")},
        {QStringLiteral("7"), QStringLiteral("7")},
        {QStringLiteral("+3"), QStringLiteral("+3")},
        {QStringLiteral("007"), QStringLiteral("007")},
        {QString(), QString()},  // reads as 1: nothing to correct
        {QStringLiteral("-"), QStringLiteral("-")},
        {QStringLiteral("1,5"), QStringLiteral("1,5")},
        {QStringLiteral("99999999999"), QStringLiteral("99999999999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before));
        NumberBox* b = box(1, 10, c.before);
        focus(b->editor());
        EXPECT_EQ(b->text(), c.before) << "entering changes nothing";
        // This is the leaving: the focus goes to the window's plain edit, and the correction must
        // be done by the time setFocus() returns.
        focus(other);
        EXPECT_EQ(b->text(), c.after);
    }
}

TEST_F(NumberBoxTest, AContextMenuIsNoLeaving)
{
    NumberBox* b = box(1, 10, QStringLiteral("25"));
    focus(b->editor());
    QMenu menu;
    menu.addAction(QStringLiteral("x"));
    // popup() returns at once, unlike exec(), so the text can be looked at while the menu is open.
    menu.popup(b->mapToGlobal(QPoint(5, 5)));
    // Until the menu is really on the screen it has not taken the focus, and the next check would
    // pass without testing anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(b->text(), QStringLiteral("25"));
    menu.close();
    EXPECT_EQ(b->text(), QStringLiteral("25"));
    // A true leaving afterwards still corrects 25 to 10, so the menu has put the correction off
    // and not switched it off.
    focus(other);
    EXPECT_EQ(b->text(), QStringLiteral("10"));
}

TEST_F(NumberBoxTest, AClickOnAnArrowTakesTheFocusFromAnotherBox)
{
    NumberBox* typed = box(1, 10, QStringLiteral("25"));
    NumberBox* arrows = box(5, 20, QStringLiteral("10"), false);
    focus(typed->editor());
    // One click does three things: the focus goes to the editor of the clicked box and not to the
    // button, the box that was left corrects its 25 to 10, and the clicked box steps from 10 to
    // 11.
    clickWidget(arrows->upButton());
    EXPECT_TRUE(arrows->editor()->hasFocus());
    EXPECT_EQ(typed->text(), QStringLiteral("10"));
    EXPECT_EQ(arrows->text(), QStringLiteral("11"));
}

TEST_F(NumberBoxTest, TypingFilterBeepsAtEveryDroppedKey)
{
    struct Case {
        bool editorEnabled;
        QString before;
        QString typed;  // one key per character
        int key;        // then this key, if any
        QString after;
        int beeps;
    };
    // A dropped key does not stop those after it: "1.5" gives "15" with one beep, "x1f" gives "1"
    // with two. Being a digit in Unicode is not enough, as the Arabic-Indic five shows, and "$"
    // cannot be typed although a text with it can be read. With arrows only, Backspace and Return
    // beep, but Delete is ignored in silence.
    const Case cases[] = {
        {true, QString(), QStringLiteral("7+-"), 0, QStringLiteral("7+-"), 0},
        {true, QString(), QStringLiteral("1,5"), 0, QStringLiteral("1,5"), 0},  // the locale's separator
        {true, QString(), QStringLiteral("1.5"), 0, QStringLiteral("15"), 1},
        {true, QString(), QStringLiteral("x1f"), 0, QStringLiteral("1"), 2},
        {true, QString(), QStringLiteral(" a$č"), 0, QString(), 4},
        {true, QString(), QStringLiteral("\u0665"), 0, QString(), 1},  // Arabic-Indic five
        {true, QStringLiteral("12"), QString(), Qt::Key_Backspace, QStringLiteral("1"), 0},
        {true, QStringLiteral("12"), QString(), Qt::Key_Return, QStringLiteral("12"), 1},
        {true, QStringLiteral("12"), QString(), Qt::Key_Enter, QStringLiteral("12"), 1},
        {false, QStringLiteral("8"), QStringLiteral("7"), 0, QStringLiteral("8"), 1},
        {false, QStringLiteral("8"), QStringLiteral("+-,a "), 0, QStringLiteral("8"), 5},
        {false, QStringLiteral("8"), QString(), Qt::Key_Backspace, QStringLiteral("8"), 1},
        {false, QStringLiteral("8"), QString(), Qt::Key_Return, QStringLiteral("8"), 1},
        {false, QStringLiteral("8"), QString(), Qt::Key_Delete, QStringLiteral("8"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before) + (c.editorEnabled ? "" : " arrows only") + ", typed " +
                     ::testing::PrintToString(c.typed) +
                     (c.key ? ", then " + QKeySequence(c.key).toString().toStdString() : std::string()));
        NumberBox* b = box(1, 10, c.before, c.editorEnabled);
        focus(b->editor());
        // The caret must stand behind the text with nothing selected, so that Backspace turns "12"
        // into "1" and does not clear it.
        b->editor()->end(false);
        // Cleared after the focus has moved, so that the beeps compared below come from the keys
        // alone.
        prompter.beeps = 0;
        typeText(b->editor(), c.typed);
        if (c.key)
            pressKey(b->editor(), c.key);
        EXPECT_EQ(b->text(), c.after);
        EXPECT_EQ(prompter.beeps, c.beeps);
    }
}

TEST_F(NumberBoxTest, ComposedCharactersPassTheSameFilter)
{
    NumberBox* b = box(1, 10, QString());
    focus(b->editor());
    // A commit is taken or refused as a whole, with one beep for a refusal: "5" goes in, "é" and
    // "5é" do not. If the 5 of the last one were let through, the text would be "55".
    for (const QString& commit : {QStringLiteral("5"), QStringLiteral("é"), QStringLiteral("5é")}) {
        QInputMethodEvent e(QString(), {});
        e.setCommitString(commit);
        QApplication::sendEvent(b->editor(), &e);
    }
    EXPECT_EQ(b->text(), QStringLiteral("5"));
    EXPECT_EQ(prompter.beeps, 2);
}

TEST_F(NumberBoxTest, TheDecimalSeparatorIsTheLocalesAndNeverConverts)
{
    struct Case {
        QLocale locale;
        QString separator;
        QString foreign;
    };
    const Case cases[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral(","), QStringLiteral(".")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("."), QStringLiteral(",")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the box is built, so that the new default holds for its construction and for
        // the typing alike.
        QLocale::setDefault(c.locale);
        NumberBox* b = box(1, 10, QString());
        focus(b->editor());
        prompter.beeps = 0;
        // With the Slovak locale the keys are "2,5.": the comma is taken, the full stop is dropped
        // with a beep. With the American one the two change places.
        typeText(b->editor(), QStringLiteral("2") + c.separator + QStringLiteral("5") + c.foreign);
        EXPECT_EQ(b->text(), QStringLiteral("2") + c.separator + QStringLiteral("5"));
        EXPECT_EQ(prompter.beeps, 1);
        // The separator may be typed but makes no number: the value is the lower limit 1, neither
        // 2 nor 25.
        EXPECT_EQ(b->value(), 1);
    }
}

TEST_F(NumberBoxTest, PasteInsertsAsIsWhereTypingIsAllowedAndNowhereElse)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Letters and a space, which the typing filter would drop, so that a paste which went through
    // the filter would leave just "12".
    clipboard->setText(QStringLiteral("ab 12"));
    auto paste = [](NumberBox* b) { pressKey(b->editor(), Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); };
    auto pasteByInsert = [](NumberBox* b) { pressKey(b->editor(), Qt::Key_Insert, {}, Qt::ShiftModifier); };
    auto cut = [](NumberBox* b) {
        // Without a selection there would be nothing to cut and the check would pass for the wrong
        // reason.
        b->editor()->selectAll();
        pressKey(b->editor(), Qt::Key_X, QStringLiteral("x"), Qt::ControlModifier);
    };

    NumberBox* typing = box(1, 10, QString());
    focus(typing->editor());
    paste(typing);
    EXPECT_EQ(typing->text(), QStringLiteral("ab 12"));
    EXPECT_EQ(typing->value(), 1);

    // Each lambda has a type of its own, and a braced list needs one type, hence the std::function
    // around all three.
    for (const auto& action : {std::function<void(NumberBox*)>(paste), std::function<void(NumberBox*)>(pasteByInsert),
                               std::function<void(NumberBox*)>(cut)}) {
        NumberBox* arrows = box(1, 10, QStringLiteral("8"), false);
        focus(arrows->editor());
        action(arrows);
        EXPECT_EQ(arrows->text(), QStringLiteral("8"));
        // This is for the cut: it must not even copy the "8" out, as that would replace what the
        // user had on the clipboard.
        EXPECT_EQ(clipboard->text(), QStringLiteral("ab 12"));
        EXPECT_EQ(changes, 0);
    }
    // Unlike a dropped key, a refused paste or cut makes no sound; the count runs over the whole
    // test, the accepted paste included.
    EXPECT_EQ(prompter.beeps, 0);
}

TEST_F(NumberBoxTest, ChangedFollowsEveryTypedChange)
{
    NumberBox* b = box(1, 10, QString());
    focus(b->editor());
    typeText(b->editor(), QStringLiteral("12"));
    pressKey(b->editor(), Qt::Key_Backspace);
    // Typing "1" and "2" makes two changes and Backspace the third; the count runs on from there,
    // so the dropped letter must leave it at 3.
    EXPECT_EQ(changes, 3);
    typeText(b->editor(), QStringLiteral("a"));
    EXPECT_EQ(changes, 3) << "a dropped key changes nothing";
}

}  // namespace
