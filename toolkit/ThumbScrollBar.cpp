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
#include <cstddef>
#include <utility>

namespace {

// How far past its own rectangle a style may draw a part (edges, shadows).
constexpr int Reach = 4;

// Rows of a vertical bar drawn at a time: Qt's raster engine hands a fill of
// about 96 rows or more to its thread pool and waits for the woken threads,
// which costs far more than the few thousand pixels of a bar (0.1 to 0.7 ms a
// paint against 0.02 ms, measured in a whole search).
constexpr int Band = 64;

// Looks of the bar kept drawn: a path that grows and shrinks moves the thumb
// among a few places.
constexpr std::size_t KeptBars = 8;

// A copied pixel is the drawn one where the style drew it opaque or left it
// alone; one it drew half see-through could round otherwise over the window.
bool copyable(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb c) { return qAlpha(c) != 255 && qAlpha(c) != 0; }))
            return false;
    }
    return true;
}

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
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    QPainter p(this);
    if (const QImage* bar = drawnBar(option)) {
        p.drawImage(0, 0, *bar);
        return;
    }
    // As Qt's own paint, but the parts that lie wholly outside what is
    // repainted are left out, since the painter would clip all they draw.
    option.subControls = QStyle::SC_ScrollBarGroove;
    for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                    QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarFirst,
                                    QStyle::SC_ScrollBarLast, QStyle::SC_ScrollBarSlider}) {
        const QRect r = style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
        if (r.isEmpty() || event->region().intersects(r.adjusted(-Reach, -Reach, Reach, Reach)))
            option.subControls |= part;
    }
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
}

bool ThumbScrollBar::Drawn::drawsAs(const QStyleOptionSlider& option, const QFont& f) const
{
    return rect == option.rect && state == static_cast<int>(option.state) && direction == option.direction &&
           palette == option.palette.cacheKey() && font == f && minimum == option.minimum &&
           maximum == option.maximum && position == option.sliderPosition && value == option.sliderValue &&
           pageStep == option.pageStep && singleStep == option.singleStep && upsideDown == option.upsideDown;
}

const QImage* ThumbScrollBar::drawnBar(const QStyleOptionSlider& option)
{
    // A bar of one band has no fill that Qt hands to its threads, so Qt's own
    // paint serves it. A style sheet may style a bar by what the option does not carry.
    if (orientation() != Qt::Vertical || height() <= Band || devicePixelRatioF() != 1.0 ||
        style()->inherits("QStyleSheetStyle"))
        return nullptr;
    if (drawnBy_ != style()) {
        drawn_.clear();
        drawnBy_ = style();
    }
    const auto found =
        std::find_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) { return d.drawsAs(option, font()); });
    if (found != drawn_.end()) {
        std::rotate(drawn_.begin(), found, found + 1);
    } else {
        if (drawn_.size() == KeptBars)
            drawn_.pop_back();
        drawn_.insert(drawn_.begin(), drawAnew(option));
    }
    return drawn_.front().image.isNull() ? nullptr : &drawn_.front().image;
}

ThumbScrollBar::Drawn ThumbScrollBar::drawAnew(const QStyleOptionSlider& option) const
{
    Drawn d{option.rect,
            static_cast<int>(option.state),
            option.direction,
            option.palette.cacheKey(),
            font(),
            option.minimum,
            option.maximum,
            option.sliderPosition,
            option.sliderValue,
            option.pageStep,
            option.singleStep,
            option.upsideDown,
            QImage(size(), QImage::Format_ARGB32_Premultiplied)};
    d.image.fill(Qt::transparent);
    for (int top = 0; top < height(); top += Band) {
        // The band's rows of the image as an image of their own: the style
        // may set a clip of its own, but it cannot draw past the image's edges.
        const int rows = std::min(Band, height() - top);
        QImage band(d.image.scanLine(top), width(), rows, d.image.bytesPerLine(), d.image.format());
        QPainter p(&band);
        p.translate(0, -top);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
    }
    if (!copyable(d.image))
        d.image = QImage();
    return d;
}
