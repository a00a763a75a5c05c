// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/NumberBoxParentAccessible.h"

#include "toolkit/NumberBox.h"

#include <QFocusFrame>
#include <QLineEdit>
#include <QMenu>

NumberBoxParentAccessible::NumberBoxParentAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

// The children Qt lists for any widget: not windows, focus frames, menus or
// the helpers that Qt names for itself.
QWidgetList NumberBoxParentAccessible::children() const
{
    QWidgetList list;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QFocusFrame*>(child) || qobject_cast<QMenu*>(child))
            continue;
        const QString name = child->objectName();
        if (name == u"qt_rubberband" || name == u"qt_qmainwindow_extended_splitter" || name == u"qt_spinbox_lineedit")
            continue;
        if (auto* box = qobject_cast<NumberBox*>(child)) {
            // Still being built when it has no editor yet.
            if (box->editor())
                list.append(box->editor());
            continue;
        }
        list.append(child);
    }
    return list;
}

int NumberBoxParentAccessible::childCount() const
{
    return static_cast<int>(children().size());
}

QAccessibleInterface* NumberBoxParentAccessible::child(int index) const
{
    const QWidgetList list = children();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
}

int NumberBoxParentAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
}
