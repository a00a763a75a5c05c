#include "toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

QPainter& plain(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    return p;
}

} // namespace

Canvas::Canvas(QSize size) : image_(size, QImage::Format_RGB32)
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
    const QRect area = QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(image_.rect());
    if (r <= l || b <= t || area.isEmpty())
        return;
    QPainter p(&image_);
    plain(p).fillRect(area, brushColor_);
    damage(area);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    QPainter p(&image_);
    plain(p);
    // With a one-pixel pen, drawRect of a rect one smaller outlines exactly
    // the first and last column and row.
    p.setPen(QPen(penColor_, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(brushColor_);
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    damage(box);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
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

    if (penWidth_ == 1) {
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
        damage(QRect(from, to).normalized());
        return;
    }

    // Wide lines get round ends and are always rasterised in one direction, so
    // a line drawn back over a segment covers exactly the pixels it painted.
    QPoint a = from;
    QPoint b = to;
    if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y()))
        std::swap(a, b);
    QPainter p(&image_);
    plain(p);
    p.setPen(QPen(penColor_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    const int m = penWidth_;
    damage(QRect(a, b).normalized().adjusted(-m, -m, m, m));
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font_);
    const int width = metrics.horizontalAdvance(text);
    position_ = QPoint(x + width, y);
    if (text.isEmpty())
        return;
    QPainter p(&image_);
    plain(p);
    p.setFont(font_);
    p.setPen(fontColor_);
    p.setBackground(brushColor_);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.drawText(x, y + metrics.ascent(), text);
    damage(QRect(x, y, width, metrics.height()));
}
