// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/MessageBoxButtonAccessible.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

// Presents a push button to assistive technology: name and pressed state are read from the live
// button at each query, the box's text is found by object name in the button's window, and a press
// runs through the button itself. What is not answered here comes from QAccessibleWidget.
MessageBoxButtonAccessible::MessageBoxButtonAccessible(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

QPushButton* MessageBoxButtonAccessible::button() const
{
    return static_cast<QPushButton*>(widget());
}

QString MessageBoxButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // An accessible name set on the button wins; otherwise each '&' is dropped, so "&OK" reads
        // as "OK".
        QString name = button()->text();
        return name.remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State MessageBoxButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isDown();
    s.defaultButton = button()->isDefault();
    return s;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
MessageBoxButtonAccessible::relations(QAccessible::Relation match) const
{
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> found;
    if (match & QAccessible::Label)
        if (auto* text = widget()->window()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text))
                found.append({iface, QAccessible::Label});
    // Label is masked out, so the base class cannot add labels of its own; a match of Label alone
    // leaves zero and skips it.
    const QAccessible::Relation rest = match & ~QAccessible::Relation(QAccessible::Label);
    if (rest)
        found += QAccessibleWidget::relations(rest);
    return found;
}

QStringList MessageBoxButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void MessageBoxButtonAccessible::doAction(const QString& actionName)
{
    // Checked again here, since a client may call an action that actionNames() did not offer; this
    // refuses the inherited actions too.
    if (!widget()->isEnabled())
        return;
    // As a click would, after showing the button pressed for a moment.
    if (actionName == pressAction())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}
