// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MemoLog.h"

#include "toolkit/DescriptionChange.h"
#include "toolkit/ThumbScrollBar.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <utility>

MemoLog::MemoLog(QWidget* parent) : QPlainTextEdit(parent), bar_(new ThumbScrollBar(Qt::Vertical))
{
    setVerticalScrollBar(bar_);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // A long run appends and deletes tens of thousands of lines; an undo
    // history of them would only grow.
    document()->setUndoRedoEnabled(false);
}

int lineCount(const QTextDocument& doc)
{
    const int blocks = doc.blockCount();
    return doc.lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QTextCursor lineSelection(QTextDocument& doc, int index)
{
    const QTextBlock block = doc.findBlockByNumber(index);
    QTextCursor c(&doc);
    if (block.next().isValid()) {
        // The line and the line break after it.
        c.setPosition(block.position());
        c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        // The last line and the line break before it.
        c.setPosition(block.position() - 1);
        c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        c.select(QTextCursor::Document);
    }
    return c;
}

namespace {

// Posted to the memo when it holds its view back: delivered in the next event dispatch.
const QEvent::Type CatchUp = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

int MemoLog::count() const
{
    return lineCount(*document()) - held_.deletes + static_cast<int>(held_.appends.size());
}

void MemoLog::holdUntilDispatch()
{
    held_.on = true;
    if (!catchUpPosted_) {
        catchUpPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(CatchUp));
    }
}

void MemoLog::catchUp()
{
    const Held held = std::exchange(held_, Held{});
    for (int i = 0; i < held.deletes; ++i)
        deleteNow(lineCount(*document()) - 1);
    for (const QString& line : held.appends)
        appendNow(line);
}

bool MemoLog::event(QEvent* event)
{
    if (event->type() == CatchUp) {
        catchUpPosted_ = false;
        catchUp();
        return true;
    }
    // What the user does to the memo meets the lines as they are.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        if (held_.on)
            catchUp();
        break;
    default:
        break;
    }
    // Described before the focus event goes to the bus, and after the caret
    // event of a key that moved it, so a screen reader says the line first.
    if (event->type() == QEvent::FocusIn)
        describeCaretLine();
    const int lineBefore = textCursor().blockNumber();
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::KeyPress && textCursor().blockNumber() != lineBefore)
        describeCaretLine();
    return handled;
}

void MemoLog::setLineDescription(LineDescription describe)
{
    describe_ = std::move(describe);
    describeCaretLine();
}

void MemoLog::describeCaretLine()
{
    if (!describe_)
        return;
    const QString description = describe_(lines(), textCursor().blockNumber());
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    tellDescriptionChanged(*this);
}

bool MemoLog::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        if (held_.on)
            catchUp();
        break;
    default:
        break;
    }
    const int lineBefore = textCursor().blockNumber();
    const bool handled = QPlainTextEdit::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonPress && textCursor().blockNumber() != lineBefore)
        describeCaretLine();
    return handled;
}

bool MemoLog::followsNewest() const
{
    const QScrollBar* bar = verticalScrollBar();
    return viewport()->isVisible() && viewport()->updatesEnabled() && !hasFocus() && !textCursor().hasSelection() &&
           bar->value() == bar->maximum();
}

template <typename Edit>
void MemoLog::editQuietly(Edit edit)
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    {
        // The layout would repaint the changed lines, or after a delete the whole view.
        const QSignalBlocker quiet(layout);
        edit();
    }
    emit layout->documentSizeChanged(layout->documentSize());
}

qreal MemoLog::blockTop(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset()).top();
}

void MemoLog::repaintBelow(qreal y)
{
    // A pixel more above: text at a fractional position touches the row it starts in.
    const int top = std::max(0, static_cast<int>(std::floor(y)) - 1);
    viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
}

void MemoLog::appendLine(const QString& line)
{
    if (held_.on)
        held_.appends << line;
    else
        appendNow(line);
}

void MemoLog::appendNow(const QString& line)
{
    QTextDocument* doc = document();
    // An empty last block is the line after a final line break: fill it.
    const bool fill = doc->lastBlock().length() <= 1;
    const bool quiet = !fill && followsNewest();
    // The range grows before the view follows: the thumb leaves the end only on the way.
    const ThumbScrollBar::Together together(*bar_);
    const auto insert = [&] {
        QTextCursor c(doc);
        c.movePosition(QTextCursor::End);
        c.beginEditBlock();
        c.insertText(fill ? line : QLatin1Char('\n') + line);
        c.endEditBlock();
        // The shaping done to lay the line out is kept for painting it.
        doc->lastBlock().layout()->setCacheEnabled(true);
    };
    if (quiet)
        editQuietly(insert);
    else
        insert();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // The lines above moved up by a scroll of their pixels; the new one is all that is new.
    if (quiet)
        repaintBelow(blockTop(doc->lastBlock()));
}

void MemoLog::deleteLine(int index)
{
    if (index < 0 || index >= count())
        return;
    if (held_.on && index == count() - 1) {
        if (!held_.appends.isEmpty())
            held_.appends.removeLast();
        else
            ++held_.deletes;
        return;
    }
    if (held_.on)
        catchUp();
    deleteNow(index);
}

void MemoLog::deleteNow(int index)
{
    QTextDocument* doc = document();
    QTextCursor c = lineSelection(*doc, index);
    const auto remove = [&] {
        c.beginEditBlock();
        c.removeSelectedText();
        c.endEditBlock();
    };
    // The last line of several, with no line break after it: the view may
    // change only at its end.
    const QTextBlock block = doc->findBlockByNumber(index);
    if (!block.next().isValid() && block.previous().isValid() && followsNewest()) {
        const ThumbScrollBar::Together together(*bar_);
        editQuietly(remove);
        // The lines above moved down by a scroll of their pixels, or stayed;
        // below the new last line, only the space the deleted one leaves.
        const QTextBlock last = doc->lastBlock();
        repaintBelow(blockTop(last) + last.layout()->boundingRect().bottom());
        return;
    }
    remove();
}

void MemoLog::clearLines()
{
    held_ = Held{};
    clear();
}

QStringList MemoLog::lines() const
{
    QStringList result;
    const int n = lineCount(*document()) - held_.deletes;
    QTextBlock block = document()->firstBlock();
    for (int i = 0; i < n && block.isValid(); ++i, block = block.next())
        result << block.text();
    return result + held_.appends;
}
