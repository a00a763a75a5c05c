// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ImageControl.h"

#include "toolkit/AccessibleFactory.h"

#include <QPaintEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    ensureAccessibleFactory();
}

ImageControl::~ImageControl() = default;

Canvas& ImageControl::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(size());
        canvas_->setOnDamage([this](const QRect& r) { markDirty(r); });
        updateOpaque();
        markDirty(canvas_->image().rect());
    }
    return *canvas_;
}

void ImageControl::markDirty(const QRect& r)
{
    dirty_ += r;
    update(r);
}

void ImageControl::repaintNow()
{
    // Qt paints every pending update of the window along with this region, so
    // whatever was marked before is on the screen too. With nothing marked
    // (a paint of ours already showed it) repaint everything, to be sure.
    const QRegion region = dirty_.isEmpty() ? QRegion(rect()) : dirty_;
    dirty_ = QRegion();
    repaint(region);
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (!canvas_)
        return;
    const QImage& image = canvas_->image();
    QPainter p(this);
    // One surface pixel per logical pixel, never smoothed when the screen scales.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Copy only what needs painting: a window repaint may ask for all of it,
    // a numbered step for a 17 x 17 square.
    for (const QRect& r : event->region()) {
        const QRect part = r.intersected(image.rect());
        if (!part.isEmpty())
            p.drawImage(part.topLeft(), image, part);
    }
    dirty_ -= event->region();
}

void ImageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

// Where the surface covers the whole control, nothing behind it needs painting;
// beyond a smaller surface the parent shows through.
void ImageControl::updateOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent, canvas_ && canvas_->image().rect().contains(rect()));
}
