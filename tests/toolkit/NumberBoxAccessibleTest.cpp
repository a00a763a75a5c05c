// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "NumberBoxWindow.h"
#include "SimulatedInput.h"
#include "support/AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QtCore/qtestsupport_core.h>
#include <QtWidgets/qtestsupport_widgets.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Checks a number box as assistive technology meets it through Qt's accessibility interfaces: its
// place in the tree, name, labels, value, text, state, actions and events. The tests build boxes
// in the fixture's window, fetch the interface of a box's editor with spin(), act through that
// interface or through simulated input, and compare the outcome with the box's text, the fixture's
// change count and the prompter's beeps. Tests about events need a live AccessibleEvents recorder,
// created after the set-up whose events must not count. The last test destroys the window itself
// and opens another.
QAccessibleInterface* iface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader is handed for a number box: its editor's interface.
QAccessibleInterface* spin(NumberBox* box)
{
    return iface(box->editor());
}

class NumberBoxAccessibleTest : public NumberBoxWindow {
protected:
    // Empty until a test makes a recorder, so that the test chooses the moment from which events
    // count. It is a member rather than a local because the case "corrected on leaving" has to
    // clear it in the middle of its action.
    std::unique_ptr<AccessibleEvents> events;
};

TEST_F(NumberBoxAccessibleTest, TheBoxIsOneSpinButtonInItsParentsPlace)
{
    NumberBox* b = box(5, 20, QStringLiteral("10"), false);
    b->setAccessibleName(QStringLiteral("Rozmer bludiska"));
    QAccessibleInterface* parent = iface(window.get());
    QAccessibleInterface* s = spin(b);

    ASSERT_TRUE(s && s->isValid());
    EXPECT_EQ(s->role(), QAccessible::SpinBox);
    EXPECT_EQ(s->text(QAccessible::Name), QStringLiteral("Rozmer bludiska"));
    EXPECT_EQ(s->parent(), parent) << "the box is left out: the editor's parent is the box's";
    // indexOfChild() and child() must be each other's inverse: a reader walks down by index and
    // finds its way back by interface, so a mismatch would lose its place in the window.
    const int index = parent->indexOfChild(s);
    ASSERT_GE(index, 0);
    EXPECT_EQ(parent->child(index), s);
    for (int i = 0; i < parent->childCount(); ++i)
        EXPECT_NE(parent->child(i)->object(), b) << "the box itself is listed at " << i;
    // queryAccessibleInterface() must still give an object for the box, since isValid() is called
    // on it; it is the invalid state that keeps the box out of the tree.
    EXPECT_FALSE(iface(b)->isValid()) << "the box has no face of its own on the bus";
    // Hit testing works in screen coordinates, which rect() already gives. A point in the middle
    // of the spin button has to lead from the window straight to it, with no stop at the box
    // between them.
    EXPECT_EQ(parent->childAt(s->rect().center().x(), s->rect().center().y()), s);

    // The arrows, named, are the spin button's children.
    ASSERT_EQ(s->childCount(), 2);
    // The order matters: child 0 is the up arrow and child 1 the down arrow, and names and buttons
    // are matched by that index.
    const QString names[] = {QStringLiteral("Zvýšiť"), QStringLiteral("Znížiť")};
    const QToolButton* arrows[] = {b->upButton(), b->downButton()};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* arrow = s->child(i);
        EXPECT_EQ(arrow->object(), arrows[i]);
        EXPECT_EQ(arrow->role(), QAccessible::Button);
        EXPECT_EQ(arrow->text(QAccessible::Name), names[i]);
        EXPECT_EQ(arrow->parent(), s);
        // The focus belongs to the spin button as a whole, so its arrows must not be offered as
        // places of their own where the focus can stand.
        EXPECT_FALSE(arrow->state().focusable);
    }
}

TEST_F(NumberBoxAccessibleTest, AContainerAskedBeforeItHeldABoxListsItsEditor)
{
    auto* panel = new QWidget(window.get());
    panel->show();
    // Asking now makes Qt build and keep an interface for the panel while it is still empty. The
    // box comes afterwards, so the child list has to be worked out afresh and not remembered from
    // this first question.
    QAccessibleInterface* before = iface(panel);
    ASSERT_TRUE(before);
    const int childrenBefore = before->childCount();
    auto* b = new NumberBox(1, 10, 1, NumberBox::Editor::Enabled, panel);
    QAccessibleInterface* after = iface(panel);
    ASSERT_EQ(after->childCount(), childrenBefore + 1);
    // The old count is the index of the newcomer: a panel that had 0 children now has 1, and the
    // editor stands at index 0. The parent link is then checked from the other end, since the two
    // are separate answers.
    EXPECT_EQ(after->child(childrenBefore), spin(b));
    EXPECT_EQ(spin(b)->parent(), after);
}

TEST_F(NumberBoxAccessibleTest, NameFromTheBoxElseFromItsLabelBuddy)
{
    enum class Buddy { None, Box, Editor };
    struct Case {
        const char* row;
        QString accessibleName;
        Buddy buddy;
        QString name;
    };
    // The first row has both a name and a buddy label, which shows that the box's own name wins.
    // The next two show that a label counts whether its buddy is the editor or the box around it,
    // and the last that nothing is made up when there is neither.
    const Case cases[] = {
        {"own name", QStringLiteral("Začiatok – Riadok"), Buddy::Editor, QStringLiteral("Začiatok – Riadok")},
        {"buddy of the editor", QString(), Buddy::Editor, QStringLiteral("Riadok")},
        {"buddy of the box", QString(), Buddy::Box, QStringLiteral("Riadok")},
        {"no name", QString(), Buddy::None, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        NumberBox* b = box(1, 10, QStringLiteral("1"));
        b->setAccessibleName(c.accessibleName);
        // The ampersand marks the label's shortcut letter and is no part of the name: "&Riadok"
        // has to be read out as "Riadok".
        auto* label = new QLabel(QStringLiteral("&Riadok"), window.get());
        if (c.buddy != Buddy::None)
            label->setBuddy(c.buddy == Buddy::Box ? static_cast<QWidget*>(b) : b->editor());
        EXPECT_EQ(spin(b)->text(QAccessible::Name), c.name);
        // All rows share one window, so label and box both go before the next row starts; a label
        // left behind would still be among the window's children when the next name is looked up.
        delete label;
        delete b;
    }
}

TEST_F(NumberBoxAccessibleTest, LabelledByItsBuddyThenTheLabelsItShares)
{
    NumberBox* b = box(1, 10, QStringLiteral("1"));
    auto* row = new QLabel(QStringLiteral("Riadok"), window.get());
    auto* shared = new QLabel(QStringLiteral("Začiatok prehľadávania"), window.get());
    auto* gone = new QLabel(QStringLiteral("x"), window.get());
    row->setBuddy(b->editor());
    b->addLabel(shared);
    b->addLabel(gone);
    // Added a second time on purpose: a label given twice must be listed once.
    b->addLabel(shared);
    // The box was told of this label and must cope with its deletion, as labels may go before the
    // box does. A pointer kept past this line would be followed in relations() below.
    delete gone;

    QList<QAccessibleInterface*> labels;
    for (const auto& [target, relation] : spin(b)->relations(QAccessible::Label)) {
        EXPECT_EQ(relation, QAccessible::Label);
        labels.append(target);
    }
    // Order counts in this comparison: the buddy comes first, then the added label, without the
    // repeat and without the deleted one. The extra parentheses keep the macro from splitting the
    // braced list at its comma.
    EXPECT_EQ(labels, (QList<QAccessibleInterface*>{iface(row), iface(shared)}));
    // And the buddy names the spin button from its side.
    bool labelFor = false;
    // The label's side is asked with the opposite relation and may list other targets, so it is
    // enough that the spin button is among them.
    for (const auto& [target, relation] : iface(row)->relations(QAccessible::Labelled))
        labelFor = labelFor || target == spin(b);
    EXPECT_TRUE(labelFor);
}

TEST_F(NumberBoxAccessibleTest, ValueIsWhatTheBoxReadsAndTextIsItsText)
{
    struct Case {
        std::int32_t min, max;
        QString text;
        int value;
    };
    // Text that is no whole number reads as the lower limit: with limits 5 to 20, "1,5" and "-"
    // both give 5, and with 1 to 10 the empty text gives 1.
    const Case cases[] = {
        {1, 10, QStringLiteral("7"), 7},
        {1, 10, QStringLiteral("25"), 25},  // not held to the limits, as the box reads it
        {1, 10, QStringLiteral("+3"), 3},
        {1, 10, QString(), 1},
        {5, 20, QStringLiteral("1,5"), 5},
        {5, 20, QStringLiteral("-"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(limitsAndText(c.min, c.max, c.text));
        NumberBox* b = box(c.min, c.max, c.text);
        QAccessibleValueInterface* v = spin(b)->valueInterface();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->currentValue().toInt(), c.value);
        EXPECT_EQ(v->minimumValue().toInt(), c.min);
        EXPECT_EQ(v->maximumValue().toInt(), c.max);
        EXPECT_EQ(v->minimumStepSize().toInt(), 1);
        // The value as text is made from the number, not copied from the editor: "+3" is told as
        // "3" and an empty box as "1". The text interface below has to give the raw "+3" and the
        // empty text instead.
        EXPECT_EQ(spin(b)->text(QAccessible::Value), QString::number(c.value));
        QAccessibleTextInterface* t = spin(b)->textInterface();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text(0, t->characterCount()), c.text);
    }
}

// A screen reader asks for the line, the sentence, the word and the character
// at the caret, which after typing stands at the end of the text: every answer
// comes back (Qt's default lookup spins for ever on a word or sentence there).
TEST_F(NumberBoxAccessibleTest, TextByBoundaryAtEveryOffsetTheEndIncluded)
{
    // "12 3" has a space, so a word there is less than the line; the empty text has offset 0
    // alone, which is its start and its end at once.
    for (const QString& text : {QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("12 3"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        NumberBox* b = box(1, 20, text);
        QAccessibleTextInterface* t = spin(b)->textInterface();
        ASSERT_TRUE(t);
        const int size = static_cast<int>(text.size());
        for (int offset = 0; offset <= size; ++offset) {
            SCOPED_TRACE(offset);
            // A starting value that no right answer contains, so that a call that leaves the
            // offsets unwritten fails the comparisons with 0 and the size.
            int start = -2;
            int end = -2;
            for (auto whole : {QAccessible::LineBoundary, QAccessible::SentenceBoundary}) {
                EXPECT_EQ(t->textAtOffset(offset, whole, &start, &end), text);
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, size);
            }
            const QString word = t->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
            // In a text that is not empty a word is found even at the end offset, where no
            // character follows. The offsets must cut the same word out of the text, with the end
            // not included, as a reader may use them to move its highlight.
            if (size > 0) {
                EXPECT_FALSE(word.isEmpty());
                EXPECT_EQ(word, text.mid(start, end - start));
            }
            // Unlike a word, a character at the end offset is empty: "10" gives "1" at 0, "0" at 1
            // and nothing at 2.
            const QString character = t->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
            EXPECT_EQ(character, offset < size ? text.mid(offset, 1) : QString());
            // Past offset 0 the word before is not compared; there the call just has to return.
            const QString before = t->textBeforeOffset(offset, QAccessible::WordBoundary, &start, &end);
            if (offset == 0) {
                EXPECT_TRUE(before.isEmpty());
            }
            EXPECT_TRUE(t->textAfterOffset(offset, QAccessible::SentenceBoundary, &start, &end).isEmpty())
                << "one line is one sentence: nothing comes after it";
        }
    }
}

TEST_F(NumberBoxAccessibleTest, OnlyATypingBoxIsEditable)
{
    for (bool editorEnabled : {true, false}) {
        SCOPED_TRACE(editorEnabled ? "typing" : "arrows only");
        NumberBox* b = box(1, 10, QStringLiteral("5"), editorEnabled);
        const QAccessible::State s = spin(b)->state();
        EXPECT_EQ(s.editable, editorEnabled);
        EXPECT_FALSE(s.readOnly) << "its value still changes";
        EXPECT_TRUE(s.focusable);
        // The text can be changed through a separate interface, which an arrows-only box must not
        // hand out at all; clearing the editable flag alone would leave that way in open to a
        // client.
        EXPECT_EQ(spin(b)->editableTextInterface() != nullptr, editorEnabled);
    }
}

// What an assistive technology sets goes through the typing rules.
TEST_F(NumberBoxAccessibleTest, WhatIsSetOverTheBusFollowsTheTypingRules)
{
    enum class Set { Value, Insert, Delete, Replace };
    struct Case {
        const char* row;
        bool editorEnabled;
        QString before;
        Set set;
        QVariant value;  // the value, or for text the text
        // Offsets into the text, the end not included: deleting 0 to 2 from "123" leaves "3". An
        // insertion uses the start alone, and setting a value uses neither.
        int start, end;
        QString after;
        int beeps;
    };
    // A value is rounded and brought into the limits 1 to 10: 2.6 gives 3, 25 gives 10. Text is
    // not held to the limits, so inserting "1" before "5" leaves 15. Text with a bad character is
    // refused whole: "1a" adds nothing, not even the 1, and beeps once. A value that is no number
    // is dropped without a beep, while an arrows-only box beeps at a value it refuses.
    const Case cases[] = {
        {"value", true, QStringLiteral("5"), Set::Value, 7, 0, 0, QStringLiteral("7"), 0},
        {"value above the limit", true, QStringLiteral("5"), Set::Value, 25, 0, 0, QStringLiteral("10"), 0},
        {"value below the limit", true, QStringLiteral("5"), Set::Value, -3, 0, 0, QStringLiteral("1"), 0},
        {"value not whole", true, QStringLiteral("5"), Set::Value, 2.6, 0, 0, QStringLiteral("3"), 0},
        {"value that is no number", true, QStringLiteral("5"), Set::Value, QStringLiteral("abc"), 0, 0,
         QStringLiteral("5"), 0},
        {"value, arrows only", false, QStringLiteral("5"), Set::Value, 7, 0, 0, QStringLiteral("5"), 1},
        {"digits inserted", true, QStringLiteral("5"), Set::Insert, QStringLiteral("1"), 0, 0, QStringLiteral("15"), 0},
        {"sign and separator", true, QStringLiteral("5"), Set::Insert, QStringLiteral("+,"), 1, 1,
         QStringLiteral("5+,"), 0},
        {"a letter", true, QStringLiteral("5"), Set::Insert, QStringLiteral("1a"), 1, 1, QStringLiteral("5"), 1},
        {"deleted", true, QStringLiteral("123"), Set::Delete, {}, 0, 2, QStringLiteral("3"), 0},
        {"replaced", true, QStringLiteral("123"), Set::Replace, QStringLiteral("9"), 1, 3, QStringLiteral("19"), 0},
        {"replaced past the end", true, QStringLiteral("12"), Set::Replace, QStringLiteral("4"), 1, 99,
         QStringLiteral("14"), 0},
        {"replaced with a letter", true, QStringLiteral("123"), Set::Replace, QStringLiteral("x"), 0, 3,
         QStringLiteral("123"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        NumberBox* b = box(1, 10, c.before, c.editorEnabled);
        prompter.beeps = 0;
        QAccessibleInterface* s = spin(b);
        switch (c.set) {
        case Set::Value:
            s->valueInterface()->setCurrentValue(c.value);
            break;
        case Set::Insert:
            s->editableTextInterface()->insertText(c.start, c.value.toString());
            break;
        case Set::Delete:
            s->editableTextInterface()->deleteText(c.start, c.end);
            break;
        case Set::Replace:
            s->editableTextInterface()->replaceText(c.start, c.end, c.value.toString());
            break;
        }
        EXPECT_EQ(b->text(), c.after);
        EXPECT_EQ(prompter.beeps, c.beeps);
        // One operation is one change, also for a replacement, which takes text out and puts text
        // in. The count is not cleared in this loop, so the check depends on box() starting it
        // anew for each case.
        EXPECT_EQ(changes, c.after == c.before ? 0 : 1);
    }
}

TEST_F(NumberBoxAccessibleTest, IncreaseAndDecreaseStepAsTheArrows)
{
    struct Case {
        bool editorEnabled;
        QString before;
        bool increase;
        QString after;
    };
    // A step starts from the value read and ends within the limits: 25 decreased would be 24 and
    // becomes 10. At a limit the text stays as it is, and that too happens without a beep.
    const Case cases[] = {
        {true, QStringLiteral("5"), true, QStringLiteral("6")},
        {true, QStringLiteral("5"), false, QStringLiteral("4")},
        {true, QStringLiteral("10"), true, QStringLiteral("10")},
        {true, QString(), true, QStringLiteral("2")},  // empty reads as 1
        {true, QStringLiteral("25"), false, QStringLiteral("10")},
        {false, QStringLiteral("8"), true, QStringLiteral("9")},  // arrow-only boxes step too
        {false, QStringLiteral("1"), false, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.before) + (c.editorEnabled ? "" : " arrows only") +
                     (c.increase ? ", increased" : ", decreased"));
        NumberBox* b = box(1, 10, c.before, c.editorEnabled);
        QAccessibleActionInterface* a = spin(b)->actionInterface();
        ASSERT_TRUE(a);
        const QString action =
            c.increase ? QAccessibleActionInterface::increaseAction() : QAccessibleActionInterface::decreaseAction();
        EXPECT_TRUE(a->actionNames().contains(action));
        // The keys named here are the ones that do the same step in the editor, so a reader can
        // tell its user what to press.
        EXPECT_EQ(a->keyBindingsForAction(action),
                  QStringList{c.increase ? QStringLiteral("Up") : QStringLiteral("Down")});
        a->doAction(action);
        EXPECT_EQ(b->text(), c.after);
        EXPECT_EQ(prompter.beeps, 0);
    }
}

TEST_F(NumberBoxAccessibleTest, CharactersAreWhereTheEditorDrawsThem)
{
    NumberBox* b = box(1, 100, QStringLiteral("1234"));
    QAccessibleTextInterface* t = spin(b)->textInterface();
    // characterRect() answers in screen coordinates, so the editor's rectangle is moved there
    // before the two are compared.
    const QRect edit(b->editor()->mapToGlobal(QPoint(0, 0)), b->editor()->size());
    int right = INT_MIN;
    for (int i = 0; i < t->characterCount(); ++i) {
        SCOPED_TRACE(i);
        const QRect r = t->characterRect(i);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_TRUE(edit.contains(r)) << "outside the editor";
        EXPECT_GE(r.left(), right) << "left of the character before it";
        right = r.right();
        // The way back: the middle of a character's rectangle must lead to the same offset.
        // Without this the rectangles could be in order and inside the editor and still belong to
        // the wrong characters.
        EXPECT_EQ(t->offsetAtPoint(r.center()), i);
    }
    // "1234" has offsets 0 to 3, so 4 is the first that has no character and therefore no area.
    EXPECT_TRUE(t->characterRect(4).isEmpty());
    EXPECT_EQ(t->offsetAtPoint(edit.topLeft() - QPoint(5, 5)), -1);

    // The first argument is the index of the selection, the others its start and its end, which is
    // not included: 1 to 3 in "1234" selects "23". The editor is asked as well, to show that the
    // real selection moved.
    t->setSelection(0, 1, 3);
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_EQ(b->editor()->selectedText(), QStringLiteral("23"));
    t->removeSelection(0);
    EXPECT_EQ(t->selectionCount(), 0);
    t->setCursorPosition(2);
    EXPECT_EQ(t->cursorPosition(), 2);
}

// The events that tell a screen reader of a change; Qt sends them only while
// accessibility is on.
TEST_F(NumberBoxAccessibleTest, EveryValueOrLimitChangeIsAnnouncedAndALimitFiresNoChange)
{
    ASSERT_TRUE(AccessibleEvents::available());
    struct Case {
        const char* row;
        std::function<void(NumberBox*)> act;
        int value;          // the value the event carries
        bool changedFires;  // the box's own changed()
    };
    // Typing is announced as it stands, over the limit or not: "3" after "5" carries 53. Leaving
    // the editor is what corrects, so 25 is announced as 10 there. A new limit is announced with
    // the value unchanged at 5, because the range a reader may tell has changed.
    const Case cases[] = {
        {"upper limit", [](NumberBox* b) { b->setMaxValue(7); }, 5, false},
        {"lower limit", [](NumberBox* b) { b->setMinValue(2); }, 5, false},
        {"typed", [](NumberBox* b) { typeText(b->editor(), QStringLiteral("3")); }, 53, true},
        {"up arrow", [](NumberBox* b) { clickWidget(b->upButton()); }, 6, true},
        {"down key", [](NumberBox* b) { pressKey(b->editor(), Qt::Key_Down); }, 4, true},
        {"set", [](NumberBox* b) { b->setValue(9); }, 9, true},
        {"corrected on leaving",
         [this](NumberBox* b) {
             b->setText(QStringLiteral("25"));
             // Writing 25 is a change with an event of its own; it is cleared so that the single
             // event counted below is the one from the correction.
             events->clear();
             other->setFocus();
         },
         10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        NumberBox* b = box(1, 10, QStringLiteral("5"));
        b->editor()->setFocus();
        // The caret goes to the end with nothing selected, which makes the typed "3" give 53
        // rather than 35 or 3.
        b->editor()->end(false);
        // Made after the box is built and has the focus, so that events from the set-up are not
        // counted among those of the action.
        events = std::make_unique<AccessibleEvents>();
        const int changesBefore = changes;
        c.act(b);
        const QList<AccessibleEvents::Event> told = events->of(QAccessible::ValueChanged, b->editor());
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].value.toInt(), c.value);
        EXPECT_EQ(told[0].iface, spin(b));
        // Compared as more or not more, since an action may change the text twice: "corrected on
        // leaving" first writes 25 and then gets 10.
        EXPECT_EQ(changes > changesBefore, c.changedFires);
        events.reset();
    }
    // A limit written unchanged tells nothing.
    NumberBox* b = box(1, 10, QStringLiteral("5"));
    events = std::make_unique<AccessibleEvents>();
    b->setMaxValue(10);
    b->setMinValue(1);
    EXPECT_TRUE(events->of(QAccessible::ValueChanged).isEmpty());
    events.reset();
}

TEST_F(NumberBoxAccessibleTest, TheFocusEventComesFromTheSpinButton)
{
    ASSERT_TRUE(AccessibleEvents::available());
    for (bool editorEnabled : {true, false}) {
        SCOPED_TRACE(editorEnabled ? "typing" : "arrows only");
        NumberBox* b = box(1, 10, QStringLiteral("5"), editorEnabled);
        b->setAccessibleName(QStringLiteral("Rozmer bludiska"));
        // The focus must start elsewhere, or the click would not move it and no focus event would
        // come.
        other->setFocus();
        AccessibleEvents recorder;
        // With arrows only the click lands on a button, yet the focus has to end in the editor.
        // The step it also causes does not matter here.
        clickWidget(editorEnabled ? static_cast<QWidget*>(b->editor()) : b->upButton());
        const QList<AccessibleEvents::Event> focus = recorder.of(QAccessible::Focus);
        ASSERT_FALSE(focus.isEmpty());
        // The last event is where the focus came to rest; others may have passed on the way there.
        QAccessibleInterface* focused = focus.last().iface;
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused, spin(b));
        EXPECT_EQ(focused->role(), QAccessible::SpinBox);
        EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Rozmer bludiska"));
        EXPECT_TRUE(focused->state().focused);
        EXPECT_EQ(iface(window.get())->focusChild(), spin(b));
    }
}

// A child that asks for its parent's interface as it goes, as Qt's bridge may
// while a window deletes its children.
class AsksForItsParent : public QWidget {
public:
    AsksForItsParent(QWidget* parent, QAccessibleInterface** answer) : QWidget(parent), answer_(answer) {}
    // A derived destructor runs before QWidget's own, so the parent link still stands and leads to
    // the window that is at this moment deleting its children.
    ~AsksForItsParent() override { *answer_ = QAccessible::queryAccessibleInterface(parentWidget()); }

private:
    // Points to a variable of the test, which has to outlive this widget because the destructor
    // writes through it.
    QAccessibleInterface** answer_;
};

TEST_F(NumberBoxAccessibleTest, AWindowThatIsGoingGetsNoInterfaceThatWouldOutliveIt)
{
    ASSERT_TRUE(AccessibleEvents::available());
    AccessibleEvents recorder;
    // Starts as a real interface, so a null found later can only have been written by the
    // destructor and does not pass merely because nobody asked.
    QAccessibleInterface* answer = iface(other);
    new AsksForItsParent(window.get(), &answer);
    NumberBox* b = box(1, 10, QStringLiteral("5"));  // deleted after the child that asks
    b->editor()->setFocus();
    ASSERT_TRUE(spin(b)->state().focused);
    window.reset();
    EXPECT_EQ(answer, nullptr) << "an interface was made for a window whose children were being deleted";

    // A second window shows that nothing of the first is left behind: an interface kept from it
    // would turn up here as an invalid one or one with another object.
    ASSERT_NO_FATAL_FAILURE(openWindow());
    NumberBox* next = box(1, 10, QStringLiteral("1"));
    QAccessibleInterface* parent = iface(window.get());
    ASSERT_TRUE(parent->isValid());
    EXPECT_EQ(parent->object(), window.get());
    EXPECT_EQ(parent->indexOfChild(spin(next)), 1) << "after the plain edit";
}

}  // namespace
