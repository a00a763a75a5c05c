// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Qt's accessibility bridge lives on the window's thread: a screen reader's
// call reaches it as an event posted there, and so do the answers to the key
// events Qt asks the screen reader about first (with a 100 ms timeout, after
// which the key goes to the widget). A walk sleeping between steps would leave
// both waiting up to the whole delay: the screen reader falls silent, its
// calls time out and its own keys leak into the window. So the sleep delivers
// the events posted to the bridge's objects, and only to them: a general
// sendPostedEvents(nullptr, QEvent::MetaCall) would also run every queued slot
// and zero-time timer of the program and of Qt, which belong to the dispatch
// after the delay. The bridge's calls that write are held back to that
// dispatch too: the accessible objects' entry point is taken over by a
// forwarder that passes reading calls straight on and queues the others.

#include "toolkit/AccessibleSleep.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QEvent>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

// The name Qt gives the bridge's connection to the accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString CachePath = QStringLiteral("/org/a11y/atspi/cache");
// How often the sleep looks for the bridge's events: a screen reader asks
// dozens of questions one after the other to speak one control.
constexpr std::chrono::milliseconds Slice{1};

class Forwarder;

// What the sleep keeps for the process: the bridge is one for all windows.
struct SleepState {
    bool sleeping = false;
    // The objects whose posted events the sleep delivers: the forwarder, the
    // bridge's objects on the connection and everything they own (the answers
    // to Qt's own calls, the key events' among them, go to those).
    QList<QPointer<QObject>> receivers;
    QPointer<Forwarder> forwarder;
    // Whether the program said that the sleep cannot find the bridge.
    bool told = false;
};

SleepState& ensureSleepState()
{
    static SleepState state;
    return state;
}

class Forwarder : public QDBusVirtualObject {
public:
    explicit Forwarder(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (ensureSleepState().sleeping) {
            if (readsOnly(message.interface(), message.member()))
                return bridge_->handleMessage(message, connection);
            if (held_.isEmpty())
                QCoreApplication::postEvent(this, new QEvent(heldEvent()));
            held_.append({message, connection});
            return true;
        }
        passHeld();
        return bridge_->handleMessage(message, connection);
    }

    static QEvent::Type heldEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != heldEvent())
            return QDBusVirtualObject::event(e);
        passHeld();
        return true;
    }

private:
    struct Held {
        QDBusMessage message;
        QDBusConnection connection;
    };

    void passHeld()
    {
        while (!held_.isEmpty()) {
            const Held call = held_.takeFirst();
            bridge_->handleMessage(call.message, call.connection);
        }
    }

    QDBusVirtualObject* bridge_;
    QList<Held> held_;
};

// Puts the forwarder in place where it is not yet, and says which detail of
// Qt's bridge that the sleep relies on did not hold; empty when it serves.
QString findBridge()
{
    SleepState& st = ensureSleepState();
    QList<QPointer<QObject>>& receivers = st.receivers;
    QDBusConnection connection(BridgeConnection);
    if (!connection.isConnected()) {
        receivers.clear();
        return QStringLiteral("Qt's accessibility bridge has no connection named '%1'").arg(BridgeConnection);
    }
    QObject* registered = connection.objectRegisteredAt(AccessiblePath);
    if (st.forwarder && registered == st.forwarder)
        return {};
    if (!registered)
        return QStringLiteral("the bridge's connection '%1' has no object at %2").arg(BridgeConnection, AccessiblePath);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(registered);
    if (!bridge)
        return QStringLiteral("the object at %1 is a %2, not a virtual object")
            .arg(AccessiblePath, QString::fromLatin1(registered->metaObject()->className()));
    auto* ours = new Forwarder(bridge);
    connection.unregisterObject(AccessiblePath);
    if (!connection.registerVirtualObject(AccessiblePath, ours, QDBusConnection::SubPath)) {
        connection.registerVirtualObject(AccessiblePath, bridge, QDBusConnection::SubPath);
        delete ours;
        return QStringLiteral("the forwarder could not be put at %1").arg(AccessiblePath);
    }
    st.forwarder = ours;
    receivers.clear();
    QObject* root = bridge->parent() ? bridge->parent() : bridge;
    receivers.append(root);
    for (QObject* o : root->findChildren<QObject*>())
        receivers.append(o);
    if (QObject* cache = connection.objectRegisteredAt(CachePath); cache && !receivers.contains(cache))
        receivers.append(cache);
    return {};
}

void serve()
{
    for (const QPointer<QObject>& o : std::as_const(ensureSleepState().receivers))
        if (o)
            QCoreApplication::sendPostedEvents(o, QEvent::MetaCall);
}

}  // namespace

bool readsOnly(const QString& interface, const QString& member)
{
    if (interface == QLatin1String("org.freedesktop.DBus.Properties"))
        return member != QLatin1String("Set");
    if (interface == QLatin1String("org.freedesktop.DBus.Introspectable") ||
        interface == QLatin1String("org.freedesktop.DBus.Peer"))
        return true;
    // The accessible interfaces read with Get…, Is… and Contains; every other
    // call (DoAction, GrabFocus, SetCurrentValue, the editable text, the
    // selection and the caret) changes something.
    return member.startsWith(QLatin1String("Get")) || member.startsWith(QLatin1String("Is")) ||
           member == QLatin1String("Contains");
}

QString screenReaderBridgeProblem()
{
    return findBridge();
}

void sleepServingScreenReader(std::chrono::milliseconds time)
{
    const QString problem = findBridge();
    // With the bridge on, a sleep that cannot find it leaves a screen reader
    // unanswered for every delay: said once, since a Qt update is the likely cause.
    SleepState& st = ensureSleepState();
    if (!problem.isEmpty() && QAccessible::isActive() && !st.told) {
        st.told = true;
        std::fprintf(stderr, "bludisko: a screen reader is not answered during a walk's delay: %s\n",
                     qUtf8Printable(problem));
    }
    if (!problem.isEmpty()) {
        std::this_thread::sleep_for(time);
        return;
    }
    const QDeadlineTimer deadline(time.count(), Qt::PreciseTimer);
    st.sleeping = true;
    for (;;) {
        serve();
        const auto left = deadline.remainingTimeAsDuration();
        if (left <= std::chrono::nanoseconds::zero())
            break;
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(left, Slice));
    }
    st.sleeping = false;
}
