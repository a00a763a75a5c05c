// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>

class QLineEdit;

// The text of a one-line field by the accessibility boundaries: a line, a
// sentence or a paragraph is the whole text at every offset, the end
// included; a word or a character is found with QTextBoundaryFinder. Each
// ends for every offset, where Qt 6.4's default lookup spins for ever on a
// word or sentence at the end of the text. Offsets are -1 where there is none.
QString oneLineTextAt(const QString& all, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                      int* endOffset);
QString oneLineTextBefore(const QString& all, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset);
QString oneLineTextAfter(const QString& all, int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset);

// The text from startOffset to endOffset, both held to the text.
QString oneLineSlice(const QString& all, int startOffset, int endOffset);

// A line edit's one selection as offsets, 0 and 0 where it has none.
void lineEditSelection(const QLineEdit& edit, int selectionIndex, int* startOffset, int* endOffset);
