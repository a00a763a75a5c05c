// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

#include <string_view>

// The memo used as the direction log: a multi-line editable text with a
// vertical scroll bar and word wrap, seen as a list of lines. A final line
// break does not start a line of its own, so an empty memo has no lines.
// Tab moves the focus instead of inserting a tab. Each change is one edit.
class MemoLog : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoLog(QWidget* parent = nullptr);

    int count() const;
    void appendLine(const QString& line);
    // Removes line `index` (from 0); an index outside 0 .. count()-1 removes nothing.
    void deleteLine(int index);
    void clearLines();
    QStringList lines() const;
};
