// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/EarlyKeys.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWindow>

#include <deque>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
// XKB's header names a field `explicit`, a keyword of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

#if QT_CONFIG(xcb)

// The name Qt gives the bridge's connection to the accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
// How long the registry may take with its answer, as the bridge allows.
constexpr int AnswerTime = 100;
// How long a key handed over waits for the dispatch before it is forgotten,
// in X's milliseconds: a key Qt never delivers (another program's window).
constexpr qint32 Forgotten = 30000;

// A key handed to the registry during a sleep, until the dispatch meets it.
struct HandedKey {
    bool press;
    quint8 code;
    quint32 time;
    QDBusPendingCall answer;
};

struct ConnectionClose {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

class Keys : public QObject {
public:
    static Keys& instance()
    {
        // Owned by the application it filters, made again for a later one.
        static QPointer<Keys> keys;
        if (keys && !keys->parent() && QCoreApplication::instance())
            delete keys;
        if (!keys)
            keys = new Keys;
        return *keys;
    }

    void beginSleep();
    void serve();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Keys()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            setParent(app);
    }
    bool connect();
    void hand(const xcb_key_press_event_t& key, bool press);
    quint32 symbolOf(quint8 code, quint16 state) const;

    std::unique_ptr<xcb_connection_t, ConnectionClose> connection_;
    bool tried_ = false;
    quint8 firstCode_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> symbols_;
    QSet<xcb_window_t> watched_;
    std::deque<HandedKey> handed_;
};

bool Keys::connect()
{
    if (connection_)
        return true;
    if (tried_)
        return false;
    tried_ = true;
    // The offscreen platform answers as X11 too, with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    connection_.reset(c);
    // The repeats of a held key as Qt's own connection has them: presses alone.
    std::free(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
                                          nullptr));
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
    const xcb_setup_t* setup = xcb_get_setup(c);
    firstCode_ = setup->min_keycode;
    const auto count = static_cast<quint8>(setup->max_keycode - setup->min_keycode + 1);
    if (auto* map = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, firstCode_, count), nullptr)) {
        perCode_ = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        symbols_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map));
        std::free(map);
    }
    return true;
}

// The key's symbol as the core keyboard map has it: shifted with Shift, and
// the keypad's digits with Num Lock.
quint32 Keys::symbolOf(quint8 code, quint16 state) const
{
    if (perCode_ == 0 || code < firstCode_)
        return 0;
    const std::size_t at = static_cast<std::size_t>(code - firstCode_) * static_cast<std::size_t>(perCode_);
    if (at >= symbols_.size())
        return 0;
    const xcb_keysym_t plain = symbols_[at];
    const xcb_keysym_t shifted = perCode_ > 1 ? symbols_[at + 1] : 0;
    const bool keypad = shifted >= XKB_KEY_KP_Space && shifted <= XKB_KEY_KP_Equal;
    const bool shift = (state & XCB_MOD_MASK_SHIFT) != 0;
    const bool numLock = (state & XCB_MOD_MASK_2) != 0;
    const bool useShifted = keypad ? shift != numLock : shift;
    return useShifted && shifted != 0 ? shifted : plain;
}

void Keys::beginSleep()
{
    if (!connect())
        return;
    xcb_connection_t* c = connection_.get();
    const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->handle())
            continue;
        const auto id = static_cast<xcb_window_t>(w->winId());
        if (!watched_.contains(id)) {
            xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
            watched_.insert(id);
        }
    }
    xcb_flush(c);
    // What came before the sleep reaches Qt's bridge as it always did.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c))
        std::free(e);
    // Ahead of every filter on the application, the bridge's among them.
    QCoreApplication::instance()->installEventFilter(this);
}

// Hands a key to the registry with what the bridge sends for it.
void Keys::hand(const xcb_key_press_event_t& key, bool press)
{
    const quint32 symbol = symbolOf(key.detail, key.state);
    QString text;
    char utf8[16] = {};
    const bool control = (key.state & XCB_MOD_MASK_CONTROL) != 0;
    if (!control && xkb_keysym_to_utf8(symbol, utf8, sizeof utf8) > 1 && static_cast<unsigned char>(utf8[0]) >= 0x20 &&
        utf8[0] != 0x7f) {
        text = QString::fromUtf8(utf8);
    } else if (char name[64] = {}; xkb_keysym_get_name(symbol, name, sizeof name) > 0) {
        text = QString::fromLatin1(name);
    }
    QDBusArgument event;
    event.beginStructure();
    event << static_cast<uint>(press ? 0 : 1) << static_cast<int>(symbol) << static_cast<int>(key.detail)
          << static_cast<int>(key.state & 0xff) << static_cast<int>(key.time) << text << !text.isEmpty();
    event.endStructure();
    QDBusMessage m = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    m.setArguments({QVariant::fromValue(event)});
    handed_.push_back({press, key.detail, key.time, QDBusConnection(BridgeConnection).asyncCall(m, AnswerTime)});
}

void Keys::serve()
{
    if (!connection_)
        return;
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_.get())) {
        const auto type = static_cast<quint8>(e->response_type & 0x7f);
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
            hand(*reinterpret_cast<const xcb_key_press_event_t*>(e), type == XCB_KEY_PRESS);
        std::free(e);
    }
}

bool Keys::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !event->spontaneous() || handed_.empty())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto time = static_cast<quint32>(key->timestamp());
    // Keys Qt never delivered to us go; the rest wait in the order pressed.
    while (!handed_.empty() && static_cast<qint32>(time - handed_.front().time) > Forgotten)
        handed_.pop_front();
    for (auto it = handed_.begin(); it != handed_.end(); ++it) {
        if (it->press != press || it->time != time || it->code != key->nativeScanCode())
            continue;
        QDBusPendingCall answer = it->answer;
        handed_.erase(it);
        answer.waitForFinished();
        const QDBusPendingReply<bool> claimed = answer;
        if (claimed.isValid() && claimed.value())
            return true;
        // Not spontaneous: the bridge leaves it alone and does not ask again.
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count(), key->device());
        copy.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &copy);
        return true;
    }
    return false;
}

#endif

}  // namespace

void EarlyKeys::beginSleep()
{
#if QT_CONFIG(xcb)
    if (QCoreApplication::instance())
        Keys::instance().beginSleep();
#endif
}

void EarlyKeys::serve()
{
#if QT_CONFIG(xcb)
    if (QCoreApplication::instance())
        Keys::instance().serve();
#endif
}
