#include "toolkit/ImageControl.h"

#include <QPaintEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

ImageControl::~ImageControl() = default;

Canvas& ImageControl::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>(size());
        // Drawing only marks the control for a later paint.
        canvas_->setOnDamage([this](const QRect& r) { update(r); });
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        update();
    }
    return *canvas_;
}

void ImageControl::repaintNow()
{
    repaint();
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (!canvas_)
        return;
    QPainter p(this);
    // One surface pixel per logical pixel, never smoothed when the screen scales.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = event->rect().intersected(canvas_->image().rect());
    if (!r.isEmpty())
        p.drawImage(r.topLeft(), canvas_->image(), r);
}
