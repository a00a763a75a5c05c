// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MergedAccessibility.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace {

// Which merge is on, for the process: Qt's update handler is one for all.
struct Merging {
    // Null while no merge runs. The handler is a static function without an object, and finds the
    // one to ask through this.
    MergedAccessibility* current = nullptr;
    // Whatever handled Qt's accessibility events before: the bridge when null.
    QAccessible::UpdateHandler previous = nullptr;
};

Merging& ensureMerging()
{
    static Merging merging;
    return merging;
}

}  // namespace

MergedAccessibility::MergedAccessibility(QPlainTextEdit& text, QScrollBar& bar) : text_(&text), bar_(&bar)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { flush(); });
}

MergedAccessibility::~MergedAccessibility()
{
    // Setting the depth to 1 lets one off() undo any number of nested on() calls; otherwise the
    // handler would go on reaching a destroyed object.
    if (depth_ > 0) {
        depth_ = 1;
        off();
    }
}

void MergedAccessibility::on()
{
    Merging& m = ensureMerging();
    // Calls nest: on, on, off, off takes the depth through 1, 2, 1, 0, and only the last off()
    // ends the merge. The depth rises even while another object is merging, so each on() still
    // needs its off().
    if (depth_++ > 0 || m.current)
        return;
    m.current = this;
    // The state flush() compares with must be taken before the first event is held.
    remember();
    held_ = caretHeld_ = selectionHeld_ = false;
    sinceFlush_.start();
    // Installed only while merging, so that outside a search Qt's events take
    // their own road untouched.
    m.previous = QAccessible::installUpdateHandler(&MergedAccessibility::handle);
}

void MergedAccessibility::off()
{
    Merging& m = ensureMerging();
    if (depth_ == 0 || --depth_ > 0 || m.current != this)
        return;
    timer_.stop();
    // Sends what is still held while m.previous is set, since pass() delivers through it.
    flush();
    QAccessible::installUpdateHandler(m.previous);
    m.previous = nullptr;
    m.current = nullptr;
}

void MergedAccessibility::handle(QAccessibleEvent* event)
{
    if (MergedAccessibility* current = ensureMerging().current; current && current->take(event))
        return;
    pass(event);
}

// Hands an event to whatever Qt would have handed it to without us.
void MergedAccessibility::pass(QAccessibleEvent* event)
{
    // With our handler left in place, an event that take() declines would come back to handle()
    // without end, and those flush() sends would be held again.
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(ensureMerging().previous);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

bool MergedAccessibility::take(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object || !text_ || !bar_)
        return false;
    const bool ofText = object == text_ || object == text_->viewport();
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        if (!ofText)
            return false;
        // Only the kind of event is noted; its details are dropped, since flush() works them out
        // from the widgets. A text change counts for the caret too, as it may move it.
        caretHeld_ = caretHeld_ || event->type() != QAccessible::TextSelectionChanged;
        selectionHeld_ = selectionHeld_ || event->type() == QAccessible::TextSelectionChanged;
        break;
    case QAccessible::ValueChanged:
        if (object != bar_)
            return false;
        break;
    // Other kinds, such as focus, go through at once, ahead of anything held.
    default:
        return false;
    }
    hold();
    return true;
}

void MergedAccessibility::hold()
{
    held_ = true;
    const auto since = std::chrono::milliseconds(sinceFlush_.elapsed());
    // If Interval were 200 ms, an event 260 ms after the last flush would go out at once, and one
    // after 50 ms would start the timer for the other 150. A running timer is not restarted, so a
    // steady stream cannot put the flush off.
    if (since >= Interval)
        flush();
    else if (!timer_.isActive())
        timer_.start(Interval - since);
}

void MergedAccessibility::remember()
{
    if (!text_ || !bar_)
        return;
    saidText_ = text_->toPlainText();
    saidCaret_ = text_->textCursor().position();
    saidValue_ = bar_->value();
}

void MergedAccessibility::flush()
{
    sinceFlush_.start();
    if (!held_ || !text_ || !bar_)
        return;
    held_ = false;
    const QString now = text_->toPlainText();
    const QTextCursor cursor = text_->textCursor();
    const int caret = cursor.position();
    if (now != saidText_) {
        // The change as one edit: what lies between the common start and the common end.
        const auto shorter = std::min(now.size(), saidText_.size());
        // From "10" to "10\n20" the common start is 2 and the common end 0, so "\n20" is reported
        // as inserted at 2.
        qsizetype head = 0;
        while (head < shorter && now[head] == saidText_[head])
            ++head;
        qsizetype tail = 0;
        // The bound keeps the common end from overlapping the common start. From "aa" to "aaa" the
        // start takes 2 and leaves 0 for the end; without it the end would take 2 as well, and the
        // removed length would be 2 - 2 - 2.
        while (tail < shorter - head && now[now.size() - 1 - tail] == saidText_[saidText_.size() - 1 - tail])
            ++tail;
        const QString removed = saidText_.mid(head, saidText_.size() - head - tail);
        const QString inserted = now.mid(head, now.size() - head - tail);
        const int at = static_cast<int>(head);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent e(text_, at, inserted);
            e.setCursorPosition(caret);
            pass(&e);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent e(text_, at, removed);
            e.setCursorPosition(caret);
            pass(&e);
        } else {
            QAccessibleTextUpdateEvent e(text_, at, removed, inserted);
            e.setCursorPosition(caret);
            pass(&e);
        }
    }
    // Follows the text change, because the caret's offset counts in the new text.
    if (caretHeld_ && caret != saidCaret_) {
        QAccessibleTextCursorEvent e(text_, caret);
        pass(&e);
    }
    // No earlier selection is remembered to compare with, so a held one is always reported.
    if (selectionHeld_) {
        QAccessibleTextSelectionEvent e(text_, cursor.selectionStart(), cursor.selectionEnd());
        e.setCursorPosition(caret);
        pass(&e);
    }
    if (bar_->value() != saidValue_) {
        QAccessibleValueChangeEvent e(bar_, bar_->value());
        pass(&e);
    }
    caretHeld_ = selectionHeld_ = false;
    // Last, as the comparisons above need the old state.
    remember();
}
