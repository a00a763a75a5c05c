// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/KeyRepeats.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// Whether the X server still holds the key down, for a release that came
// without its press; false off X11.
bool stillDownOnTheServer(quint32 keycode)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || keycode == 0 || keycode > 255)
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return false;
    const bool down = (keymap->keys[keycode / 8] >> (keycode % 8)) & 1u;
    std::free(keymap);
    return down;
#else
    Q_UNUSED(keycode);
    return false;
#endif
}

}  // namespace

KeyRepeats::KeyRepeats()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        setParent(app);
        app->installEventFilter(this);
    }
}

KeyRepeats& KeyRepeats::instance()
{
    static auto* const watcher = new KeyRepeats;
    return *watcher;
}

bool KeyRepeats::isRepeat(const QKeyEvent& event)
{
    KeyRepeats& self = instance();
    if (event.isAutoRepeat())
        return true;
    if (event.type() == QEvent::KeyPress)
        return event.timestamp() != 0 && event.key() == self.releasedKey_ && event.timestamp() == self.releasedAt_;
    if (event.type() == QEvent::KeyRelease)
        return stillDownOnTheServer(event.nativeScanCode());
    return false;
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        releasedKey_ = key->key();
        releasedAt_ = key->timestamp();
    }
    return QObject::eventFilter(watched, event);
}
