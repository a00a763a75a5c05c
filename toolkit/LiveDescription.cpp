// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/LiveDescription.h"

#include "toolkit/AccessibleFactory.h"

#include <QAccessible>
#include <QPushButton>

// Stores a callback in a child object of the control and calls it whenever the description is read
// through the button's accessible interface. attach() creates the child, of() finds it again by
// type, and the interface's text() looks it up at each read, so nothing is cached and a replaced
// callback counts at once. The control owns the child, so the callback goes with it.
LiveDescription::LiveDescription(QWidget* control, std::function<QString()> describe)
    : QObject(control), describe_(std::move(describe))
{
}

void LiveDescription::attach(QWidget* control, std::function<QString()> describe)
{
    // Comes before the query below, which may itself create the interface.
    ensureAccessibleFactory();
    // Keeps one child per control, as of() returns just the first it finds; deleting null does
    // nothing.
    delete of(control);
    new LiveDescription(control, std::move(describe));
    // An interface Qt made before would not read it: dropped, so that the
    // next question reaches the factory again.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        iface && !dynamic_cast<LiveDescriptionButtonAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

LiveDescription* LiveDescription::of(const QWidget* control)
{
    // Direct children only, so that a container does not answer with the description of a control
    // inside it.
    return control ? control->findChild<LiveDescription*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

LiveDescriptionButtonAccessible::LiveDescriptionButtonAccessible(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QString LiveDescriptionButtonAccessible::text(QAccessible::Text t) const
{
    const auto* button = static_cast<const QPushButton*>(widget());
    switch (t) {
    case QAccessible::Name:
        if (!button->accessibleName().isEmpty())
            return button->accessibleName();
        // The mnemonic mark is left out of the name: "&Start" reads "Start".
        return QString(button->text()).remove(QLatin1Char('&'));
    case QAccessible::Description:
        if (const LiveDescription* live = LiveDescription::of(button))
            return live->describe();
        return {};
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State LiveDescriptionButtonAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const auto* button = static_cast<const QPushButton*>(widget());
    s.pressed = button->isDown();
    s.defaultButton = button->isDefault();
    return s;
}

QStringList LiveDescriptionButtonAccessible::actionNames() const
{
    QStringList names;
    // A disabled button does not offer the press, but keeps the actions the base class lists.
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void LiveDescriptionButtonAccessible::doAction(const QString& actionName)
{
    // Checked again here, since the button may have been disabled after the names were read.
    if (!widget()->isEnabled())
        return;
    // As Qt's own button interface does, so that a screen reader's press
    // looks like a click on the screen.
    if (actionName == pressAction())
        static_cast<QPushButton*>(widget())->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}
