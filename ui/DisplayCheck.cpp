// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/DisplayCheck.h"

#include <QDir>
#include <QFile>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// The open connection, or null.
xcb_connection_t* x11Connection(const QByteArray& display)
{
    // A null name makes xcb read DISPLAY itself. xcb_connect() does not return null on failure but
    // a connection with its error set, hence the test below.
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection) == 0)
        return connection;
    // A failed connection still has to be released.
    xcb_disconnect(connection);
    return nullptr;
}

// The compositor's socket: WAYLAND_DISPLAY, under XDG_RUNTIME_DIR unless absolute.
bool waylandOpens(const QString& display)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR at /run/user/1000, "wayland-0" becomes /run/user/1000/wayland-0.
    const QString path = QDir::isAbsolutePath(display) ? display : runtime + u'/' + display;
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A relative name needs the runtime folder. A path as long as sun_path is refused as well,
    // which keeps room for the closing zero that address{} has already put there.
    if ((runtime.isEmpty() && !QDir::isAbsolutePath(display)) ||
        static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Connecting is the whole test: nothing is sent, and the socket is closed whatever the result.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

QString chosenPlatform()
{
    // A variable set to nothing counts as not set, here and for both displays.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return wayland && !x11 ? QStringLiteral("wayland") : QStringLiteral("xcb");
}

DisplayCheck::~DisplayCheck()
{
    if (held_ != nullptr)
        xcb_disconnect(held_);
}

// Goes through the platforms in order and stops at the first that can be used. With "wayland;xcb",
// a Wayland socket that refuses and an X server that answers give nothing; if both fail, the
// Wayland display is named.
std::optional<QString> DisplayCheck::unopenableDisplay(const QString& platform)
{
    // "xcb:option=value" names the plugin before the colon; a list "a;b" is
    // tried in turn by Qt, so any one that opens will do.
    std::optional<QString> failed;
    for (const QString& entry : platform.split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0);
        if (name == u"xcb") {
            const QString display = qEnvironmentVariable("DISPLAY");
            // A connection from an earlier entry or call is used again, so the object holds one at
            // most.
            if (held_ == nullptr)
                held_ = x11Connection(display.toLocal8Bit());
            if (held_ != nullptr)
                return std::nullopt;
            // value_or() keeps the name from the first failure.
            failed = failed.value_or(display);
        } else if (name.startsWith(u"wayland")) {
            const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
            if (waylandOpens(display))
                return std::nullopt;
            failed = failed.value_or(display);
        } else {
            return std::nullopt;  // offscreen, minimal, vnc...: nothing to open here
        }
    }
    // Still empty when the list had no entries, which reads as nothing failed.
    return failed;
}
