// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Switches Qt's accessibility on, as a running screen reader does, and records
// every event that Qt would send to the accessibility bus while it lives. Qt
// sends nothing while accessibility is off, and only the platform can switch
// it on: hence Qt's private platform interface, as Qt's own tests use it.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessibleInterface* iface;  // what the bridge would report the event for
        QVariant value;               // of a value change
        int position = -1;            // of a text change
        QString removed, inserted;    // by a text change
        QString name;                 // of an object shown, as it was then
    };

    AccessibleEvents()
    {
        current() = this;
        previous_ = QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }
    ~AccessibleEvents()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    static bool available() { return platform() != nullptr; }

    QList<Event> of(QAccessible::Event type) const
    {
        QList<Event> found;
        for (const Event& e : events)
            if (e.type == type)
                found.append(e);
        return found;
    }
    QList<Event> of(QAccessible::Event type, const QObject* object) const
    {
        QList<Event> found;
        for (const Event& e : of(type))
            if (e.object == object)
                found.append(e);
        return found;
    }
    void clear() { events.clear(); }

    QList<Event> events;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
    static QPlatformAccessibility* platform()
    {
        QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
        return integration ? integration->accessibility() : nullptr;
    }
    static AccessibleEvents*& current()
    {
        static AccessibleEvents* recorder = nullptr;
        return recorder;
    }
    static void record(QAccessibleEvent* event)
    {
        if (!current())
            return;
        Event e{event->type(), event->object(), event->accessibleInterface(), {}, -1, {}, {}, {}};
        if (event->type() == QAccessible::ObjectShow && e.iface)
            e.name = e.iface->text(QAccessible::Name);
        if (event->type() == QAccessible::ValueChanged)
            e.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (event->type() == QAccessible::TextInserted) {
            const auto* t = static_cast<QAccessibleTextInsertEvent*>(event);
            e.position = t->changePosition();
            e.inserted = t->textInserted();
        } else if (event->type() == QAccessible::TextRemoved) {
            const auto* t = static_cast<QAccessibleTextRemoveEvent*>(event);
            e.position = t->changePosition();
            e.removed = t->textRemoved();
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto* t = static_cast<QAccessibleTextUpdateEvent*>(event);
            e.position = t->changePosition();
            e.removed = t->textRemoved();
            e.inserted = t->textInserted();
        }
        current()->events.append(e);
    }
};
