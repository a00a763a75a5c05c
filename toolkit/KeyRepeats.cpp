// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/KeyRepeats.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
// XKB's header names a field `explicit`, a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#endif

namespace {

// Asks the X server to send a held key's repeats as presses without
// releases; nothing off X11, or where the server has no XKB.
void askForDetectableRepeats()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, with no connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Qt has set XKB up on its connection; asking again is harmless and makes sure.
    std::free(xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
#endif
}

// The key as the keyboard knows it: its scan code where the platform gives
// one, so that a key keeps its identity whatever its modifiers make of it.
quint32 keyOf(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? event.nativeScanCode() : 0x80000000u | static_cast<quint32>(event.key());
}

// Whether `receiver` is where Qt passes on an event last delivered to `last`:
// from a window to its widgets, or from a widget to one of its parents.
bool passedOn(const QObject* last, const QObject* receiver)
{
    if (!last || last == receiver || !receiver->isWidgetType())
        return false;
    if (last->isWindowType())
        return true;
    return last->isWidgetType() &&
           static_cast<const QWidget*>(receiver)->isAncestorOf(static_cast<const QWidget*>(last));
}

}  // namespace

KeyRepeats::KeyRepeats()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        setParent(app);
        app->installEventFilter(this);
    }
    askForDetectableRepeats();
}

KeyRepeats& KeyRepeats::instance()
{
    // Owned by the application it filters: made again for an application
    // made after that one is gone, or after none was there to own it.
    static QPointer<KeyRepeats> watcher;
    if (watcher && !watcher->parent() && QCoreApplication::instance())
        delete watcher;
    if (!watcher)
        watcher = new KeyRepeats;
    return *watcher;
}

bool KeyRepeats::isRepeat(const QKeyEvent& event)
{
    const KeyRepeats& self = instance();
    if (&event == self.judged_ && event.type() == self.judgedType_)
        return self.judgedRepeat_;
    return event.isAutoRepeat();
}

void KeyRepeats::judge(QObject* receiver, const QKeyEvent& event)
{
    if (&event == judged_ && event.type() == judgedType_ && passedOn(judgedAt_, receiver)) {
        judgedAt_ = receiver;
        return;
    }
    const quint32 key = keyOf(event);
    bool repeat = event.isAutoRepeat();
    // Only what the window system sends carries a timestamp; an event a
    // program makes up may press a key twice without letting it go.
    const bool fromTheSystem = event.timestamp() != 0;
    if (event.type() == QEvent::KeyPress) {
        repeat = repeat || (fromTheSystem &&
                            (down_.contains(key) || (event.key() == releasedKey_ && event.timestamp() == releasedAt_)));
        if (fromTheSystem)
            down_.insert(key);
    } else {
        if (!repeat)
            down_.remove(key);
        releasedKey_ = event.key();
        releasedAt_ = event.timestamp();
    }
    judged_ = &event;
    judgedType_ = event.type();
    judgedAt_ = receiver;
    judgedRepeat_ = repeat;
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        judge(watched, *static_cast<const QKeyEvent*>(event));
        break;
    case QEvent::ApplicationStateChange:
        // A key let go while another program has the keyboard never comes up here.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            down_.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
