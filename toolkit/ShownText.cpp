// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ShownText.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;
constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t RightToLeftIsolate = 0x2067;
constexpr char16_t LeftToRightMark = 0x200E;
constexpr char16_t RightToLeftMark = 0x200F;
constexpr char16_t LineSeparator = 0x2028;
constexpr char16_t Ellipsis = 0x2026;

// Only this many characters per line are laid out; a line of characters
// narrower than that (marks, zero-width spaces) shows less of the text.
constexpr qsizetype MostPerLine = 400;

// The text as it is shown, before the lines are chosen, with the origin of
// every character in the text and, at the end, the text's size.
struct Display {
    QString chars;
    std::vector<qsizetype> origin;

    void add(QChar c, qsizetype from)
    {
        chars += c;
        origin.push_back(from);
    }
};

// Control characters would break lines, vanish or show as nothing; the
// replacement character, which common fonts carry, shows that one is there.
QChar symbolFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == QChar::LineSeparator || u == QChar::ParagraphSeparator)
        return QChar::ReplacementCharacter;
    return c;
}

bool opensIsolate(QChar c)
{
    return c == LeftToRightIsolate || c == RightToLeftIsolate || c == FirstStrongIsolate;
}

Display display(const QString& text)
{
    Display d;
    d.chars.reserve(text.size() + 8);
    d.origin.reserve(static_cast<std::size_t>(text.size()) + 9);
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    const bool quoted = open >= 0 && close > open;
    int isolates = 0;  // opened inside the quotation and not yet closed
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && i == close) {
            // The quotation's own isolates are closed before ours.
            for (; isolates > 0; --isolates)
                d.add(PopDirectionalIsolate, i);
            d.add(PopDirectionalIsolate, i);
        }
        if (quoted && i > open && i < close) {
            if (opensIsolate(c)) {
                ++isolates;
            } else if (c == PopDirectionalIsolate) {
                if (isolates == 0)
                    continue;  // it would end our isolation early
                --isolates;
            }
        }
        d.add(symbolFor(c), i);
        if (quoted && i == open)
            d.add(FirstStrongIsolate, i + 1);
    }
    d.origin.push_back(text.size());
    return d;
}

// The isolates that stand open before chars[at], outermost first.
QString openIsolates(const QString& chars, qsizetype at)
{
    QString open;
    for (qsizetype i = 0; i < at; ++i) {
        if (opensIsolate(chars[i]))
            open += chars[i];
        else if (chars[i] == PopDirectionalIsolate && !open.isEmpty())
            open.chop(1);
    }
    return open;
}

struct Line {
    qsizetype start;
    qsizetype length;
    qsizetype end() const { return start + length; }
};

// The lines of chars [from, to) at the given width, at most `most` of them.
std::vector<Line> breakLines(const QString& chars, qsizetype from, qsizetype to, const QFont& font, int width, int most)
{
    QTextLayout layout(chars.mid(from, to - from), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    std::vector<Line> lines;
    layout.beginLayout();
    while (static_cast<int>(lines.size()) < most) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        lines.push_back({from + line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

// The shown characters as they are put together, each with its origin.
struct Output {
    const Display& d;
    QString& shown;
    std::vector<qsizetype>& origin;

    void add(QChar c, qsizetype at)
    {
        shown += c;
        origin.push_back(d.origin[static_cast<std::size_t>(at)]);
    }
    void take(const Line& line)
    {
        // A space where the line breaks would hang at the side where the
        // line's last character stands, outside the box when that is the left.
        qsizetype end = line.end();
        while (end > line.start && d.chars[end - 1].isSpace())
            --end;
        for (qsizetype i = line.start; i < end; ++i)
            add(d.chars[i], i);
    }
    void takeLines(const std::vector<Line>& lines)
    {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k > 0)
                add(LineSeparator, lines[k].start);
            take(lines[k]);
        }
    }
};

// The first lines of the text, an ellipsis on a line of its own, and the last
// lines, maxLines in all; the number of lines shown.
int cutInTheMiddle(Output& out, std::vector<Line> head, const QFont& font, int lineWidth, int maxLines)
{
    const Display& d = out.d;
    const qsizetype n = d.chars.size();
    const int tailLines = std::clamp((maxLines - 1) / 3, 1, 3);
    head.resize(std::min(head.size(), static_cast<std::size_t>(maxLines - 1 - tailLines)));
    const qsizetype headEnd = head.back().end();
    const qsizetype from = std::max(headEnd, n - (tailLines + 1) * MostPerLine);
    std::vector<Line> tail = breakLines(d.chars, from, n, font, lineWidth, std::numeric_limits<int>::max());
    // A window that begins inside the text begins at no line's start.
    if (from > headEnd && tail.size() > 1)
        tail.erase(tail.begin());
    if (tail.size() > static_cast<std::size_t>(tailLines))
        tail.erase(tail.begin(), tail.end() - tailLines);
    const qsizetype tailStart = tail.empty() ? n : tail.front().start;

    // Isolates open at the cut are closed before the ellipsis and opened
    // again after it, so that the end of the sentence stays outside them.
    out.takeLines(head);
    for (qsizetype k = openIsolates(d.chars, headEnd).size(); k > 0; --k)
        out.add(PopDirectionalIsolate, headEnd);
    out.add(LineSeparator, headEnd);
    out.add(Ellipsis, headEnd);
    if (!tail.empty()) {
        out.add(LineSeparator, tailStart);
        for (const QChar c : openIsolates(d.chars, tailStart))
            out.add(c, tailStart);
        out.takeLines(tail);
    }
    return static_cast<int>(head.size() + 1 + tail.size());
}

}  // namespace

ShownText::ShownText(const QString& text, const QFont& font, int lineWidth, int maxLines) : text_(text)
{
    const Display d = display(text);
    const qsizetype n = d.chars.size();
    maxLines = std::max(maxLines, FewestLines);
    Output out{d, shown_, origin_};

    // A text document takes its paragraph's direction from the first strong
    // character, isolated or not; the mark gives it the direction of the
    // sentence around the quotation.
    out.add(d.chars.isRightToLeft() ? RightToLeftMark : LeftToRightMark, 0);

    const qsizetype headWindow = std::min(n, (maxLines + 1) * MostPerLine);
    std::vector<Line> head = breakLines(d.chars, 0, headWindow, font, lineWidth, maxLines + 1);
    if (headWindow == n && static_cast<int>(head.size()) <= maxLines) {
        out.takeLines(head);
        lines_ = static_cast<int>(head.size());
    } else {
        lines_ = cutInTheMiddle(out, std::move(head), font, lineWidth, maxLines);
    }
    origin_.push_back(text.size());
}

QString ShownText::original(qsizetype from, qsizetype to) const
{
    const auto last = static_cast<qsizetype>(origin_.size()) - 1;
    from = std::clamp<qsizetype>(from, 0, last);
    to = std::clamp<qsizetype>(to, from, last);
    const qsizetype begin = origin_[static_cast<std::size_t>(from)];
    return text_.mid(begin, origin_[static_cast<std::size_t>(to)] - begin);
}
