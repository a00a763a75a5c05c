// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MemoLog.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

MemoLog::MemoLog(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // A long run appends and deletes tens of thousands of lines; an undo
    // history of them would only grow.
    document()->setUndoRedoEnabled(false);
}

int MemoLog::count() const
{
    const QTextDocument* doc = document();
    const int blocks = doc->blockCount();
    return doc->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

void MemoLog::appendLine(const QString& line)
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    // An empty last block is the line after a final line break: fill it.
    if (document()->lastBlock().length() <= 1)
        c.insertText(line);
    else
        c.insertText(QLatin1Char('\n') + line);
    c.endEditBlock();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MemoLog::deleteLine(int index)
{
    if (index < 0 || index >= count())
        return;
    QTextDocument* doc = document();
    const QTextBlock block = doc->findBlockByNumber(index);
    QTextCursor c(doc);
    c.beginEditBlock();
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
    c.removeSelectedText();
    c.endEditBlock();
}

void MemoLog::clearLines()
{
    clear();
}

QStringList MemoLog::lines() const
{
    QStringList result;
    const int n = count();
    QTextBlock block = document()->firstBlock();
    for (int i = 0; i < n && block.isValid(); ++i, block = block.next())
        result << block.text();
    return result;
}
