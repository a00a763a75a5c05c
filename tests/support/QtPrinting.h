// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>

#include <ostream>

// Qt values as failure messages show them: a text in quotes, a rectangle of
// pixels by its size and place.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    if (r.isEmpty())
        *os << "no pixel";
    else
        *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}
