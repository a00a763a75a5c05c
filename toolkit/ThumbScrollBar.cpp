// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ThumbScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <utility>

namespace {

// How far past its own rectangle a style may draw a part (edges, shadows).
constexpr int Reach = 4;

// Rows of a vertical bar drawn at a time: Qt's raster engine hands a fill of
// about 96 rows or more to its thread pool and waits for the woken threads,
// which costs far more than the few thousand pixels of a bar (0.1 to 0.7 ms a
// paint against 0.02 ms, measured in a whole search).
constexpr int Band = 64;

}  // namespace

ThumbScrollBar::ThumbScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

ThumbScrollBar::Look ThumbScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look l;
    const auto rect = [&](QStyle::SubControl part) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    };
    l.thumb = rect(QStyle::SC_ScrollBarSlider);
    l.arrows = QRegion(rect(QStyle::SC_ScrollBarSubLine)) + rect(QStyle::SC_ScrollBarAddLine);
    l.atMinimum = option.sliderPosition <= option.minimum;
    l.atMaximum = option.sliderPosition >= option.maximum;
    l.empty = option.minimum >= option.maximum;
    return l;
}

void ThumbScrollBar::sliderChange(SliderChange change)
{
    const bool wholly = change == SliderOrientationChange;
    if (together_ > 0) {
        pending_ = true;
        pendingWhole_ = pendingWhole_ || wholly;
        return;
    }
    markChanges(wholly);
}

void ThumbScrollBar::markChanges(bool wholly)
{
    const Look now = look();
    if (wholly || !painted_ || now.empty || shown_.empty || now.arrows != shown_.arrows ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
        QScrollBar::sliderChange(SliderValueChange);
        return;
    }
    // A thumb drawn where it already is shows the same pixels; its edges may
    // reach a little past its rectangle.
    const auto reach = [](const QRect& r) { return r.adjusted(-Reach, -Reach, Reach, Reach); };
    QRegion changed;
    if (now.thumb != shown_.thumb)
        changed = (QRegion(reach(shown_.thumb)) + reach(now.thumb)) & rect();
    if (now.atMinimum != shown_.atMinimum || now.atMaximum != shown_.atMaximum)
        changed += now.arrows;
    if (!changed.isEmpty())
        update(changed);
}

ThumbScrollBar::Together::Together(ThumbScrollBar& bar) : bar_(bar)
{
    ++bar_.together_;
}

ThumbScrollBar::Together::~Together()
{
    if (--bar_.together_ > 0 || !bar_.pending_)
        return;
    bar_.pending_ = false;
    bar_.markChanges(std::exchange(bar_.pendingWhole_, false));
}

void ThumbScrollBar::paintEvent(QPaintEvent* event)
{
    shown_ = look();
    painted_ = true;
    // A pressed or hovered part is drawn by Qt's own paint, which knows it.
    if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    // As Qt's own paint, but the parts that lie wholly outside what is
    // repainted are left out, since the painter would clip all they draw.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_ScrollBarGroove;
    option.activeSubControls = QStyle::SC_None;
    for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                    QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarFirst,
                                    QStyle::SC_ScrollBarLast, QStyle::SC_ScrollBarSlider}) {
        const QRect r = style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
        if (r.isEmpty() || event->region().intersects(r.adjusted(-Reach, -Reach, Reach, Reach)))
            option.subControls |= part;
    }
    QPainter p(this);
    if (!drawInBands(option, event->region(), p))
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
}

bool ThumbScrollBar::drawInBands(const QStyleOptionSlider& option, const QRegion& region, QPainter& painter)
{
    if (orientation() != Qt::Vertical || height() <= Band || devicePixelRatioF() != 1.0)
        return false;
    if (bar_.size() != size())
        bar_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    bar_.fill(Qt::transparent);
    for (int top = 0; top < height(); top += Band) {
        const QRect rows(0, top, width(), std::min(Band, height() - top));
        if (!region.intersects(rows))
            continue;
        // The band's rows of bar_ as an image of their own: the style may set
        // a clip of its own, but it cannot draw past the image's edges.
        QImage band(bar_.scanLine(top), rows.width(), rows.height(), bar_.bytesPerLine(), bar_.format());
        QPainter p(&band);
        p.translate(0, -top);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    }
    // A copied pixel is the drawn one where the style drew it opaque or left
    // it alone; one it drew half see-through could round otherwise over the
    // window, so such a bar is drawn as it is.
    for (const QRect& r : region) {
        const QRect inside = r & rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(bar_.constScanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qAlpha(line[x]) != 255 && qAlpha(line[x]) != 0)
                    return false;
        }
    }
    painter.drawImage(0, 0, bar_);
    return true;
}
