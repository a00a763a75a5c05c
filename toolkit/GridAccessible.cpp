// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/GridAccessible.h"

#include <QWidget>

namespace {

using Part = GridAccessible::Part;

// One header or cell of the table. It holds no state of its own: every
// answer is asked of the grid when read.
class GridPart final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Made by GridAccessible::part(), which passes -1 for the index a header does not have. The
    // bare table pointer holds because the table deletes its parts in its own destructor.
    GridPart(GridAccessible* table, Part kind, int row, int column)
        : table_(table), kind_(kind), row_(row), column_(column)
    {
    }

    // A part stays registered after its row or column has gone from the grid, so the indexes are
    // compared with the present counts at each call. A header is checked only along the direction
    // it has an index for.
    bool isValid() const override
    {
        const AccessibleGrid* grid = table_->grid();
        if (!table_->isValid() || !grid)
            return false;
        return (kind_ == Part::ColumnHeader || row_ < grid->rowCount()) &&
               (kind_ == Part::RowHeader || column_ < grid->columnCount());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const AccessibleGrid* grid = table_->grid();
        // isValid() also rules out a null grid, which the calls below rely on. Texts other than
        // the name are empty.
        if (t != QAccessible::Name || !isValid())
            return {};
        switch (kind_) {
        case Part::ColumnHeader:
            return grid->columnHeader(column_);
        case Part::RowHeader:
            return grid->rowHeader(row_);
        case Part::Cell:
            break;
        }
        return grid->cellName(row_, column_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const AccessibleGrid* grid = table_->grid();
        const auto* control = static_cast<const QWidget*>(table_->object());
        if (!isValid() || !control)
            return {};
        // The grid answers in the control's own coordinates, while accessibility rectangles are in
        // screen coordinates, so the corner is mapped and the size kept.
        const QRect local = kind_ == Part::ColumnHeader ? grid->columnHeaderRect(column_)
                            : kind_ == Part::RowHeader  ? grid->rowHeaderRect(row_)
                                                        : grid->cellRect(row_, column_);
        return {control->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::Role role() const override
    {
        switch (kind_) {
        case Part::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Part::RowHeader:
            return QAccessible::RowHeader;
        case Part::Cell:
            break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const auto* control = static_cast<const QWidget*>(table_->object());
        s.invisible = !control || !control->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headers return null here, so only cells offer row, column and header lookups to a screen
        // reader.
        if (type == QAccessible::TableCellInterface && kind_ == Part::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The key is the one child() uses for this header, so both give the same object.
        return {table_->part(Part::ColumnHeader, -1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {table_->part(Part::RowHeader, row_, -1)}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    GridAccessible* table_;
    Part kind_;
    int row_;
    int column_;
};

}  // namespace

// The second argument points to a pointer, not to a grid: the methods here fetch the grid through
// grid() each time and allow for null. The role is Graphic whether or not there is a grid.
GridAccessible::GridAccessible(QWidget* control, const AccessibleGrid* const* grid)
    : QAccessibleWidget(control, QAccessible::Graphic), grid_(grid)
{
}

GridAccessible::~GridAccessible()
{
    // The parts belong to Qt's accessibility cache, so they are deleted by id through it; a plain
    // delete would leave the cache holding dangling pointers.
    for (const auto& [key, made] : parts_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without a grid the control offers no table and answers as an ordinary widget.
    if (type == QAccessible::TableInterface && grid())
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::rowCount() const
{
    return grid() ? grid()->rowCount() : 0;
}

int GridAccessible::columnCount() const
{
    return grid() ? grid()->columnCount() : 0;
}

int GridAccessible::childCount() const
{
    const int columns = columnCount();
    // Column headers come first, then for each row its header and its cells: 3 rows of 4 columns
    // make 4 + 3 * 5 = 19. If either count is zero there are no children, headers included.
    return rowCount() > 0 && columns > 0 ? columns + rowCount() * (columns + 1) : 0;
}

// Makes a part the first time it is asked for and returns the same object from then on, which
// indexOfChild() needs since it compares pointers. Indexes are not checked here; child() and
// cellAt() do that first.
QAccessibleInterface* GridAccessible::part(Part kind, int row, int column) const
{
    const auto key = std::make_tuple(kind, row, column);
    auto found = parts_.find(key);
    if (found == parts_.end()) {
        found = parts_.emplace(key, new GridPart(const_cast<GridAccessible*>(this), kind, row, column)).first;
        // The cache owns it from here; this table deletes it from the cache when it goes.
        QAccessible::registerAccessibleInterface(found->second);
    }
    return found->second;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    const int columns = columnCount();
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < columns)
        return part(Part::ColumnHeader, -1, index);
    // Past the column headers each row takes columns + 1 places. With 4 columns, index 11 leaves
    // 7: row 7 / 5 = 1, place 7 % 5 = 2, so the cell in column 1.
    const int row = (index - columns) / (columns + 1);
    const int within = (index - columns) % (columns + 1);
    return within == 0 ? part(Part::RowHeader, row, -1) : part(Part::Cell, row, within - 1);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || child->parent() != this)
        return -1;
    const int columns = columnCount();
    // The reverse of child(): the part is found by its address and its key gives the place. With 4
    // columns, the cell at row 1, column 1 is 4 + 1 * 5 + 1 + 1 = 11.
    for (const auto& [key, made] : parts_) {
        if (made != child)
            continue;
        const auto [kind, row, column] = key;
        switch (kind) {
        case Part::ColumnHeader:
            return column;
        case Part::RowHeader:
            return columns + row * (columns + 1);
        case Part::Cell:
            return columns + row * (columns + 1) + 1 + column;
        }
    }
    return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, as rect() gives them. The first hit in child order wins, and
    // the search creates the parts it passes that were not made yet.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
            return c;
    return nullptr;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    // Without a grid both counts are 0, so this turns down every index then too.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return part(Part::Cell, row, column);
}

QString GridAccessible::columnDescription(int column) const
{
    // The range check comes first because it also keeps a null grid from being used: its column
    // count reads as 0. An index out of range gives an empty string.
    return column >= 0 && column < columnCount() ? grid()->columnHeader(column) : QString();
}

QString GridAccessible::rowDescription(int row) const
{
    return row >= 0 && row < rowCount() ? grid()->rowHeader(row) : QString();
}
