// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/LineEditAccessible.h"

#include "toolkit/OneLineText.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

// Answers a screen reader's calls from the QLineEdit itself each time, keeping no copy of its text
// or caret here. Text reads go through shown(), so that slices, counts and the value agree on what
// is visible; character geometry is measured on the display text, and edits start from the real
// text. deleteText() and insertText() are forms of replaceText(), which holds the read-only check
// and the clamping for all three.
LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const
{
    // The constructor accepts only a QLineEdit, so the unchecked cast holds.
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::shown() const
{
    // In Password mode "abc" becomes three mask characters, so offsets still match the cursor; in
    // NoEcho mode the result is empty and characterCount() is 0.
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shown();
    QString s = QAccessibleWidget::text(t);
    // The placeholder is a last resort: an accessible name or a buddy label's text, which the base
    // class looks up, wins over it.
    if (t == QAccessible::Name && s.isEmpty())
        s = edit()->placeholderText();
    return s;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // QLineEdit::setText() changes a read-only edit too, as that flag stops only the user's own
    // editing, so the check has to be made here.
    if (!edit()->isReadOnly())
        edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (edit()->isReadOnly())
        s.readOnly = true;
    else
        s.editable = true;
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The text interfaces are separate base classes at their own addresses inside the object. The
    // result is a void pointer, so each must be cast to its exact base first; a plain `this` would
    // point at the wrong part.
    switch (t) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    lineEditSelection(*edit(), selectionIndex, startOffset, endOffset);
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has a single selection, so adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit wants a length, not an end: offsets 2 and 5 become start 2, length 3. An end
    // before the start gives a negative length, which Qt allows.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    return oneLineSlice(shown(), startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return oneLineTextAt(shown(), offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return oneLineTextBefore(shown(), offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    return oneLineTextAfter(shown(), offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

// Measured from the cursor, whose rectangle the edit gives with its margins
// and its scrolling already applied; the text runs left to right in one line.
QRect LineEditAccessible::characterBox(int offset) const
{
    const QString all = edit()->displayText();
    // The offset just past the last character is a valid caret place but has no character, hence
    // no box.
    if (offset < 0 || offset >= all.size())
        return {};
    const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const int cursorAt = std::clamp(edit()->cursorPosition(), 0, static_cast<int>(all.size()));
    // The cursor's x less the width of the text before it is where the text begins. With
    // characters 10 wide, the cursor at offset 2 and x 50, offset 0 lies at 50 + 0 - 20 = 30.
    const int left = cursor.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                     metrics.horizontalAdvance(all.left(cursorAt));
    return {left, cursor.top(), metrics.horizontalAdvance(all.at(offset)), cursor.height()};
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QRect local = characterBox(offset);
    // An empty box is returned as a null rectangle; translating it would give it a screen position
    // though there is nothing there.
    return local.isEmpty() ? QRect() : local.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    // Tries the boxes from the left and takes the first hit; a point in the margins or past the
    // text gives -1.
    for (int i = 0; i < characterCount(); ++i)
        if (characterBox(i).contains(local))
            return i;
    return -1;
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The edit scrolls to show its cursor: the end first, then the start.
    edit()->setCursorPosition(endIndex);
    // The caret stays at startIndex afterwards, so the start of the range is what remains in view
    // if both ends do not fit.
    edit()->setCursorPosition(startIndex);
}

// The whole text is one run with the edit's own look: no attributes.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    // An empty range at offset removes nothing, so the replacement only inserts.
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (edit()->isReadOnly())
        return;
    // The real text, not shown(): in a password edit the mask characters would otherwise be
    // written back as the password.
    const QString all = edit()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // The start is clamped first because it is the lower bound here, which turns a reversed range
    // into an insertion. For "50", offsets 5 and 9 both become 2, and the new text is appended.
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    // setText() moves the caret to the end, clears the undo history and emits textChanged() but
    // not textEdited().
    edit()->setText(QString(all).replace(startOffset, endOffset - startOffset, text));
}
