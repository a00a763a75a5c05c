// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;
struct xcb_connection_t;

// The screen the window opens on, as the X server tells it: the primary
// monitor (RandR; the whole root window without RandR), in device pixels,
// with its name as Qt names the screen; the current desktop's work area
// (_NET_WORKAREA; the monitor where the window manager sets none); Xft.dpi
// (0: not set).
struct DesktopScreen {
    QRect monitor;
    QString name;
    QRect workArea;
    int xftDpi = 0;
};
std::optional<DesktopScreen> readDesktopScreen(xcb_connection_t* connection);

// Before the application starts: where the window would not fit on the
// screen at the desktop's scale, sets Qt's scale for that screen to the one
// windowScale gives. Qt reads it once, so the scale holds for the whole run.
// A user who sets QT_ENABLE_HIGHDPI_SCALING=0 takes no scale from the desktop
// and gets the one QT_SCALE_FACTOR names, fitting or not.
void fitScaleToScreen(const DesktopScreen& screen);

// The window manager's frame around a shown top-level window on X11, in the
// window's logical pixels, as the window manager tells it (_NET_FRAME_EXTENTS);
// nothing elsewhere or before it does. Qt keeps a frame it read too early.
std::optional<QMargins> frameExtents(const QWidget& window);
