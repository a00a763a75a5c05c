// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MessageBoxAccessible.h"

#include "toolkit/MessageBox.h"

// Presents the box as an alert whose name and value are read from it at each query, other texts
// coming from QAccessibleWidget.
MessageBoxAccessible::MessageBoxAccessible(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

QString MessageBoxAccessible::text(QAccessible::Text t) const
{
    // The cast is unchecked: the constructor takes nothing but a MessageBox.
    const auto* box = static_cast<const MessageBox*>(widget());
    switch (t) {
    case QAccessible::Name: {
        const QString title = QAccessibleWidget::text(t);
        return title.isEmpty() ? box->message() : title;
    }
    case QAccessible::Value:
        return box->message();
    default:
        return QAccessibleWidget::text(t);
    }
}
