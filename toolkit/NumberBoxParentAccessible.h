// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

// A plain container on the accessibility bus, as Qt has it, except that each
// number box among its children is listed as the box's editor, which stands
// for the whole box there.
class NumberBoxParentAccessible : public QAccessibleWidget {
public:
    NumberBoxParentAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList children() const;
};
