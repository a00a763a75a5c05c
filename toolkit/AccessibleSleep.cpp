// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// Qt's accessibility bridge lives on the window's thread: a screen reader's
// call reaches it as an event posted there, and so do the answers to the key
// events Qt asks the screen reader about first. A walk sleeping between steps
// would leave both waiting up to the whole delay: the screen reader falls
// silent, its calls time out and its own keys leak into the window.
//
// So the accessible objects' entry point is taken over by a forwarder that
// lives on a thread of its own: Qt's D-Bus thread hands it each call at once,
// and it queues the call for the window's thread and wakes it. The sleep waits
// on that queue and answers each call as it comes: a read and a call the
// bridge does not know go to the bridge at once, a known write with arguments
// of another kind gets its error from the sleep itself; a known write is
// answered at once as accepted, and what it changes is carried out at the
// dispatch after the delay, by a copy that cannot answer a second time (a
// client that waited the whole delay would time out, and a late second answer
// to one call breaks some clients). Outside a sleep a posted event passes the
// queue on in the next dispatch, the held writes first. Besides the calls the
// sleep delivers only the events posted to the bridge's own objects (the
// answers to Qt's own calls): a general sendPostedEvents(nullptr,
// QEvent::MetaCall) would also run every queued slot and zero-time timer of
// the program and of Qt, which belong to the dispatch after the delay.

#include "toolkit/AccessibleSleep.h"

#include "toolkit/EarlyKeys.h"
#include "toolkit/HeldWrites.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The name Qt gives the bridge's connection to the accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString CachePath = QStringLiteral("/org/a11y/atspi/cache");
// A connection that is never made: a held write carried out on it cannot
// answer its caller a second time.
const QString NoAnswer = QStringLiteral("bludisko-held-write");
// How often the sleep delivers the answers to Qt's own calls and hands the
// keys pressed to the screen reader; a screen reader's calls wake it at once.
constexpr std::chrono::milliseconds Slice{10};
#ifndef NDEBUG
constexpr std::chrono::milliseconds LongWait{50};
#endif

// A screen reader's call, as the forwarder took it.
struct Call {
    QDBusMessage message;
    QDBusConnection connection;
    Clock::time_point arrived;
};

// The calls on their way from the forwarder's thread to the window's.
struct CallQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Call> calls;
    bool sleeping = false;
    bool drainPosted = false;
    // Where a drain is posted outside a sleep: an object of the window's thread.
    QObject* dispatch = nullptr;
};

class Forwarder;
class Dispatch;

// What the sleep keeps for the process: the bridge is one for all windows.
struct SleepState {
    CallQueue queue;
    QThread thread;
    QPointer<Forwarder> forwarder;
    QPointer<QDBusVirtualObject> bridge;
    QPointer<Dispatch> dispatch;
    QList<Call> held;
    // The objects whose posted events the sleep delivers: the bridge's
    // objects on the connection and everything they own (the answers to Qt's
    // own calls, the key events' among them, go to those).
    QList<QPointer<QObject>> receivers;
    // Whether the program said that the sleep cannot find the bridge.
    bool told = false;

    ~SleepState()
    {
        thread.quit();
        thread.wait();
    }
};

void takeDown();

SleepState& ensureSleepState()
{
    static SleepState state;
    return state;
}

class Forwarder : public QDBusVirtualObject {
public:
    explicit Forwarder(QDBusVirtualObject* bridge) : bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_ ? bridge_->introspect(path) : QString(); }

    // On the forwarder's thread.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QPointer<QDBusVirtualObject> bridge_;
};

// The window thread's side: takes the queue into a dispatch, and carries out
// the held writes there.
class Dispatch : public QObject {
public:
    static QEvent::Type drainEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    static QEvent::Type heldEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

protected:
    bool event(QEvent* e) override;
};

bool Forwarder::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    CallQueue& q = ensureSleepState().queue;
    const std::lock_guard lock(q.mutex);
    q.calls.push_back({message, connection, Clock::now()});
    if (q.sleeping) {
        q.wake.notify_one();
    } else if (!q.drainPosted && q.dispatch) {
        q.drainPosted = true;
        QCoreApplication::postEvent(q.dispatch, new QEvent(Dispatch::drainEvent()));
    }
    return true;
}

void logWait([[maybe_unused]] const Call& call)
{
#ifndef NDEBUG
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - call.arrived);
    if (waited > LongWait)
        std::fprintf(stderr, "bludisko: a screen reader's call %s.%s on %s waited %lld ms\n",
                     qUtf8Printable(call.message.interface()), qUtf8Printable(call.message.member()),
                     qUtf8Printable(call.message.path()), static_cast<long long>(waited.count()));
#endif
}

// Hands a call to the bridge; a call it does not take gets the error it
// would have had from Qt without the forwarder.
void pass(const Call& call)
{
    QDBusVirtualObject* bridge = ensureSleepState().bridge;
    if (bridge && bridge->handleMessage(call.message, call.connection))
        return;
    if (call.message.isReplyRequired())
        call.connection.send(call.message.createErrorReply(
            QDBusError::UnknownMethod, QStringLiteral("No such method '%1' in interface '%2' at object path '%3'")
                                           .arg(call.message.member(), call.message.interface(), call.message.path())));
}

void passHeld()
{
    SleepState& st = ensureSleepState();
    const QDBusConnection none(NoAnswer);
    while (!st.held.isEmpty()) {
        const Call call = st.held.takeFirst();
        if (QDBusVirtualObject* bridge = st.bridge)
            bridge->handleMessage(call.message, none);
    }
}

void answer(const Call& call, bool sleeping)
{
    logWait(call);
    SleepState& st = ensureSleepState();
    if (!sleeping) {
        passHeld();
        pass(call);
        return;
    }
    if (malformedWrite(call.message)) {
        if (call.message.isReplyRequired())
            call.connection.send(call.message.createErrorReply(
                QDBusError::InvalidArgs,
                QStringLiteral("%1.%2 takes no arguments of signature '%3'")
                    .arg(call.message.interface(), call.message.member(), call.message.signature())));
        return;
    }
    const std::optional<HeldAnswer> accepted =
        st.bridge ? heldWrite(call.message, *st.bridge) : std::optional<HeldAnswer>();
    if (!accepted) {
        pass(call);
        return;
    }
    if (call.message.isReplyRequired())
        call.connection.send(*accepted == HeldAnswer::True ? call.message.createReply(QVariant(true))
                                                           : call.message.createReply());
    if (st.held.isEmpty() && st.dispatch)
        QCoreApplication::postEvent(st.dispatch, new QEvent(Dispatch::heldEvent()));
    st.held.append(call);
}

// Answers the calls queued so far; true when there were any.
bool answerQueued(bool sleeping)
{
    CallQueue& q = ensureSleepState().queue;
    std::unique_lock lock(q.mutex);
    if (!sleeping)
        q.drainPosted = false;
    bool any = false;
    while (!q.calls.empty()) {
        const Call call = std::move(q.calls.front());
        q.calls.pop_front();
        lock.unlock();
        answer(call, sleeping);
        any = true;
        lock.lock();
    }
    return any;
}

bool Dispatch::event(QEvent* e)
{
    if (e->type() == drainEvent()) {
        answerQueued(false);
        return true;
    }
    if (e->type() == heldEvent()) {
        passHeld();
        return true;
    }
    return QObject::event(e);
}

// The bridge back in its place, the forwarder's thread ended: Qt's objects
// go with the application.
void takeDown()
{
    SleepState& st = ensureSleepState();
    QDBusConnection connection(BridgeConnection);
    if (st.forwarder && connection.isConnected() && connection.objectRegisteredAt(AccessiblePath) == st.forwarder) {
        connection.unregisterObject(AccessiblePath);
        if (st.bridge)
            connection.registerVirtualObject(AccessiblePath, st.bridge, QDBusConnection::SubPath);
    }
    st.thread.quit();
    st.thread.wait();
    delete st.forwarder.data();
    st.held.clear();
    st.receivers.clear();
    {
        const std::lock_guard lock(st.queue.mutex);
        st.queue.calls.clear();
        st.queue.drainPosted = false;
        st.queue.dispatch = nullptr;
    }
    delete st.dispatch.data();
}

// Puts the forwarder in place where it is not yet, and says which detail of
// Qt's bridge that the sleep relies on did not hold; empty when it serves.
QString findBridge()
{
    SleepState& st = ensureSleepState();
    QDBusConnection connection(BridgeConnection);
    if (!connection.isConnected()) {
        st.receivers.clear();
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
    if (!st.dispatch) {
        st.dispatch = new Dispatch;
        const std::lock_guard lock(st.queue.mutex);
        st.queue.dispatch = st.dispatch;
    }
    if (!st.thread.isRunning()) {
        st.thread.setObjectName(QStringLiteral("AccessibleSleep"));
        st.thread.start();
        // Before Qt's objects go with the application.
        qAddPostRoutine(takeDown);
    }
    // Held writes and queued calls of an earlier bridge go to that one.
    passHeld();
    answerQueued(false);
    auto* ours = new Forwarder(bridge);
    connection.unregisterObject(AccessiblePath);
    if (!connection.registerVirtualObject(AccessiblePath, ours, QDBusConnection::SubPath)) {
        connection.registerVirtualObject(AccessiblePath, bridge, QDBusConnection::SubPath);
        delete ours;
        return QStringLiteral("the forwarder could not be put at %1").arg(AccessiblePath);
    }
    // Registered first: Qt gives the object helpers of its own, which move with it.
    ours->moveToThread(&st.thread);
    if (st.forwarder)
        st.forwarder->deleteLater();
    st.forwarder = ours;
    st.bridge = bridge;
    st.receivers.clear();
    QObject* root = bridge->parent() ? bridge->parent() : bridge;
    st.receivers.append(root);
    for (QObject* o : root->findChildren<QObject*>())
        st.receivers.append(o);
    if (QObject* cache = connection.objectRegisteredAt(CachePath); cache && !st.receivers.contains(cache))
        st.receivers.append(cache);
    return {};
}

void serveQtsOwn()
{
    for (const QPointer<QObject>& o : std::as_const(ensureSleepState().receivers))
        if (o)
            QCoreApplication::sendPostedEvents(o, QEvent::MetaCall);
}

}  // namespace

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
    const Clock::time_point deadline = Clock::now() + time;
    CallQueue& q = st.queue;
    {
        const std::lock_guard lock(q.mutex);
        q.sleeping = true;
    }
    EarlyKeys::beginSleep();
    Clock::time_point served = Clock::now();
    serveQtsOwn();
    for (;;) {
        answerQueued(true);
        const Clock::time_point now = Clock::now();
        if (now - served >= Slice) {
            serveQtsOwn();
            EarlyKeys::serve();
            served = now;
        }
        if (now >= deadline)
            break;
        std::unique_lock lock(q.mutex);
        if (q.calls.empty())
            q.wake.wait_until(lock, std::min(deadline, served + Slice));
    }
    // What came in after the last look goes to the dispatch.
    const std::lock_guard lock(q.mutex);
    q.sleeping = false;
    if (!q.calls.empty() && !q.drainPosted && q.dispatch) {
        q.drainPosted = true;
        QCoreApplication::postEvent(q.dispatch, new QEvent(Dispatch::drainEvent()));
    }
}
