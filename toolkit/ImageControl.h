// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/AccessibleGrid.h"
#include "toolkit/Canvas.h"
#include "toolkit/PixelSpread.h"

#include <QRegion>
#include <QWidget>

#include <memory>
#include <vector>

// The image control: shows its surface unscaled at its top-left corner; draws
// nothing of its own before the surface exists. On a screen that scales by a
// whole number each surface pixel becomes that many device pixels each way; at
// a fractional scale the surface is spread row by row and column by column
// (spreadPixels) over the grids its owner names, starting at a whole device
// pixel, so that the grid's lines keep one device width and nothing is smoothed. The surface is created white,
// with the control's size, the first time canvas() is called, and never resized.
// Drawing on the surface only marks the changed pixels for a later paint.
// On the accessibility bus an image, with the control's accessible name and
// description: its owner keeps the description in step with what is drawn.
// Given a grid, it is a table of the grid's cells instead (GridAccessible).
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    Canvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }

    // Puts the present surface on the screen before returning, painting only
    // what changed since it was last shown.
    void repaintNow();

    // What a screen reader reads the picture as, cell by cell; null: a plain
    // image. The grid must outlive the control or be set back to null.
    void setAccessibleGrid(const AccessibleGrid* grid) { grid_ = grid; }
    const AccessibleGrid* const* accessibleGrid() const { return &grid_; }
    // The patterns of the surface's columns and rows whose lines keep one
    // device width at a fractional scale.
    void setPixelGrid(const PixelGrid& columns, const PixelGrid& rows);
    // Whether a fractional scale spreads the surface (the default) or leaves
    // it to Qt's scaling, whose lines come out one or two device pixels wide:
    // the benches time the one beside the other.
    void setSpread(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void markDirty(const QRect& r);
    void updateOpaque();
    void paintSpread(QPainter& p, const QRegion& region, double scale);
    void spreadFor(double scale, QPointF offset);
    QRect deviceRect(const QRect& surfacePart) const;

    std::unique_ptr<Canvas> canvas_;
    QRegion dirty_;  // surface pixels changed since they were last painted
    const AccessibleGrid* grid_ = nullptr;

    // The surface spread over the device pixels at a fractional scale.
    PixelGrid columnGrid_;
    PixelGrid rowGrid_;
    bool spreadOn_ = true;
    double spreadScale_ = 0;  // the scale `spread_` is for; 0: none made
    QPointF spreadOffset_;    // and where the control's corner falls within its device pixel
    std::vector<int> columnStart_;
    std::vector<int> rowStart_;
    std::vector<int> columnOf_;  // the surface column each device column shows
    std::vector<int> rowOf_;
    QImage spread_;
    QRegion spreadStale_;  // surface pixels changed since `spread_` was brought up to date
};
