// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>

// What a control drawn as a grid of cells tells a screen reader about them:
// a table of rows and columns with their headers, each cell named by what it
// shows. Rows and columns count from 0; rectangles are in the control's own
// coordinates. Every answer is asked for when a screen reader reads it, so it
// is always what the control shows now.
class AccessibleGrid {
public:
    virtual ~AccessibleGrid() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString rowHeader(int row) const = 0;
    virtual QString columnHeader(int column) const = 0;
    virtual QString cellName(int row, int column) const = 0;
    virtual QRect cellRect(int row, int column) const = 0;
    virtual QRect rowHeaderRect(int row) const = 0;
    virtual QRect columnHeaderRect(int column) const = 0;
};
