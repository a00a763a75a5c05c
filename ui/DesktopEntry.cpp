// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/DesktopEntry.h"

#include <QGuiApplication>

namespace {

// The icon theme's sizes, as the build renders them into the program's resources.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QString componentId()
{
    return QStringLiteral(BLUDISKO_APP_ID);
}

QIcon builtInIcon()
{
    QIcon icon;
    for (const int size : IconSizes)
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

void useDesktopEntry()
{
    QGuiApplication::setDesktopFileName(componentId());
    // Without Qt's SVG icon engine the theme offers its PNGs alone; a theme
    // without the icon, or a program run from its build folder, gets the built-in one.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(componentId(), builtInIcon()));
}
