// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1Char>
#include <QString>

// Long and odd texts for the tests of the wall count's error box and its text.

// `size` characters of `piece` over and over, the last piece cut where the size ends.
inline QString repeated(const QString& piece, qsizetype size)
{
    QString s;
    s.reserve(size + piece.size());
    while (s.size() < size)
        s += piece;
    s.truncate(size);
    return s;
}

// The error box's message for a wall count `text` that is not an integer.
inline QString notAnInteger(const QString& text)
{
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value.");
}
