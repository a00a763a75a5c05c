// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Canvas.h"

#include "toolkit/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

QPainter& plain(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    return p;
}

// The box holding both points; QRect(a, b).normalized() would drop a and b
// themselves when b lies left of or above a.
QRect spanning(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Digits drawn in one colour on another, with no blended pixels in between.
QFont surfaceFont()
{
    QFont font = designFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

Canvas::Canvas(QSize size) : image_(size, QImage::Format_RGB32), font_(surfaceFont())
{
    // RGB32 is the format the screen takes without conversion.
    image_.fill(Qt::white);
}

void Canvas::damage(const QRect& r)
{
    const QRect clipped = r.intersected(image_.rect());
    if (onDamage_ && !clipped.isEmpty())
        onDamage_(clipped);
}

void Canvas::fillRect(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    const QRect area = QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(image_.rect());
    if (area.isEmpty())
        return;
    QPainter p(&image_);
    plain(p).fillRect(area, brushColor_);
    damage(area);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1 || image_.isNull())
        return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    // Four pen-coloured strips round a brush-coloured inside: QPainter's
    // drawRect loses the far corner when the outline starts off the surface.
    QPainter p(&image_);
    plain(p);
    if (box.width() > 2 && box.height() > 2)
        p.fillRect(box.adjusted(1, 1, -1, -1), brushColor_);
    p.fillRect(QRect(x1, y1, box.width(), 1), penColor_);
    p.fillRect(QRect(x1, y2 - 1, box.width(), 1), penColor_);
    p.fillRect(QRect(x1, y1, 1, box.height()), penColor_);
    p.fillRect(QRect(x2 - 1, y1, 1, box.height()), penColor_);
    damage(box);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1 || image_.isNull())
        return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    QPainter p(&image_);
    plain(p);
    p.setPen(QPen(penColor_, 1));
    p.setBrush(brushColor_);
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    damage(box);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint from = position_;
    const QPoint to(x, y);
    position_ = to;
    if (from == to)
        return;
    if (penWidth_ == 1)
        thinLine(from, to);
    else
        wideLine(from, to);
}

void Canvas::thinLine(QPoint from, QPoint to)
{
    // Bresenham from `from`, stopping before `to`: QPainter's one-pixel
    // lines include their end point whichever cap is chosen.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    const QRgb rgb = penColor_.rgb();
    const QRect bounds = image_.rect();
    int err = dx + dy;
    int cx = from.x();
    int cy = from.y();
    while (cx != to.x() || cy != to.y()) {
        if (bounds.contains(cx, cy))
            reinterpret_cast<QRgb*>(image_.scanLine(cy))[cx] = rgb;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    damage(spanning(from, to));
}

void Canvas::wideLine(QPoint from, QPoint to)
{
    // A wide line is every pixel whose centre lies within half the width of
    // the segment: round ends, centred on the line, and the same pixels
    // whichever way it runs, so a line drawn back over a segment takes all of
    // it. QPainter's aliased wide lines are off by half a pixel and lopsided.
    const auto [a, b] =
        std::minmax(from, to, [](QPoint p, QPoint q) { return std::pair(p.x(), p.y()) < std::pair(q.x(), q.y()); });
    const double radius = penWidth_ / 2.0;
    // An even width has no middle pixel; its band lies half a pixel right and below.
    const double shift = penWidth_ % 2 == 0 ? 0.5 : 0.0;
    const double ax = a.x() + shift, ay = a.y() + shift;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length2 = dx * dx + dy * dy;
    const int reach = penWidth_ / 2 + 1;
    const QRect area = spanning(from, to).adjusted(-reach, -reach, reach, reach).intersected(image_.rect());
    const QRgb rgb = penColor_.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double px = x - ax, py = y - ay;
            const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= radius * radius + 1e-9)
                line[x] = rgb;
        }
    }
    damage(area);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font_);
    const int width = metrics.horizontalAdvance(text);
    position_ = QPoint(x + width, y);
    if (text.isEmpty() || image_.isNull())
        return;
    QPainter p(&image_);
    plain(p);
    p.setFont(font_);
    p.setPen(fontColor_);
    p.setBackground(brushColor_);
    p.setBackgroundMode(Qt::OpaqueMode);
    const int baseline = y + metrics.ascent();
    p.drawText(x, baseline, text);
    // Glyphs may reach past their advance box (bearings), so report their ink too.
    damage(QRect(x, y, width, metrics.height()) | metrics.boundingRect(text).translated(x, baseline));
}
