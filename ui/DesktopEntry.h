// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QString>

// The component id, which names the desktop entry, the icon and the AppStream data.
QString componentId();

// The program's icon as built into it: the PNGs of the icon theme's sizes,
// each drawn for its size.
QIcon builtInIcon();

// Makes the program known to the desktop as its package installs it: the
// desktop file name (on Wayland the app id, which ties the window to its
// launcher) and the windows' icon, from the icon theme by the component id,
// else the built-in one. Needs the QGuiApplication.
void useDesktopEntry();
