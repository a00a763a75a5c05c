// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MessageBoxTextAccessible.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

// Exposes a label as static text that points to the OK button of the message box it sits in, the
// counterpart of the Label relation the button reports.
MessageBoxTextAccessible::MessageBoxTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
MessageBoxTextAccessible::relations(QAccessible::Relation match) const
{
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
    // A window that is no QMessageBox, or has no OK button, just yields no such relation.
    if (match & QAccessible::Labelled)
        if (const auto* box = qobject_cast<const QMessageBox*>(widget()->window()))
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ok))
                    found.append({iface, QAccessible::Labelled});
    // The base class is asked only for what remains.
    const QAccessible::Relation rest = match & ~QAccessible::Relation(QAccessible::Labelled);
    if (rest)
        found += QAccessibleWidget::relations(rest);
    return found;
}
