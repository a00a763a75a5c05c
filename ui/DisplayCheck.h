// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// The window's platform as main() names it: the one the user chose in
// QT_QPA_PLATFORM; else X11 (XWayland) when both an X and a Wayland display are
// set; else Wayland where there is only a Wayland display; else X11.
QString chosenPlatform();

// Whether the platform can open its display, tried without Qt, which would
// abort. An X connection that opened is held until this object goes: a bare X
// server resets when its last client leaves and refuses connections while it
// does, so letting go before Qt connects could make Qt fail after all.
class DisplayCheck {
public:
    DisplayCheck() = default;
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The name of the display the platform could not open, or nothing when it
    // can (or needs none, as offscreen).
    std::optional<QString> unopenableDisplay(const QString& platform);

    // The X connection that opened, or null (another platform, or none tried yet).
    struct xcb_connection_t* connection() const { return held_; }

private:
    struct xcb_connection_t* held_ = nullptr;
};
