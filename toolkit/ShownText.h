// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

#include <vector>

// What a message box shows of a text of any length and content. The text is
// broken into lines no wider than the given width and, when it needs more
// lines than the box may have, cut in the middle with an ellipsis on a line of
// its own, so that its start and its end stay in view. A quotation (from the
// text's first apostrophe to its last) is isolated from the sentence around
// it, so that right-to-left text inside it cannot turn the sentence around;
// control characters show as the replacement character. Every shown character knows the
// part of the text it stands for, so that a selection copies the text itself.
class ShownText {
public:
    ShownText(const QString& text, const QFont& font, int lineWidth, int maxLines);

    const QString& text() const { return text_; }
    // The lines, separated by U+2028 so that they stay one paragraph, after a
    // mark of the paragraph's direction.
    const QString& shown() const { return shown_; }
    int lineCount() const { return lines_; }
    // The part of the text that the shown characters [from, to) stand for:
    // the ellipsis stands for all it hides, the inserted marks for nothing.
    QString original(qsizetype from, qsizetype to) const;

    // The fewest lines a cut text takes: its start, the ellipsis, its end.
    static constexpr int FewestLines = 3;

private:
    QString text_;
    QString shown_;
    std::vector<qsizetype> origin_;  // per shown character where its part of the text begins, then the text's size
    int lines_ = 0;
};
