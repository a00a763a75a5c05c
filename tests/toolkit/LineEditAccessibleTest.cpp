// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "support/QtPrinting.h"
#include "toolkit/AccessibleFactory.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown, active window with the edit under test after another one, so
// that Tab enters it as on a desktop.
class LineEditAccessibleTest : public testing::Test {
protected:
    // The factory goes in before the edit is first queried, because Qt keeps the interface it
    // creates for an object and hands the same one out on later queries.
    void SetUp() override
    {
        ensureAccessibleFactory();
        window = std::make_unique<QWidget>();
        window->resize(200, 60);
        // Tab follows creation order among siblings, so this edit must be created before the one
        // under test for Tab to lead from here to there.
        before = new QLineEdit(window.get());
        before->setGeometry(10, 10, 50, 22);
        edit = new QLineEdit(window.get());
        edit->setGeometry(70, 10, 39, 21);
        edit->setAccessibleName(QStringLiteral("Počet stien v bludisku"));
        window->show();
        QApplication::setActiveWindow(window.get());
        // Keyboard focus is only given inside an active window; without this wait the hasFocus()
        // check in tabIn() could fail by timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Looks the interface up on each call and gives nullptr if the edit has none or it offers no
    // text. Qt owns the result, so callers must not delete it.
    QAccessibleTextInterface* text() const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
        return iface ? iface->textInterface() : nullptr;
    }

    // Focus is first put on the other edit, so Tab is a real focus change even when the edit under
    // test already holds the focus from an earlier round. A failed assertion here leaves only this
    // helper, not the calling test.
    void tabIn()
    {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(edit->hasFocus());
    }

    // The window is the parent of both edits and deletes them with itself; the two plain pointers
    // below are never deleted by hand.
    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(LineEditAccessibleTest, IsAnEditableTextNamedWithItsTextAsValue)
{
    edit->setText(QStringLiteral("50"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Počet stien v bludisku"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("50"));
    EXPECT_TRUE(iface->state().editable);
    EXPECT_TRUE(iface->state().focusable);
    ASSERT_NE(iface->editableTextInterface(), nullptr);
}

// A screen reader reads the line at the caret, which after Tab stands at the
// end, and splits it by the text's attribute runs: every offset up to the
// end gives the whole text, and one run covers it.
TEST_F(LineEditAccessibleTest, EveryOffsetLiesInTheWholeLineAndInOneRun)
{
    // The empty text still gets one round of the offset loop, at offset 0, where the expected
    // range is 0 to 0.
    const QString texts[] = {QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("12x"), QStringLiteral("12 345"),
                             QString()};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        edit->setText(t);
        QAccessibleTextInterface* iface = text();
        ASSERT_NE(iface, nullptr);
        ASSERT_EQ(iface->characterCount(), t.size());
        EXPECT_EQ(iface->text(0, iface->characterCount()), t);
        // The bound is inclusive so that the caret's place after the last character is tried too:
        // "50" is read at offsets 0, 1 and 2.
        for (int offset = 0; offset <= t.size(); ++offset) {
            SCOPED_TRACE(offset);
            for (const auto boundary : {QAccessible::LineBoundary, QAccessible::SentenceBoundary}) {
                // -2 is no expected result, so an offset the call leaves unwritten fails the
                // checks.
                int start = -2;
                int end = -2;
                EXPECT_EQ(iface->textAtOffset(offset, boundary, &start, &end), t);
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, t.size());
            }
            int start = -2;
            int end = -2;
            // Only the run's range matters here; the returned attribute string is dropped.
            iface->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, t.size());
        }
    }
}

// Qt's own line edit never returns from a word or sentence at the end; here
// the end's word is the last one and a character there is none.
TEST_F(LineEditAccessibleTest, WordsAndCharactersUpToTheEnd)
{
    // The space sits at offset 2, so "345" spans 3 to 6, the end being one past its last
    // character.
    edit->setText(QStringLiteral("12 345"));
    QAccessibleTextInterface* iface = text();
    ASSERT_NE(iface, nullptr);
    struct Case {
        int offset;
        QAccessible::TextBoundaryType boundary;
        QString at;
        int start;
        int end;
    };
    const Case cases[] = {
        {0, QAccessible::WordBoundary, QStringLiteral("12"), 0, 2},
        {1, QAccessible::WordBoundary, QStringLiteral("12"), 0, 2},
        {4, QAccessible::WordBoundary, QStringLiteral("345"), 3, 6},
        {6, QAccessible::WordBoundary, QStringLiteral("345"), 3, 6},
        {0, QAccessible::CharBoundary, QStringLiteral("1"), 0, 1},
        {5, QAccessible::CharBoundary, QStringLiteral("5"), 5, 6},
        {6, QAccessible::CharBoundary, QString(), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", boundary " << c.boundary);
        int start = -2;
        int end = -2;
        EXPECT_EQ(iface->textAtOffset(c.offset, c.boundary, &start, &end), c.at);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
    int start = -2;
    int end = -2;
    // Before the end at 6 lies character 5, "5"; after character 0 lies character 1, "2". A single
    // line has no neighbour, so both line queries below give an empty text.
    EXPECT_EQ(iface->textBeforeOffset(6, QAccessible::CharBoundary, &start, &end), QStringLiteral("5"));
    EXPECT_EQ(iface->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral("2"));
    EXPECT_EQ(iface->textBeforeOffset(6, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(iface->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QString());
}

// Tab selects the whole text, the caret at its end; a click's caret selects nothing.
TEST_F(LineEditAccessibleTest, TheSelectionIsTheEdits)
{
    for (const QString& t : {QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("12x")}) {
        SCOPED_TRACE(t.toStdString());
        edit->setText(t);
        tabIn();
        QAccessibleTextInterface* iface = text();
        ASSERT_NE(iface, nullptr);
        ASSERT_EQ(iface->selectionCount(), 1);
        int start = -2;
        int end = -2;
        iface->selection(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, t.size());
        EXPECT_EQ(iface->text(start, end), t);
        EXPECT_EQ(iface->cursorPosition(), t.size());
    }
    // The edit still holds "12x" from the last round, fully selected; placing the cursor drops
    // that selection.
    edit->setCursorPosition(1);
    QAccessibleTextInterface* iface = text();
    EXPECT_EQ(iface->selectionCount(), 0);
    // The end offset is exclusive: 1 to 3 takes the characters at 1 and 2, "2x".
    iface->setSelection(0, 1, 3);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2x"));
    iface->removeSelection(0);
    EXPECT_FALSE(edit->hasSelectedText());
}

// Each step works on the text the one before left: "50", "500", "100", "1".
TEST_F(LineEditAccessibleTest, EditingGoesThroughTheEdit)
{
    edit->setText(QStringLiteral("50"));
    QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(2, QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("500"));
    editable->replaceText(0, 1, QStringLiteral("1"));
    EXPECT_EQ(edit->text(), QStringLiteral("100"));
    // The end lies far past the text of three characters; the deletion must stop at the last one
    // and leave the "1".
    editable->deleteText(1, 99);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // The interface was fetched while the edit was still writable, so the read-only state has to
    // be looked up at the time of the change.
    edit->setReadOnly(true);
    editable->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("1")) << "a read-only edit took a change";
}

}  // namespace
