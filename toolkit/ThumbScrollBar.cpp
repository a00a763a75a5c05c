// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ThumbScrollBar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

namespace {

// How far past its own rectangle a style may draw a part (edges, shadows).
constexpr int Reach = 4;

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
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
}
