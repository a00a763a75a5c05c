// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/NumberBoxAccessible.h"

#include "toolkit/NumberBox.h"
#include "toolkit/OneLineText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Stands in for a number box by wrapping its inner line edit. Value, limits, name and steps are
// read from the box, which is the editor's parent widget, while caret, selection and geometry come
// from the editor. Changes go back the same two ways: steps, set values and text edits through the
// box's own methods, caret and selection straight to the editor. Text lookups by boundary are left
// to the one-line helpers. Nearly everything dereferences box() unchecked, so the interface may be
// used only while isValid() holds.
NumberBoxAccessible::NumberBoxAccessible(QLineEdit* editor) : QAccessibleWidget(editor, QAccessible::SpinBox) {}

// Looked up from the editor on each call and not stored: null once the editor is gone or its
// parent is not a NumberBox.
NumberBox* NumberBoxAccessible::box() const
{
    return widget() ? qobject_cast<NumberBox*>(widget()->parentWidget()) : nullptr;
}

QLineEdit* NumberBoxAccessible::editor() const
{
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

bool NumberBoxAccessible::isValid() const
{
    return QAccessibleWidget::isValid() && box();
}

// The box is left out of the tree: its parent is the editor's.
QAccessibleInterface* NumberBoxAccessible::parent() const
{
    QObject* parent = box()->parentWidget();
    // A box with no parent widget is a top-level one, so the application stands as its parent.
    return QAccessible::queryAccessibleInterface(parent ? parent : qApp);
}

QList<QWidget*> NumberBoxAccessible::labels() const
{
    // Only labels that share the box's parent are searched for a buddy; the order of the list
    // matters, since the name is taken from the first label that has one.
    QList<QWidget*> found;
    if (const QWidget* parent = box()->parentWidget())
        for (QObject* sibling : parent->children())
            if (auto* label = qobject_cast<QLabel*>(sibling);
                label && (label->buddy() == box() || label->buddy() == editor()))
                found.append(label);
    // A label can turn up in both sources; the check keeps it from being reported twice as a
    // relation.
    for (QWidget* label : box()->labels())
        if (!found.contains(label))
            found.append(label);
    return found;
}

QString NumberBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!box()->accessibleName().isEmpty())
            return box()->accessibleName();
        // Without a name of its own the box takes its label's text, less the mnemonic mark:
        // "&Size:" reads as "Size:". text() returns a copy, so the label on screen keeps its mark.
        // Labels without a buddy are passed over here, though relations() still reports them.
        for (QWidget* label : labels())
            if (auto* l = qobject_cast<QLabel*>(label); l && l->buddy())
                return l->text().remove(QLatin1Char('&'));
        return {};
    case QAccessible::Description:
        return box()->accessibleDescription();
    case QAccessible::Value:
        return QString::number(box()->value());
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State NumberBoxAccessible::state() const
{
    // An arrow-only box is not read-only: its value changes, only its text cannot be typed.
    QAccessible::State s = QAccessibleWidget::state();
    // Must agree with interface_cast(), which offers the editable text interface on the same
    // condition.
    s.editable = box()->editorEnabled();
    return s;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
NumberBoxAccessible::relations(QAccessible::Relation match) const
{
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
    if (match & QAccessible::Label)
        for (QWidget* label : labels())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                found.append({iface, QAccessible::Label});
    // The editor's own label relations would look among the box's children.
    const QAccessible::Relation rest = match & ~QAccessible::Relation(QAccessible::Label);
    // Labels were answered above, so the base is asked for the other relations alone. When only
    // Label was requested, nothing is left and the base is not called.
    if (rest)
        found += QAccessibleWidget::relations(rest);
    return found;
}

void* NumberBoxAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The result is a void pointer, so each case must first convert to the exact base class asked
    // for: with several bases their parts lie at different addresses, and a bare `this` would be
    // read as the wrong one.
    switch (t) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        // An arrow-only box offers no text to edit.
        return box()->editorEnabled() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QStringList NumberBoxAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled box offers no stepping; doAction() applies the same condition.
    if (widget()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names;
}

void NumberBoxAccessible::doAction(const QString& actionName)
{
    // Tested again here, since the caller may act on a list of names it fetched before the box was
    // disabled. This stops the base's actions too.
    if (!widget()->isEnabled())
        return;
    if (actionName == increaseAction())
        box()->stepUp();
    else if (actionName == decreaseAction())
        box()->stepDown();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList NumberBoxAccessible::keyBindingsForAction(const QString& actionName) const
{
    // toString() defaults to the portable format, so the keys are "Up" and "Down" in every
    // language.
    if (actionName == increaseAction())
        return {QKeySequence(Qt::Key_Up).toString()};
    if (actionName == decreaseAction())
        return {QKeySequence(Qt::Key_Down).toString()};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant NumberBoxAccessible::currentValue() const
{
    return box()->value();
}

void NumberBoxAccessible::setCurrentValue(const QVariant& value)
{
    // Anything that does not convert to a number, and NaN or infinity, leaves the box as it was.
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return;
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. The clamp is done in double, before
    // the cast, because casting a double outside the integer's range is undefined: 3e9 becomes
    // 2147483647. The box's own limits are not applied here.
    const double whole = std::clamp(std::round(v), double{INT32_MIN}, double{INT32_MAX});
    box()->enterValue(static_cast<std::int32_t>(whole));
}

QVariant NumberBoxAccessible::maximumValue() const
{
    return box()->maxValue();
}

QVariant NumberBoxAccessible::minimumValue() const
{
    return box()->minValue();
}

QVariant NumberBoxAccessible::minimumStepSize() const
{
    // setCurrentValue() rounds to whole numbers, so no finer step could be set.
    return 1;
}

void NumberBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    lineEditSelection(*editor(), selectionIndex, startOffset, endOffset);
}

int NumberBoxAccessible::selectionCount() const
{
    return editor()->hasSelectedText() ? 1 : 0;
}

void NumberBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds a single selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void NumberBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        editor()->deselect();
}

void NumberBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The interface gives an end offset where QLineEdit wants a length: 2 to 5 becomes start 2,
    // length 3.
    if (selectionIndex == 0)
        editor()->setSelection(startOffset, endOffset - startOffset);
}

int NumberBoxAccessible::cursorPosition() const
{
    return editor()->cursorPosition();
}

void NumberBoxAccessible::setCursorPosition(int position)
{
    editor()->setCursorPosition(position);
}

QString NumberBoxAccessible::text(int startOffset, int endOffset) const
{
    return oneLineSlice(editor()->text(), startOffset, endOffset);
}

// A screen reader asks for the word or sentence at the caret, which after
// typing stands at the end: Qt's default lookup would never return there.
QString NumberBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    return oneLineTextBefore(editor()->text(), offset, boundaryType, startOffset, endOffset);
}

QString NumberBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return oneLineTextAfter(editor()->text(), offset, boundaryType, startOffset, endOffset);
}

QString NumberBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return oneLineTextAt(editor()->text(), offset, boundaryType, startOffset, endOffset);
}

int NumberBoxAccessible::characterCount() const
{
    return static_cast<int>(editor()->text().size());
}

// Measured from the cursor, whose rectangle the editor gives with its margins
// and its scrolling already applied; the text runs left to right in one line.
QRect NumberBoxAccessible::characterBox(int offset) const
{
    const QString all = editor()->text();
    // The offset just past the last character is valid for the caret but has no box.
    if (offset < 0 || offset >= all.size())
        return {};
    const QRect cursor = editor()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(editor()->font());
    const int cursorAt = std::clamp(editor()->cursorPosition(), 0, static_cast<int>(all.size()));
    // The distance between two text widths is added to the cursor's place. With characters 8
    // pixels wide, the cursor centred at x 40 after 3 characters and offset 1, left is 40 + 8 - 24
    // = 24. Whole prefixes are measured, so kerning between characters counts.
    const int left = cursor.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                     metrics.horizontalAdvance(all.left(cursorAt));
    return {left, cursor.top(), metrics.horizontalAdvance(all.at(offset)), cursor.height()};
}

QRect NumberBoxAccessible::characterRect(int offset) const
{
    const QRect local = characterBox(offset);
    // An empty box is returned as a null rectangle; moved to screen coordinates it would look like
    // a real place.
    return local.isEmpty() ? QRect() : local.translated(editor()->mapToGlobal(QPoint(0, 0)));
}

int NumberBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = editor()->mapFromGlobal(point);
    for (int i = 0; i < characterCount(); ++i) {
        const QRect r = characterBox(i);
        // QRect's right() and bottom() are the last pixels inside, hence the inclusive
        // comparisons: left 24 and width 8 cover 24 to 31, and neighbours do not overlap.
        if (local.x() >= r.left() && local.x() <= r.right() && local.y() >= r.top() && local.y() <= r.bottom())
            return i;
    }
    return -1;
}

void NumberBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The editor scrolls to show its cursor: the end first, then the start.
    editor()->setCursorPosition(endIndex);
    // The start is set last so that it is the end in view when the range is wider than the editor.
    // The caret stays there afterwards.
    editor()->setCursorPosition(startIndex);
}

QString NumberBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The text has no formatting, so at any offset the run of equal attributes is the whole text,
    // with an empty attribute string.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void NumberBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing with nothing, and inserting is replacing an empty range, so all three
    // edits take one path through the box.
    box()->replaceTyped(startOffset, endOffset, QString());
}

void NumberBoxAccessible::insertText(int offset, const QString& text)
{
    box()->replaceTyped(offset, offset, text);
}

void NumberBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    box()->replaceTyped(startOffset, endOffset, text);
}
