// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QPushButton;

// The OK button of the program's box: a push button that presses as Qt's
// own does, labelled by the box's text. A screen reader then says the text
// with the button it focuses ("Mám OK push button") and on its where-am-I,
// and not a second time as the box's own text.
class MessageBoxButtonAccessible final : public QAccessibleWidget {
public:
    explicit MessageBoxButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QPushButton* button() const;
};
