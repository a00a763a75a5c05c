// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

// A fixed raster surface with a drawing state that persists between calls
// (pen colour and width, brush colour, font colour, current position).
// Rectangles are given as (left, top, right, bottom) with right and bottom
// exclusive. Every operation reports the pixels it may have changed through
// the damage callback, so the control showing the surface repaints them.
class Canvas {
public:
    explicit Canvas(QSize size);

    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }

    void setOnDamage(std::function<void(const QRect&)> onDamage) { onDamage_ = std::move(onDamage); }

    QColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    QColor brushColor() const { return brushColor_; }
    QColor fontColor() const { return fontColor_; }
    QPoint position() const { return position_; }
    const QFont& font() const { return font_; }

    void setPenColor(QColor c) { penColor_ = c; }
    void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void setBrushColor(QColor c) { brushColor_ = c; }
    void setFontColor(QColor c) { fontColor_ = c; }
    void setFont(const QFont& f) { font_ = f; }

    // Columns l .. r-1, rows t .. b-1 in the brush colour; outside the surface is ignored.
    void fillRect(int l, int t, int r, int b);
    // Outline on columns x1 and x2-1 and rows y1 and y2-1 with the pen, inside
    // filled with the brush. The outline is one pixel wide at any pen width.
    void rectangle(int x1, int y1, int x2, int y2);
    // Ellipse inscribed in columns x1 .. x2-1 and rows y1 .. y2-1, one-pixel pen
    // outline, brush fill.
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y) { position_ = {x, y}; }
    // Moves the position to (x, y). At pen width 1 it paints from the current
    // position up to, not including, (x, y); a wider pen paints the pixels
    // within half its width of the segment, ends included, the same pixels in
    // either direction. A zero-length line paints nothing.
    void lineTo(int x, int y);
    // Text with the top-left of its first character at (x, y), font colour on an
    // opaque brush-coloured background; the position moves to the end of the text.
    // The font is the design face without antialiasing unless set otherwise.
    void textOut(int x, int y, const QString& text);

private:
    void damage(const QRect& r);
    // lineTo's two rules: the one-pixel pen, end point left out, and the wider pen's round-ended band.
    void thinLine(QPoint from, QPoint to);
    void wideLine(QPoint from, QPoint to);

    QImage image_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    QPoint position_{0, 0};
    QFont font_;
    std::function<void(const QRect&)> onDamage_;
};
