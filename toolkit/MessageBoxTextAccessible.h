// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLabel;

// The text of the program's box: a label named by the whole message, which
// labels the box's OK button. Being a label of a control, it is not read a
// second time as the text of the alert itself.
class MessageBoxTextAccessible final : public QAccessibleWidget {
public:
    explicit MessageBoxTextAccessible(QLabel* label);

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};
