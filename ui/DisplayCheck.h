// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// The window's platform as main() picks it: the one the user chose in
// QT_QPA_PLATFORM; else X11 (XWayland) when both an X and a Wayland display are
// set; else Wayland where there is only a Wayland display; else X11.
QString chosenPlatform();

// Whether the platform can open its display, tried without Qt, which would
// abort; the name of the display it could not open, or nothing when it can
// (or needs none, as offscreen).
std::optional<QString> unopenableDisplay(const QString& platform);
