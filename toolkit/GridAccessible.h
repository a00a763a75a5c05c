// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/AccessibleGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>
#include <tuple>

// A control drawn as a grid: on the accessibility bus the image it is, which
// is also a table whose cells have names and screen extents, so that a screen
// reader's review reads it cell by cell; with no grid, an image alone. The
// table's children are its column headers, then each row's header and cells.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // `grid` is asked each time; null stands for no grid.
    GridAccessible(QWidget* control, const AccessibleGrid* const* grid);
    ~GridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int rowCount() const override;
    int columnCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What a cell of the table is: a column's header, a row's header or a cell.
    enum class Part { ColumnHeader, RowHeader, Cell };
    const AccessibleGrid* grid() const { return *grid_; }
    QAccessibleInterface* part(Part kind, int row, int column) const;

private:
    const AccessibleGrid* const* grid_;
    // The parts made so far, by kind, row and column; registered with the
    // accessibility cache, which deletes them when this table goes.
    mutable std::map<std::tuple<Part, int, int>, QAccessibleInterface*> parts_;
};
