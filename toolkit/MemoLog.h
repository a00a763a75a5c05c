// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

#include <QTextCursor>

#include <functional>
#include <string_view>

class QTextDocument;
class ThumbScrollBar;

// The lines of a memo's text: a final line break does not start a line of its own.
int lineCount(const QTextDocument& doc);

// A cursor that selects line `index` (from 0) of the text together with the
// line break that joins it to the rest: what deleting the line removes.
// Precondition: 0 <= index < lineCount(doc).
QTextCursor lineSelection(QTextDocument& doc, int index);

// The memo used as the direction log: a multi-line editable text with a
// vertical scroll bar and word wrap, seen as a list of lines. A final line
// break does not start a line of its own, so an empty memo has no lines.
// Tab moves the focus instead of inserting a tab. Each change is one edit.
// While the view shows the newest line, appending a line or deleting the last
// one repaints only what changes on the screen: the lines move by a scroll of
// their pixels, and only the new or uncovered line, the space below it and the
// scroll bar's thumb are painted.
class MemoLog : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoLog(QWidget* parent = nullptr);

    int count() const;
    void appendLine(const QString& line);
    // Removes line `index` (from 0); an index outside 0 .. count()-1 removes nothing.
    void deleteLine(int index);
    // Empties the log; edits held back are dropped and the hold ends.
    void clearLines();
    QStringList lines() const;

    // Holds the view back until the next event dispatch: appends and deletes
    // of the last line from now on change the lines at once, as count() and
    // lines() tell, but the memo shows them (text and scroll bar) only when
    // that dispatch comes, or when the user or another edit reaches into it.
    // Nothing of them is marked for painting before, so no repaint of the
    // window can bring them to the screen early.
    void holdUntilDispatch();

    // What a screen reader hears of the line at the caret besides its text,
    // given all the lines and the line's index (from 0): the memo's accessible
    // description. It is asked again as the focus enters the memo and when a
    // key or a click takes the caret to another line, never on an append or a
    // delete, so a running search sends nothing of it to the bus; a screen
    // reader speaks a changed description of the focused control.
    using LineDescription = std::function<QString(const QStringList& lines, int index)>;
    void setLineDescription(LineDescription describe);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void appendNow(const QString& line);
    void deleteNow(int index);
    // Makes the edits held back, and ends the hold.
    void catchUp();
    // Whether what the view shows can change only by an edit at the end of
    // the text: it shows the newest line, with no cursor or selection drawn.
    bool followsNewest() const;
    // Runs an edit with the layout's repaints held back, then lets the view
    // take in the new size of the text (its scroll range and position).
    template <typename Edit>
    void editQuietly(Edit edit);
    // Repaints the view from viewport row y down to its bottom.
    void repaintBelow(qreal y);
    qreal blockTop(const QTextBlock& block) const;
    void describeCaretLine();

    ThumbScrollBar* bar_;
    // Edits held back: so many last lines of the text deleted, then these appended.
    struct Held {
        bool on = false;
        int deletes = 0;
        QStringList appends;
    };
    Held held_;
    bool catchUpPosted_ = false;
    LineDescription describe_;
};
