// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/ScreenScale.h"

#include "ui/WindowPlace.h"
#include "ui/WindowScale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Asks the X server about the screen and the window's frame, and sets Qt's scale from the answers.
// readDesktopScreen gathers the monitor, work area and Xft.dpi; fitScaleToScreen combines them
// with Qt's environment variables and writes QT_SCALE_FACTOR, which must happen before the
// application object exists. frameExtents works later, on the running application's own
// connection. xcb allocates its replies with malloc, so each is held in an Owned pointer that
// calls free, and a failed request shows up as a null reply.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 1 asks for the atom only if it already exists. A name no client has used gives
    // XCB_ATOM_NONE, which property() answers with a null reply without asking the server.
    const auto reply = owned(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of a window: its 32-bit values, or its bytes.
Owned<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    if (name == XCB_ATOM_NONE)
        return owned<xcb_get_property_reply_t>(nullptr);
    // The 0 after the connection keeps the property in place after reading. The length counts
    // 32-bit units, so up to 262144 bytes are read and anything beyond that is cut off.
    return owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1 << 16), nullptr));
}

// The primary monitor, else the first; nothing without RandR 1.5.
std::optional<std::pair<QRect, QString>> primaryMonitor(xcb_connection_t* c, xcb_window_t root)
{
    const auto version = owned(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return std::nullopt;
    // The 1 limits the answer to active monitors.
    const auto monitors = owned(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
    if (!monitors)
        return std::nullopt;
    std::optional<std::pair<QRect, QString>> chosen;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        // The first monitor is kept as a fallback until a primary one turns up. With A, B
        // (primary) and C, A is chosen, then replaced by B, and the loop ends before C.
        if (chosen && !m->primary)
            continue;
        // The monitor carries its name as an atom, so the text takes another request. If that
        // fails, the monitor is still used, with an empty name.
        const auto name = owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, m->name), nullptr));
        QString text;
        if (name)
            text = QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
        chosen = std::pair{QRect(m->x, m->y, m->width, m->height), text};
        if (m->primary)
            break;
    }
    return chosen;
}

// Xft.dpi from the resources a desktop sets on the root window ("Xft.dpi:\t144").
int xftDpi(xcb_connection_t* c, xcb_window_t root)
{
    const auto resources = property(c, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    if (!resources || resources->format != 8)
        return 0;
    // The property's bytes have no terminating zero, so the length has to be passed along.
    const QByteArray text(static_cast<const char*>(xcb_get_property_value(resources.get())),
                          xcb_get_property_value_length(resources.get()));
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const int dpi = line.mid(colon + 1).trimmed().toInt(&ok);
        // The first Xft.dpi line decides: if its value is not a positive whole number, the result
        // is 0 and later lines are not tried.
        return ok && dpi > 0 ? dpi : 0;
    }
    return 0;
}

// The current desktop's work area, or nothing where the window manager sets none.
std::optional<QRect> workArea(xcb_connection_t* c, xcb_window_t root)
{
    const auto areas = property(c, root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    if (!areas || areas->format != 32 || areas->value_len < 4)
        return std::nullopt;
    std::uint32_t desktop = 0;
    if (const auto current = property(c, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
        current && current->format == 32 && current->value_len >= 1)
        desktop = *static_cast<const std::uint32_t*>(xcb_get_property_value(current.get()));
    if (4 * (desktop + 1) > areas->value_len)
        desktop = 0;
    // Each desktop has four values in a row: x, y, width, height. Desktop 1 therefore starts at
    // value 4.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(areas.get())) + std::size_t{4} * desktop;
    return QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
}

std::optional<double> environmentFactor(const char* name)
{
    bool ok = false;
    const double factor = qEnvironmentVariable(name).toDouble(&ok);
    // An unset or empty variable does not convert, so it counts as no factor, just like zero or a
    // negative number.
    return ok && factor > 0 ? std::optional(factor) : std::nullopt;
}

}  // namespace

std::optional<DesktopScreen> readDesktopScreen(xcb_connection_t* connection)
{
    if (connection == nullptr)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr)
        return std::nullopt;
    DesktopScreen found;
    if (const auto monitor = primaryMonitor(connection, screen->root)) {
        found.monitor = monitor->first;
        found.name = monitor->second;
    } else {
        // The name stays empty here, as the root window has none to match against
        // QT_SCREEN_SCALE_FACTORS.
        found.monitor = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    }
    found.workArea = workArea(connection, screen->root).value_or(found.monitor);
    found.xftDpi = xftDpi(connection, screen->root);
    return found;
}

void fitScaleToScreen(const DesktopScreen& screen)
{
    if (qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == u"0")
        return;
    const QByteArray factors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    const DesktopScaleSettings settings{
        .xftDpi = screen.xftDpi,
        .screenFactor = screenFactorOf(factors, screen.name),
        .globalFactor = environmentFactor("QT_SCALE_FACTOR"),
        .rounding = qEnvironmentVariable("QT_SCALE_FACTOR_ROUNDING_POLICY"),
    };
    const double desktop = desktopScale(settings);
    const double scale = windowScale(screen.monitor, screen.workArea, desktop, DesignedOuterSize);
    // When the window fits at the desktop's own scale, the environment is left untouched. The
    // scales are computed doubles, so they are compared with a tolerance.
    if (std::abs(scale - desktop) < 1e-6)
        return;
    // Qt multiplies each screen's factor by the global one. Xft.dpi holds for
    // every screen of the display, so the others change alike.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(globalFactorFor(scale, screenSubfactor(settings)), 'g', 17));
}

std::optional<QMargins> frameExtents(const QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // winId() would create the native window if there were none yet, so a widget that has not been
    // created is turned away before it is called.
    if (c == nullptr || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto extents =
        property(c, static_cast<xcb_window_t>(window.winId()), atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!extents || extents->format != 32 || extents->value_len < 4)
        return std::nullopt;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const double scale = window.devicePixelRatioF();
    // Rounds up so that the frame is not told too small: 5 device pixels at scale 1.5 are 3.33,
    // which gives 4. Taking off 1e-9 first keeps a division error such as 25.0000000001 from
    // becoming 26.
    const auto logical = [&](std::uint32_t device) { return static_cast<int>(std::ceil(device / scale - 1e-9)); };
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // At scale 1, the values 2, 3, 30, 4 become left 2, top 30, right 3, bottom 4.
    return QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
}
