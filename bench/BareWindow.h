// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

class QPlainTextEdit;

// The baselines' window: plain Qt widgets at the places, sizes, texts and
// settings the program's window has during a path search, a plain
// QPlainTextEdit set up as the memo and an image widget that paints its
// surface. Its steps are the literal ones, with none of the program's own
// economies, so that a cheaper program does not make its baseline cheaper.
class BareWindow : public QWidget {
public:
    BareWindow();

    // The memo's edits as a plain text edit makes them: a line added at the
    // end with the view scrolled to it; the last line deleted.
    void appendLine(const QString& line);
    void deleteLastLine();
    void clearLog();
    int lines() const;

    // One step of a search on the surface: a 5-px line between two cell
    // centres, or a 17 x 17 square, in blue (entry) or white (backtrack).
    void line(int x1, int y1, int x2, int y2, bool entry);
    void square(int x, int y, bool entry);
    // The image widget repaints the given surface pixels now.
    void repaintImage(const QRect& r);

private:
    QWidget* image_ = nullptr;
    QImage surface_;
    QPlainTextEdit* memo_ = nullptr;
};
