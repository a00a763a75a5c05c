// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/ImageControl.h"

#include "toolkit/AccessibleFactory.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The scale at which the surface is spread rather than copied.
bool isFractional(double scale)
{
    return std::abs(scale - std::round(scale)) > 1e-9;
}

// A surface pixel lies at most about one device pixel from where plain
// scaling would put it; what is marked for painting is widened by this much,
// so that Qt's clip of an update covers the device pixels that show it.
constexpr int SpreadMargin = 2;

// The device pixel at each position, from where each surface pixel begins.
std::vector<int> inverse(const std::vector<int>& starts)
{
    std::vector<int> of(static_cast<std::size_t>(starts.back()));
    for (std::size_t j = 0; j + 1 < starts.size(); ++j)
        for (int d = starts[j]; d < starts[j + 1]; ++d)
            of[static_cast<std::size_t>(d)] = static_cast<int>(j);
    return of;
}

}  // namespace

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

void ImageControl::setPixelGrid(const PixelGrid& columns, const PixelGrid& rows)
{
    columnGrid_ = columns;
    rowGrid_ = rows;
    spreadScale_ = 0;
    update();
}

void ImageControl::setSpread(bool on)
{
    spreadOn_ = on;
    spreadScale_ = 0;
    update();
}

void ImageControl::markDirty(const QRect& r)
{
    dirty_ += r;
    if (!spreadOn_ || !isFractional(devicePixelRatioF())) {
        update(r);
        return;
    }
    spreadStale_ += r;
    update(r.adjusted(-SpreadMargin, -SpreadMargin, SpreadMargin, SpreadMargin));
}

void ImageControl::repaintNow()
{
    // Qt paints every pending update of the window along with this region, so
    // whatever was marked before is on the screen too. With nothing marked
    // (a paint of ours already showed it) repaint everything, to be sure.
    QRegion region = dirty_.isEmpty() ? QRegion(rect()) : dirty_;
    dirty_ = QRegion();
    if (spreadOn_ && isFractional(devicePixelRatioF())) {
        QRegion widened;
        for (const QRect& r : region)
            widened += r.adjusted(-SpreadMargin, -SpreadMargin, SpreadMargin, SpreadMargin);
        region = widened;
    }
    repaint(region);
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (!canvas_)
        return;
    const QImage& image = canvas_->image();
    QPainter p(this);
    if (const double scale = devicePixelRatioF(); spreadOn_ && isFractional(scale)) {
        paintSpread(p, event->region(), scale);
        dirty_ -= event->region();
        return;
    }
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

void ImageControl::spreadFor(double scale, QPointF offset)
{
    if (scale == spreadScale_ && offset == spreadOffset_)
        return;
    const QSize size = canvas_->image().size();
    columnStart_ = spreadPixels(size.width(), scale, columnGrid_, offset.x());
    rowStart_ = spreadPixels(size.height(), scale, rowGrid_, offset.y());
    columnOf_ = inverse(columnStart_);
    rowOf_ = inverse(rowStart_);
    spread_ = QImage(columnStart_.back(), rowStart_.back(), QImage::Format_RGB32);
    spreadStale_ = canvas_->image().rect();
    spreadScale_ = scale;
    spreadOffset_ = offset;
}

QRect ImageControl::deviceRect(const QRect& surfacePart) const
{
    const auto at = [](const std::vector<int>& starts, int j) { return starts[static_cast<std::size_t>(j)]; };
    return QRect(QPoint(at(columnStart_, surfacePart.left()), at(rowStart_, surfacePart.top())),
                 QPoint(at(columnStart_, surfacePart.right() + 1) - 1, at(rowStart_, surfacePart.bottom() + 1) - 1));
}

void ImageControl::paintSpread(QPainter& p, const QRegion& region, double scale)
{
    // Where the control's corner falls among the device pixels: Qt clips it
    // to the nearest device pixels of its two ends, so its device size follows.
    const QTransform device = p.deviceTransform();
    const QPointF corner(device.dx() - std::floor(device.dx()), device.dy() - std::floor(device.dy()));
    spreadFor(scale, corner);
    const QImage& image = canvas_->image();
    // The changed surface pixels into the spread picture, each device pixel
    // taking the surface pixel it shows.
    for (const QRect& r : spreadStale_) {
        const QRect part = r.intersected(image.rect());
        if (part.isEmpty())
            continue;
        const QRect device = deviceRect(part);
        for (int y = device.top(); y <= device.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(rowOf_[static_cast<std::size_t>(y)]));
            auto* to = reinterpret_cast<QRgb*>(spread_.scanLine(y));
            for (int x = device.left(); x <= device.right(); ++x)
                to[x] = from[columnOf_[static_cast<std::size_t>(x)]];
        }
    }
    spreadStale_ = QRegion();
    // Drawn in device pixels from the whole device pixel nearest the control's
    // corner, where Qt's clip of it begins: a half pixel would blend a row or column.
    p.setWorldTransform(QTransform::fromTranslate(std::round(device.dx()), std::round(device.dy())) *
                        device.inverted());
    for (const QRect& r : region) {
        const QRect part = r.intersected(image.rect());
        if (!part.isEmpty()) {
            const QRect shown = deviceRect(part);
            p.drawImage(shown.topLeft(), spread_, shown);
        }
    }
}
