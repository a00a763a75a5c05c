// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont designFont()
{
    // Asked once, on the first call, and kept for the whole run; QGuiApplication must exist by
    // then, as the font database needs it.
    static const QString family = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Liberation Sans");
    QFont font(family);
    // Pixels, unlike points, do not grow with the screen's dpi.
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
