// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/AccessibleGrid.h"
#include "toolkit/Canvas.h"

#include <QRegion>
#include <QWidget>

#include <memory>

// The image control: shows its surface unscaled at its top-left corner; draws
// nothing of its own before the surface exists. The surface is created white,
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void markDirty(const QRect& r);
    void updateOpaque();

    std::unique_ptr<Canvas> canvas_;
    QRegion dirty_;  // surface pixels changed since they were last painted
    const AccessibleGrid* grid_ = nullptr;
};
