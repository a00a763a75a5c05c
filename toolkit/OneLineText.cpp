// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/OneLineText.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// One line holds the whole text: a line, a sentence, a paragraph of it is all of it.
bool wholeLine(QAccessible::TextBoundaryType type)
{
    // What remains, characters and words, is looked up by pieceAt().
    return type == QAccessible::LineBoundary || type == QAccessible::SentenceBoundary ||
           type == QAccessible::ParagraphBoundary || type == QAccessible::NoBoundary;
}

// The character or word that holds `offset`, clamped to the text; at the end,
// the last one. Empty with -1 offsets where there is none.
QString pieceAt(const QString& all, int offset, QAccessible::TextBoundaryType type, int* startOffset, int* endOffset)
{
    const int size = static_cast<int>(all.size());
    *startOffset = *endOffset = -1;
    if (size == 0)
        return {};
    // The caret's place after the last character belongs to no piece, so it is moved back onto
    // that character: offset 3 in "123" becomes 2.
    const int at = std::clamp(offset, 0, size - 1);
    // Graphemes keep a surrogate pair or a combining mark with its base, so one character may span
    // several offsets.
    QTextBoundaryFinder finder(
        type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, all);
    finder.setPosition(at);
    // An offset inside a piece goes back to its start, one on a boundary stays: for words in "ab
    // cd", offset 4 gives 3 to 5, "cd".
    int start = finder.isAtBoundary() ? at : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(at);
    int end = static_cast<int>(finder.toNextBoundary());
    start = std::max(start, 0);
    // The finder returns -1 when it has no further boundary; the piece then runs to the end of the
    // text.
    end = end < 0 ? size : end;
    *startOffset = start;
    *endOffset = end;
    return all.mid(start, end - start);
}

}  // namespace

QString oneLineTextAt(const QString& all, int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                      int* endOffset)
{
    if (wholeLine(boundaryType)) {
        *startOffset = 0;
        *endOffset = static_cast<int>(all.size());
        return all;
    }
    // A character at the end is none: the caret stands after the last one.
    if (boundaryType == QAccessible::CharBoundary && offset >= all.size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // A word at the end of the text does get here, and pieceAt() gives the last one.
    return pieceAt(all, offset, boundaryType, startOffset, endOffset);
}

QString oneLineTextBefore(const QString& all, int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset)
{
    int start = -1;
    int end = -1;
    if (!wholeLine(boundaryType) && !all.isEmpty()) {
        pieceAt(all, offset, boundaryType, &start, &end);
        // pieceAt() moved the end back onto the last character, but that character is the one
        // before the caret. In "123" at offset 3, start goes from 2 to 3, so the result is "3" and
        // not "2".
        if (offset >= all.size() && boundaryType == QAccessible::CharBoundary)
            start = static_cast<int>(all.size());
        // A start of 0 is the first piece, with nothing before it.
        if (start > 0)
            return pieceAt(all, start - 1, boundaryType, startOffset, endOffset);
    }
    *startOffset = *endOffset = -1;
    return {};
}

QString oneLineTextAfter(const QString& all, int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset)
{
    int start = -1;
    int end = -1;
    if (!wholeLine(boundaryType) && offset < all.size()) {
        pieceAt(all, offset, boundaryType, &start, &end);
        // A piece's end is where the next begins: in "123", character 1 ends at 2, which gives
        // "3". At offset 2 the end equals the size and there is no next.
        if (end < all.size())
            return pieceAt(all, end, boundaryType, startOffset, endOffset);
    }
    *startOffset = *endOffset = -1;
    return {};
}

QString oneLineSlice(const QString& all, int startOffset, int endOffset)
{
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // The start is clamped first because it is the lower bound here, and std::clamp needs its
    // bounds in order. An end before the start gives an empty slice.
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

void lineEditSelection(const QLineEdit& edit, int selectionIndex, int* startOffset, int* endOffset)
{
    *startOffset = *endOffset = 0;
    // Without a selection, selectionStart() would return -1, so the zeros set above stand instead.
    if (selectionIndex != 0 || !edit.hasSelectedText())
        return;
    *startOffset = edit.selectionStart();
    *endOffset = *startOffset + edit.selectionLength();
}
